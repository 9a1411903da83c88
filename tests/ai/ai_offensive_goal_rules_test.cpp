// The offensive goals' rules for particular nations: France's gates of
// 1805 and its preparation area against nation 33, Great Britain's Lisbon
// redeployment and smaller need against a minor it may muster in, and
// Turkey's hold on its Balkan neighbours after 1805.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/knowledge/land_plan.h"
#include "ai/land/offensive_goal_steps.h"
#include "games/player_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// What France holds when the gate is checked; apart from the depot, an opening changes only who
// controls a city, not who controls its area.
enum class Opening { none, city_at_magdeburg, depot_at_magdeburg, city_at_the_austrian_gate };

struct GateCase {
    const char* name;
    int year;
    int area;
    Opening opening;
    // True when the planner may take the area as a goal.
    bool considered;
};

constexpr int kStettin = 146;
constexpr int kBerlin = 147;
constexpr int kVienna = 169;
constexpr int kMagdeburg = 410;
constexpr int kAustrianGate = 425;

class AiFrenchGates : public ContextTest, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        for (int area : {kStettin, kBerlin, kMagdeburg}) {
            s.land_area(area, "Prussian", MAJOR_PRUSSIA, 2);
            give_city(area, 2);
        }
        for (int area : {kVienna, kAustrianGate}) {
            s.land_area(area, "Austrian", MAJOR_AUSTRIA, 3);
            give_city(area, 2);
        }
    }
    ScenarioBuilder s;
};

