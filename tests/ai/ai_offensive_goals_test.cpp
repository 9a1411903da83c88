// The offensive land goals on a road from Paris to Berlin: the ratio and
// emergency gates, the money warning, minor armies left alone against three
// majors, an empty provincial capital tried with nothing needed, the
// invasion along the road and Great Britain's sure Baltic attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "ai/knowledge/land_plan.h"
#include "ai/land/offensive_goal_steps.h"
#include "ai/land/offensive_goals.h"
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

// Areas 300 .. 310 in a row: France's 300 (Paris) .. 302, then Prussia's
// 303 (Rhineland, next to France, where the tests of the attacks put a
// Prussian corps) .. 310 (Berlin), with 305 (Magdeburg) the capital of
// Prussia's province. Saxony, at war with France, has its
// capital Dresden and Leipzig off the road; Bavaria's capital Munich,
// which France controls, holds a Prussian corps.
constexpr int kParis = 300;
constexpr int kFrenchBorder = 302;
constexpr int kRhineland = 303;
constexpr int kMagdeburg = 305;
constexpr int kBerlin = 310;
constexpr int kDresden = 320;
constexpr int kLeipzig = 321;
constexpr int kMunich = 330;
// Saxony's id indexes nation_info like those of the majors and Bavaria, so it must stay apart from
// them.
constexpr int kSaxony = 45;
constexpr int kFrenchProvince = 1;
constexpr int kPrussianProvince = 2;

// The tests run one goal, or the whole list, on a plan filled by hand and judge the result mostly
// by the debug log, where an attack shows as a line that begins with the goal's number. Tests
// change the plan, the treasury or the wars after SetUp, which leaves both ratios at 1.
class AiOffensiveGoals : public ContextTest {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        s.province(kFrenchProvince, "Ile de France", MAJOR_FRANCE);
        // The provincial capital is Magdeburg and not Berlin, so goals 10 and 7 have different
        // targets and their log lines can be told apart.
        s.province(kPrussianProvince, "Brandenburg", MAJOR_PRUSSIA).capital_area = kMagdeburg;
        // Areas 300 to 302 become French and 303 to 310 Prussian. Each is joined to the one before
        // it, except Paris, which comes first, so the road has no branches and a single border
        // between the two nations.
        for (int a = kParis; a <= kBerlin; ++a) {
            const bool french = a <= kFrenchBorder;
            s.land_area(a, "Area", french ? MAJOR_FRANCE : MAJOR_PRUSSIA,
                        french ? kFrenchProvince : kPrussianProvince)
                .forage = 5;
            std::snprintf(ainfo[a].name, sizeof ainfo[a].name, "Area %d", a);
            if (a > kParis) s.connect(a - 1, a, BORDER_PLAIN);
        }
        // The expected log lines use these three names, so they replace the numbered ones from the
        // loop.
        std::snprintf(ainfo[kRhineland].name, sizeof ainfo[kRhineland].name, "Rhineland");
        std::snprintf(ainfo[kMagdeburg].name, sizeof ainfo[kMagdeburg].name, "Magdeburg");
        std::snprintf(ainfo[kBerlin].name, sizeof ainfo[kBerlin].name, "Berlin");
        // Neither Saxon area is connected to another here, so goals 8 and 9 have to name their
        // targets without a road leading to them.
        s.land_area(kDresden, "Dresden", kSaxony, 3).forage = 5;
        s.land_area(kLeipzig, "Leipzig", kSaxony, 3).forage = 5;
        s.land_area(kMunich, "Munich", kBavaria, 4).forage = 5;
        // Bavaria owns Munich but France controls it. With the Prussian corps placed there below,
        // this is the case for goal 5: a minor's capital in French hands with an enemy in it.
        ainfo[kMunich].controller = MAJOR_FRANCE;
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
        nation_info[kSaxony].capital_area = kDresden;
        nation_info[kBavaria].capital_area = kMunich;
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        set_at_war(MAJOR_FRANCE, kSaxony);
        // The Saxon army stands in Leipzig and not in Dresden, so goal 9 names Leipzig while goal
        // 8 names the empty capital.
        corps(2, kSaxony, kLeipzig, 3);
        corps(3, MAJOR_PRUSSIA, kMunich, 2);
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EASY_AI;
        // 50 lies well above the 10 at which the money warning appears, so goal 7 is free to
        // attack unless a test lowers it.
        nation_info[MAJOR_FRANCE].money = 50;
        game_state.year = 1806;
        game_state.month = 5;
        plan.nation = MAJOR_FRANCE;
        plan.level_multiplier = 1.0f;
        // A ratio of 0 closes a gate, so 1 is the smallest positive value that lets the goals
        // through.
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        // The log is emptied last, so that a test sees only what the goals write.
        clear_debug_log();
    }

    // Places a corps with its land flag set and returns a reference to its counter. SetUp already
    // uses ids 2 and 3, so a further corps needs another one.
    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        COUNTER& u = mobile_corps(s, id, nation, area, infantry);
        u.land_flag = 1;
        return u;
    }

    static bool logged_starting(const std::string& start)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        // rfind from position 0 matches only at the start of a line, so a "7." prefix does not
        // find a "7B." line, and the line may go on after the prefix.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

