/*
 * Tests ContextSnapshot, a helper that keeps a copy of the game context from the moment it is
 * built. Its unmarked_changes() lists the records that differ from that copy without carrying a
 * change mark, as texts such as "area 10". The snapshot therefore has to be built before the
 * change under test, which is made through a rule or by hand. The last test takes no snapshot: it
 * alters several groups, calls reset_context() and looks for the starting values.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/units/unit_counters.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr int kBavaria = 30;
constexpr int kParis = 10;
constexpr int kGarrisonClass = 7;

// France with a garrison class and Paris, its capital, in its own province
// that Bavaria holds: a garrison can be raised there, and the province is
// handed back when a game is loaded.
class ContextSnapshotTest : public ContextTest {
protected:
    void SetUp() override
    {
        game_state.year = 1805;
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        // The limit of 8 infantry leaves room for the garrisons of 6 raised below.
        s.unit_class(kGarrisonClass, "French Garrison", UNIT_KIND_GARRISON, MAJOR_FRANCE).max_factors[FACTOR_INFANTRY] = 8;
        set_text(s.land_area(kParis, "Paris", MAJOR_FRANCE, 0).city_name, "Paris");
        s.province(0, "Ile de France", MAJOR_FRANCE).controller = kBavaria;
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST_F(ContextSnapshotTest, ARuleThatMarksWhatItChangesLeavesNothingUnmarked)
{
    const ContextSnapshot snapshot;
    const int unit = create_garrison(kGarrisonClass, MAJOR_FRANCE, kParis, 6, 0);
    ASSERT_GE(unit, 0);
    // Proves that the rule really altered the record; otherwise the empty list below could just
    // mean that nothing happened.
    EXPECT_NE(std::memcmp(&snapshot.before().store.unit_info[unit], &unit_info[unit], sizeof(COUNTER)), 0);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(ContextSnapshotTest, AChangedRecordWithoutItsMarkIsListed)
{
    const ContextSnapshot snapshot;
    const int unit = create_garrison(kGarrisonClass, MAJOR_FRANCE, kParis, 6, 0);
    ASSERT_GE(unit, 0);
    // Taking the mark away by hand stands for a rule that forgot to set it.
    change_marks.changed_units[unit] = 0;
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{"unit " + std::to_string(unit)});
}

// Handing provinces back runs on a freshly loaded game and marks nothing:
// the helper lists the province it changed.
TEST_F(ContextSnapshotTest, AProvinceHandedBackOnLoadingIsListedAsUnmarked)
{
    const ContextSnapshot snapshot;
    return_provinces_to_owners();
    ASSERT_EQ(province_info[0].controller, MAJOR_FRANCE);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{"province 0"});
}

TEST_F(ContextSnapshotTest, AChangeConfinedToAnUnsentFieldIsNotListed)
{
    const ContextSnapshot snapshot;
    province_info[0].controller = MAJOR_FRANCE;
    // An unsent field is a range of bytes within a table's record, given by offset and size, and
    // differences inside it are ignored.
    const UnsentField controller{MarkedTable::provinces, offsetof(PROVINCE, controller), sizeof(PROVINCE::controller)};
    EXPECT_EQ(snapshot.unmarked_changes({controller}), std::vector<std::string>{});
    // The controller still differs, but now a byte outside the ignored range does too, so the
    // province is listed.
    province_info[0].owner = kBavaria;
    EXPECT_EQ(snapshot.unmarked_changes({controller}), std::vector<std::string>{"province 0"});
}

TEST_F(ContextSnapshotTest, AnAreasUnitBoxesAreNeverSentButItsSiegeIs)
{
    const ContextSnapshot snapshot;
    // No unsent field is passed in this test, so the helper leaves out the unit boxes by itself,
    // while the siege in the same record still counts.
    ainfo[kParis].loc_top[1] = 0;
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    ainfo[kParis].siege = 1;
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{"area 10"});
}

// One reset returns every group of the context to a fresh start.
TEST_F(ContextSnapshotTest, ResetContextReturnsEveryGroupToAFreshStart)
{
    // Drawn before anything else so that it can be compared with the first draw after the reset;
    // the wide range makes a chance match unlikely.
    const int first_draw = random(1000000);
    unit_selected = 5;
    Edit_Area = 7;
    reach_table[3] = 2;
    add_headline_text("Something happened");
    queue_headline("Later");
    mark_unit_changed(4);
    reset_context();

    EXPECT_EQ(random(1000000), first_draw) << "the dice start again from their fixed seed";
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(Edit_Area, -1);
    EXPECT_EQ(reach_of(3), -1);
    EXPECT_TRUE(headline_log().headlines.empty());
    EXPECT_EQ(pending_headlines[0][0], '\0');
    EXPECT_EQ(change_marks.changed_units[4], 0);
    // The nation and province entered by SetUp must be gone too, not just the values changed in
    // this test.
    EXPECT_FALSE(nation_info.used(MAJOR_FRANCE));
    EXPECT_FALSE(province_info.used(0));
}

}  // namespace
}  // namespace ardensk