// Stettin and Berlin open through area 410, by its city or by a depot there, and Vienna opens
// through the city of area 425. The gates are separate: holding 410 leaves Vienna shut. In 1806
// Stettin is open without any gate.
TEST_P(AiFrenchGates, FranceIn1805GoesForPrussiaAndViennaOnlyThroughTheirGates)
{
    const GateCase& c = GetParam();
    game_state.year = c.year;
    if (c.opening == Opening::city_at_magdeburg) ainfo[kMagdeburg].city_controller = MAJOR_FRANCE;
    if (c.opening == Opening::depot_at_magdeburg)
        s.unit(1, "Depot", MAJOR_FRANCE, kDepotClass, kMagdeburg, AREALOC_FIELD_FIRST);
    if (c.opening == Opening::city_at_the_austrian_gate) ainfo[kAustrianGate].city_controller = MAJOR_FRANCE;
    EXPECT_EQ(ai_france_1805_gate(MAJOR_FRANCE, c.area), c.considered);
    // The same area and the same holdings are asked about for Prussia, which must pass even where
    // France is refused.
    EXPECT_TRUE(ai_france_1805_gate(MAJOR_PRUSSIA, c.area)) << "only France is held at the gates";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiFrenchGates,
    ::testing::Values(GateCase{"StettinWithoutMagdeburg", 1805, kStettin, Opening::none, false},
                      GateCase{"BerlinWithMagdeburgsCity", 1805, kBerlin, Opening::city_at_magdeburg, true},
                      GateCase{"StettinWithADepotAtMagdeburg", 1805, kStettin, Opening::depot_at_magdeburg, true},
                      GateCase{"ViennaWithoutItsGate", 1805, kVienna, Opening::none, false},
                      GateCase{"ViennaWithMagdeburgStillShut", 1805, kVienna, Opening::city_at_magdeburg, false},
                      GateCase{"ViennaWithItsGatesCity", 1805, kVienna, Opening::city_at_the_austrian_gate, true},
                      GateCase{"StettinIn1806", 1806, kStettin, Opening::none, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

constexpr int kPortugal = 7;
constexpr int kLisbon = 77;
constexpr int kSpanishArea = 70;
constexpr int kMinor = 12;
constexpr int kMinorCapital = 500;
// France's rule goes by the numbers: nation 33 with its capital at 414 is prepared for from area
// 415. The names given to these areas below serve only the log lines.
constexpr int kGuardedMinor = 33;
constexpr int kGuardedCapital = 414;
constexpr int kGuardedArea = 416;
constexpr int kGuardedPrep = 415;

// Great Britain holds Lisbon, Portugal's capital, with a corps of 6 in
// Spain; a minor (12) at war with France and Great Britain has a corps of
// 4 in its capital; France has a corps of 8 that cannot move in an area of
// nation 33, whose capital stands empty.
class AiOffensiveRules : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
        s.nation(kPortugal, "Portugal", NATION_KIND_MINOR);
        s.nation(kMinor, "Minor", NATION_KIND_MINOR);
        s.nation(kGuardedMinor, "Guarded", NATION_KIND_MINOR);
        s.land_area(kLisbon, "Lisbon", kPortugal, 5);
        // give_city returns the area's record, so the city's controller is set on the spot; the
        // next line gives Britain the land as well, since city and area have separate controllers.
        give_city(kLisbon, 3).city_controller = MAJOR_GREAT_BRITAIN;
        ainfo[kLisbon].controller = MAJOR_GREAT_BRITAIN;
        s.land_area(kSpanishArea, "Madrid", MAJOR_SPAIN, 6).forage = 5;
        s.land_area(kMinorCapital, "Minor Capital", kMinor, 7).forage = 5;
        s.land_area(kGuardedCapital, "Guarded Capital", kGuardedMinor, 8).forage = 5;
        s.land_area(kGuardedPrep, "Guarded Border", kGuardedMinor, 8).forage = 5;
        s.land_area(kGuardedArea, "Guarded Hills", kGuardedMinor, 8).forage = 5;
        ainfo[kLisbon].forage = 5;
        nation_info[kPortugal].capital_area = kLisbon;
        nation_info[kMinor].capital_area = kMinorCapital;
        nation_info[kGuardedMinor].capital_area = kGuardedCapital;
        // Minus one leaves both majors without a capital on this map.
        nation_info[MAJOR_FRANCE].capital_area = -1;
        nation_info[MAJOR_GREAT_BRITAIN].capital_area = -1;
        // Britain is at war with the minor but not with nation 33, and France is not at war with
        // Spain; the redeployment cases add that last war where they need it.
        set_at_war(MAJOR_FRANCE, kMinor);
        set_at_war(MAJOR_GREAT_BRITAIN, kMinor);
        set_at_war(MAJOR_FRANCE, kGuardedMinor);
        corps(1, MAJOR_GREAT_BRITAIN, kSpanishArea, 6);
        corps(2, kMinor, kMinorCapital, 4);
        corps(3, MAJOR_FRANCE, kGuardedArea, 8).movement_points = 0;
        for (int nation : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN}) player_info[nation].type = PLAYER_TYPE_EASY_AI;
        // A year after 1805 keeps France's gates of that year out of these tests; the Turkish
        // cases set their own year afterwards.
        game_state.year = 1808;
        game_state.month = 5;
        // The multiplier scales the strength needed against a goal, so the numbers in the golden
        // files depend on it.
        plan.level_multiplier = 1.1f;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        // Cleared after the setup, because the tests compare or search the whole log.
        clear_debug_log();
    }

    // Marks the corps as a land unit on top of what mobile_corps sets, and returns it so that the
    // setup can take away its movement points.
    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        COUNTER& u = mobile_corps(s, id, nation, area, infantry);
        u.land_flag = 1;
        return u;
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

struct RedeployCase {
    const char* name;
    bool spain_at_war;
    // The file holds the whole expected log, so any added or reordered line fails the test.
    const char* golden;  ///< nullptr: nothing is logged
};

class AiBritishRedeployment : public AiOffensiveRules, public ::testing::WithParamInterface<RedeployCase> {};

// Britain already controls Lisbon, so there is nothing to attack and the only thing left to log is
// the redeployment of its corps of 6 from Spain. Once France is at war with Spain that corps is
// not called back, and the log stays empty.
TEST_P(AiBritishRedeployment, BritainKeepsItsSpanishArmyAtLisbonWhileFranceLeavesSpainAlone)
{
    const RedeployCase& c = GetParam();
    if (c.spain_at_war) set_at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    plan.nation = MAJOR_GREAT_BRITAIN;
    ai_dominated_capital_goal(plan);
    // The empty log is checked directly, because a case without a golden file would otherwise pass
    // whatever was written.
    if (c.golden != nullptr)
        expect_golden(c.golden, debug_log_lines());
    else
        EXPECT_TRUE(debug_log_lines().empty()) << "nothing to attack at Lisbon, and no redeployment";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiBritishRedeployment,
    ::testing::Values(RedeployCase{"SpainAtPeace", false, "ai/golden/offensive_goal_lisbon_redeployment.txt"},
                      RedeployCase{"SpainAtWar", true, nullptr}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct MinorNeedCase {
    const char* name;
    int nation;
    const char* golden;
};

class AiMinorCapitalNeed : public AiOffensiveRules, public ::testing::WithParamInterface<MinorNeedCase> {};

// The minor's capital holds 4 factors: France needs trunc(4 x 1.1f), Great
// Britain, which may muster in the minor's land, trunc(4 x 0.75).
TEST_P(AiMinorCapitalNeed, BritainNeedsAQuarterLessAgainstAMinorItMayMusterIn)
{
    const MinorNeedCase& c = GetParam();
    // With 4 factors in the capital, France needs 4, since 4.4 is cut down, and Britain needs 3.
    // Only the planning nation differs between the two cases; the map and the wars are the same.
    plan.nation = c.nation;
    ai_minor_capital_goal(plan);
    expect_golden(c.golden, debug_log_lines());
}

// France's corps of 8 in nation 33's hills outweigh its defenders, so
// France prepares its attack on 33's capital from area 415.
TEST_F(AiOffensiveRules, FranceStrongInsideNation33PreparesFromArea415)
{
    // The corps in area 416 cannot move, yet its 8 factors still count as France's strength inside
    // the country, and that is enough to bring the preparation area into play.
    plan.nation = MAJOR_FRANCE;
    ai_minor_capital_goal(plan);
    const std::vector<std::string>& lines = debug_log_lines();
    // One exact line is looked for instead of the whole log, so what the step writes about other
    // goals, such as the minor's capital at 500, does not matter here.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "8. Good Prep Area For Guarded Capital Is Guarded Border"),
              lines.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorCapitalNeed,
    ::testing::Values(MinorNeedCase{"France", MAJOR_FRANCE, "ai/golden/offensive_goal_minor_capital_france.txt"},
                      MinorNeedCase{"GreatBritain", MAJOR_GREAT_BRITAIN,
                                    "ai/golden/offensive_goal_minor_capital_britain.txt"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct BalkanCase {
    const char* name;
    int year;
    // Only Turkey's own entry toward nation 40 is set, not nation 40's toward Turkey, so the rule
    // has to read it from Turkey's side.
    int relation_to_40;  ///< Turkey's relation toward nation 40
    bool attacks;
};

class AiTurkishHold : public AiOffensiveRules, public ::testing::WithParamInterface<BalkanCase> {};

// Turkey controls the empty capital of nation 41: after 1805 it keeps a
// hold on it while it leaves nation 40 free.
TEST_P(AiTurkishHold, TurkeyHoldsNation41sCapitalAfter1805WhileNation40IsFree)
{
    const BalkanCase& c = GetParam();
    constexpr int kBalkanFirst = 40;
    constexpr int kBalkanSecond = 41;
    constexpr int kBalkanCapital = 520;
    s.nation(MAJOR_TURKEY, "Turkey", NATION_KIND_MAJOR);
    s.nation(kBalkanFirst, "First", NATION_KIND_MINOR);
    s.nation(kBalkanSecond, "Second", NATION_KIND_MINOR);
    s.land_area(kBalkanCapital, "Balkan Capital", kBalkanSecond, 9).forage = 5;
    // Turkey controls the area while it still belongs to nation 41, which makes it a dominated
    // capital. No unit stands in it, so a single factor is enough to hold it.
    ainfo[kBalkanCapital].controller = MAJOR_TURKEY;
    nation_info[kBalkanSecond].capital_area = kBalkanCapital;
    // The relation table stores small integers, so the case's int is narrowed explicitly.
    nation_info[MAJOR_TURKEY].relation[kBalkanFirst] = static_cast<std::int8_t>(c.relation_to_40);
    // Replaces the 1808 of the shared setup, which would make the 1805 case pass for a later year.
    game_state.year = c.year;
    plan.nation = MAJOR_TURKEY;
    ai_dominated_capital_goal(plan);
    const std::vector<std::string>& lines = debug_log_lines();
    const bool attacked = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // rfind from position 0 compares only the start of the line, so whatever follows the
        // factors needed is left open. The hold shows in the log as a move to attack that needs 1
        // factor.
        return l.rfind("5. Moving To Attack Second Capital At: Balkan Capital (1 Factors Needed", 0) == 0;
    });
    EXPECT_EQ(attacked, c.attacks);
}

// Both conditions are needed: in 1806 a war with nation 40 ends the hold, and in 1805 there is
// none even though nation 40 is neutral.
INSTANTIATE_TEST_SUITE_P(Cases, AiTurkishHold,
                         ::testing::Values(BalkanCase{"In1806WithNation40Free", 1806, RELATION_NEUTRAL, true},
                                           BalkanCase{"In1806AtWarWithNation40", 1806, RELATION_WAR, false},
                                           BalkanCase{"In1805", 1805, RELATION_NEUTRAL, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