// One offensive goal with the words of its first assignment; `offence`
// marks goals 5 and 6, which ask for S and O, where the others ask for S
// and no defence emergency.
struct GoalCase {
    const char* name;
    void (*goal)(AiLandPlan& plan);
    const char* attack_line;
    bool offence;
};

// One setting of the three plan values behind the gates; the tests treat each of them as zero or
// not zero.
struct GateCase {
    const char* name;
    int strategic_ratio;
    int defence_emergency;
    int operational_ratio;
};

// Goals 6, 7B and 8B name Rhineland, so a test of them first puts a Prussian corps there; the
// other targets come from SetUp.
const GoalCase kGoals[] = {
    {"Goal5", ai_dominated_capital_goal, "5. Moving To Attack Bavaria Capital At: Munich", true},
    {"Goal6", ai_home_border_goal, "6. Moving To Attack Enemy At: Rhineland", true},
    {"Goal7", ai_major_capital_goal, "7. Attempting To Take MP Capital At: Berlin", false},
    {"Goal7B", ai_major_area_goal, "7B. Moving To Attack Enemy At: Rhineland", false},
    {"Goal8", ai_minor_capital_goal, "8. Moving To Attack Minor Capital: Dresden", false},
    {"Goal8B", ai_hostile_border_goal, "8B. Moving To Attack Enemy At: Rhineland", false},
    {"Goal9", ai_minor_army_goal, "9. Moving To Attack Minor Armies At: Leipzig", false},
    {"Goal10", ai_provincial_capital_goal, "10. Moving To Attack Provincial Capital At: Magdeburg", false},
};

// After AllClear each case changes one value. NoUpperHand stops all eight goals, DefenceEmergency
// all but 5 and 6, and EnemyAtHome only 5 and 6.
const GateCase kGates[] = {
    {"AllClear", 1, 0, 1},
    {"NoUpperHand", 0, 0, 1},
    {"DefenceEmergency", 1, 1, 1},
    {"EnemyAtHome", 1, 0, 0},
};

// Combine pairs each of the 8 goals with each of the 4 gates, 32 tests in all, and every one
// starts from a fresh SetUp.
class AiOffensiveGate : public AiOffensiveGoals,
                        public ::testing::WithParamInterface<std::tuple<GoalCase, GateCase>> {};

