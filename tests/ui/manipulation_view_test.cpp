// The economic manipulation dialog's rules: the levels' figures from the
// nation's table, the level shown on opening, and the capital test that
// decides whether the current nation may change and store its level.
#include <gtest/gtest.h>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/table_fixture.h"
#include "ui/manipulation_view.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kBritain = MAJOR_GREAT_BRITAIN;
constexpr int kParis = 10;

// Sets up what the dialog reads: France to play, its capital in Paris under its own control, a
// stored level of 3, and a table with figures for each level.
class Manipulation : public RulesTablesTest {
protected:
    Manipulation()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        build.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        build.land_area(kParis, "Paris", kFrance, 1);
        // The capital test needs both links: the nation names its capital area, and that area
        // names who holds the city. CapitalTest changes only the second.
        nation_info[kFrance].capital_area = kParis;
        ainfo[kParis].city_controller = kFrance;
        nation_info[kFrance].manipulation_level = 3;
        game_state.current_nation = kFrance;
        RulesTableBuilder t = table("0emd");
        t.rows({"money", "psa", "manpower"}).columns({"0", "1", "2", "3", "4", "5", "6"});
        // Each row follows its own formula, so a mixed-up row or column shows. Level 0 gives money
        // 10, psa -3 and manpower 0; level 6 gives 4, 3 and 6.
        for (int level = 0; level < kManipulationLevels; ++level) {
            const std::string column = std::to_string(level);
            t.at("money", column.c_str(), std::to_string(10 - level).c_str());
            t.at("psa", column.c_str(), std::to_string(level - 3).c_str());
            t.at("manpower", column.c_str(), std::to_string(level).c_str());
        }
        // The building above must not count as a change, because CapitalTest expects a mark of
        // exactly 0 or 1 for France.
        change_marks = {};
    }
    ScenarioBuilder& build = scenario;
};

TEST_F(Manipulation, OpensOnTheStoredLevelWithEachLevelsFigures)
{
    // Differs from the fixture's 3, so the dialog must have read the level now stored.
    nation_info[kFrance].manipulation_level = 5;
    const ManipulationDialog dialog = open_manipulation_dialog();
    EXPECT_EQ(dialog.title, "France Economic Manipulation");
    EXPECT_EQ(dialog.level, 5);
    EXPECT_EQ(dialog.money[0], "10");
    EXPECT_EQ(dialog.psa[0], "-3");
    EXPECT_EQ(dialog.manpower[6], "6");
}

struct CapitalCase {
    int holder;        ///< who holds the city of Paris
    bool at_war;       ///< France at war with that holder
    bool may_change;
};

// The two printed fields are enough to tell the cases apart in a failure message.
void PrintTo(const CapitalCase& c, std::ostream* os) { print_fields(os, "holder", c.holder, "at_war", c.at_war); }

class CapitalTest : public Manipulation, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalTest, OnlyACapitalHeldByAnEnemyAtWarStopsTheChange)
{
    const CapitalCase& c = GetParam();
    ainfo[kParis].city_controller = c.holder;
    // Only France's side of the relation is set, and only towards Britain, which is the holder in
    // the one case at war.
    if (c.at_war) nation_info[kFrance].relation[kBritain] = RELATION_WAR;
    ManipulationDialog dialog = open_manipulation_dialog();
    EXPECT_EQ(choose_manipulation_level(dialog, 1), c.may_change);
    EXPECT_EQ(seam.beeps, c.may_change ? 0 : 1);
    // Storing is tried even after a refused choice, so it has to apply the capital test itself and
    // not rely on the choice having been blocked.
    EXPECT_EQ(store_manipulation_level(dialog), c.may_change);
    EXPECT_EQ(nation_info[kFrance].manipulation_level, c.may_change ? 1 : 3);
    EXPECT_EQ(change_marks.changed_nations[kFrance], c.may_change ? 1 : 0);
}

// Britain holding Paris in peace still lets the level go from 3 to 1. With war added, the choice
// beeps once, the level stays 3 and France is not marked.
INSTANTIATE_TEST_SUITE_P(Cases, CapitalTest,
                         ::testing::Values(CapitalCase{kFrance, false, true}, CapitalCase{kBritain, false, true},
                                           CapitalCase{kBritain, true, false}));

TEST_F(Manipulation, ALevelOutsideTheSevenIsNeverChosenNorStored)
{
    // A stored level out of range opens as the neutral one, but opening does not repair the
    // record, which still holds 9 at the end.
    nation_info[kFrance].manipulation_level = 9;
    ManipulationDialog dialog = open_manipulation_dialog();
    EXPECT_EQ(dialog.level, kNeutralManipulation);
    EXPECT_FALSE(choose_manipulation_level(dialog, 7));
    // Levels run from 0 to 6, so 7 is the first one past the end. Setting it directly goes round
    // the choice and shows that storing checks the range too.
    dialog.level = 7;
    EXPECT_FALSE(store_manipulation_level(dialog));
    EXPECT_EQ(nation_info[kFrance].manipulation_level, 9);
}

}  // namespace
}  // namespace ardensk