TEST_P(AiOffensiveGate, TheRatiosAndTheDefenceEmergencyDecideWhichGoalsAttack)
{
    const auto& [goal, gate] = GetParam();
    plan.strategic_ratio = gate.strategic_ratio;
    plan.defence_emergency = gate.defence_emergency;
    plan.operational_ratio = gate.operational_ratio;
    corps(1, MAJOR_PRUSSIA, kRhineland, 4);
    // With DefenceEmergency goal 5 still has both ratios at 1 and attacks, while goal 7 is held
    // back; with EnemyAtHome it is the other way round.
    const bool attacks = goal.offence ? gate.strategic_ratio != 0 && gate.operational_ratio != 0
                                      : gate.strategic_ratio != 0 && gate.defence_emergency == 0;
    goal.goal(plan);
    EXPECT_EQ(logged_starting(goal.attack_line), attacks);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiOffensiveGate,
                         ::testing::Combine(::testing::ValuesIn(kGoals), ::testing::ValuesIn(kGates)),
                         [](const auto& test_case) {
                             // This gives names such as Goal7B_NoUpperHand. GoogleTest accepts
                             // only letters, digits and underscores here and needs each name to be
                             // unique.
                             return std::string(std::get<0>(test_case.param).name) + "_" +
                                    std::get<1>(test_case.param).name;
                         });

struct MoneyCase {
    const char* name;
    int money;
    bool warned;
};

class AiOffensiveMoney : public AiOffensiveGoals, public ::testing::WithParamInterface<MoneyCase> {};

// Runs the whole list of goals instead of one, so it also shows that the goals after 7 go on when
// the warning appears. The limit lies between the cases: 10 warns and 11 does not.
TEST_P(AiOffensiveMoney, AnEmptyTreasuryHoldsBackOnlyTheMajorCapitals)
{
    const MoneyCase& c = GetParam();
    nation_info[MAJOR_FRANCE].money = c.money;
    corps(1, MAJOR_PRUSSIA, kRhineland, 4);
    ai_offensive_goals(plan);
    EXPECT_EQ(logged_starting("Money Warning!"), c.warned);
    // The warning and the attack on Berlin exclude each other, so exactly one of the two lines is
    // expected in either case.
    EXPECT_EQ(logged_starting("7. Attempting To Take MP Capital At: Berlin"), !c.warned);
    for (const char* later : {"7B. Moving To Attack Enemy At: Rhineland", "8. Moving To Attack Minor Capital: Dresden",
                              "9. Moving To Attack Minor Armies At: Leipzig",
                              "10. Moving To Attack Provincial Capital At: Magdeburg"})
        EXPECT_TRUE(logged_starting(later)) << later;
}

INSTANTIATE_TEST_SUITE_P(Cases, AiOffensiveMoney,
                         ::testing::Values(MoneyCase{"TenDollarsWarn", 10, true},
                                           MoneyCase{"ElevenDollarsDoNot", 11, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct EnemyCountCase {
    const char* name;
    int majors_at_war;
    bool attacks;
};

class AiMinorArmies : public AiOffensiveGoals, public ::testing::WithParamInterface<EnemyCountCase> {};

// SetUp already has France at war with Prussia, which counts as the first major: two adds Great
// Britain and three adds Spain as well. Saxony is an enemy too but a minor, and does not bring the
// count of two up to three.
TEST_P(AiMinorArmies, AWarOnThreeMajorsLeavesTheMinorsArmiesAlone)
{
    const EnemyCountCase& c = GetParam();
    // Both majors exist in either case, so only the number of wars differs.
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    s.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
    if (c.majors_at_war >= 2) set_at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
    if (c.majors_at_war >= 3) set_at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    ai_minor_army_goal(plan);
    EXPECT_EQ(logged_starting("9. Moving To Attack Minor Armies At: Leipzig"), c.attacks);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiMinorArmies,
                         ::testing::Values(EnemyCountCase{"TwoMajors", 2, true},
                                           EnemyCountCase{"ThreeMajors", 3, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Magdeburg stands empty: the goal still tries it, needing nothing, and
// falls back to the area before it.
TEST_F(AiOffensiveGoals, AnEmptyProvincialCapitalIsStillTriedWithANeedOfNothing)
{
    ai_provincial_capital_goal(plan);
    // The golden file fixes the whole log, so the wording and order of its lines count as well as
    // the target.
    expect_golden("ai/golden/offensive_goal_empty_provincial_capital.txt", debug_log_lines());
}

// A French depot in Paris and a corps beside it: the invasion sends what
// it finds to the first area of the road to Berlin.
TEST_F(AiOffensiveGoals, TheInvasionSendsWhateverItFindsAlongTheRoadToTheEnemyCapital)
{
    s.unit(5, "Depot", MAJOR_FRANCE, kDepotClass, kParis, AREALOC_FIELD_FIRST);
    corps(6, MAJOR_FRANCE, kParis, 5);
    ai_invasion_goal(plan);
    expect_golden("ai/golden/offensive_goal_invasion.txt", debug_log_lines());
    // intercept_mode holds the area the corps is sent to. Area numbers grow toward Berlin, so any
    // number above 300 lies beyond Paris; the same number then indexes committed_areas.
    const int start = unit_info[6].intercept_mode;
    EXPECT_GT(start, kParis);
    EXPECT_EQ(unit_info[6].order_kind, kInvasionGoal);
    EXPECT_EQ(plan.committed_areas[start], 1);
}

// The corps is the same as in the test above, but there is no depot in Paris, which is enough to
// leave the goal without a route. It must then write nothing and give the corps no invasion order.
TEST_F(AiOffensiveGoals, NoRouteToAnEnemyCapitalSendsNoInvasion)
{
    corps(6, MAJOR_FRANCE, kParis, 5);
    ai_invasion_goal(plan);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_NE(unit_info[6].order_kind, kInvasionGoal);
}

constexpr int kBalticPort = 154;
constexpr int kBalticCoast = 146;

// The two years lie on either side of the change; taken says whether Danzig is attacked in that
// year.
struct BalticCase {
    const char* name;
    int year;
    bool taken;
};

// Great Britain at war with Prussia, whose garrison of 5 holds the port of
// Danzig (154) beside Stettin (146); no British corps can come.
class AiBritishBaltic : public ContextTest, public ::testing::WithParamInterface<BalticCase> {
protected:
    void SetUp() override
    {
        add_france_and_prussia(s);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.land_area(kBalticPort, "Danzig", MAJOR_PRUSSIA, 2).forage = 5;
        s.land_area(kBalticCoast, "Stettin", MAJOR_PRUSSIA, 2).forage = 5;
        s.connect(kBalticPort, kBalticCoast, BORDER_PLAIN);
        // The garrison is placed in a city slot, so the area gets its city first.
        give_city(kBalticPort, 3);
        COUNTER& g = s.unit(1, "Garrison", MAJOR_PRUSSIA, kGarrisonClass, kBalticPort, AREALOC_CITY_FIRST);
        set_factor(g, FACTOR_INFANTRY, 5, 5);
        // This map has no Berlin, and -1 stands for no capital.
        nation_info[MAJOR_PRUSSIA].capital_area = -1;
        set_at_war(MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA);
        player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_EASY_AI;
        plan.nation = MAJOR_GREAT_BRITAIN;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        clear_debug_log();
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

TEST_P(AiBritishBaltic, BritainsAttackOnDanzigAfter1812StandsWhateverTheRatio)
{
    const BalticCase& c = GetParam();
    game_state.year = c.year;
    // This is goal 8B of the table above, run alone. With no British corps on the map, an attack
    // can come only from the special rule for Danzig, so in 1812 both values must stay 0.
    ai_hostile_border_goal(plan);
    EXPECT_EQ(plan.committed_areas[kBalticPort], c.taken ? 1 : 0);
    EXPECT_EQ(ainfo[kBalticPort].battle_pending, c.taken ? 1 : 0);
    // Only the year with an attack has a golden log; for 1812 the two checks for 0 are the whole
    // test.
    if (c.taken) expect_golden("ai/golden/offensive_goal_baltic_port.txt", debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, AiBritishBaltic,
                         ::testing::Values(BalticCase{"In1813", 1813, true}, BalticCase{"NotIn1812", 1812, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
