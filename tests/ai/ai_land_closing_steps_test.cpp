// The land planner's closing steps: corps alone with an enemy garrison
// take up its siege, the forces still aboard a carrier starve, a nation at
// peace musters a share of its corps at home, and when the first ratios
// call for the final retreats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/knowledge/land_plan.h"
#include "ai/land/land_closing_steps.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "support/road_fixture.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Each test lays out a small board, or just a filled plan, calls a single closing step directly
// and reads the outcome back from the global store or the headline log. The siege and starvation
// tests share one fixture with Prussia at war with France, the muster tests use the road board,
// and the retreat tests need no board. The steps read units, relations and the year from the
// store, so everything a case depends on has to be set before the call.
constexpr int kChampagne = 11;
constexpr int kChannel = 20;
constexpr int kBerlinArea = 14;
constexpr int kPrussianGarrison = 8;

class AiLandClosingSteps : public PlacementScenario {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the lines after it add Prussia and Berlin to the ground it
        // has laid out.
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.unit_class(kPrussianGarrison, "Garrison", UNIT_KIND_GARRISON, MAJOR_PRUSSIA);
        s.land_area(kBerlinArea, "Berlin", MAJOR_PRUSSIA, 4);
        // The siege cases put the garrison and the besieger in city boxes, so Berlin needs a city.
        give_city(kBerlinArea, 3);
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        game_state.year = 1806;
    }

    // The default box is in the field, outside the city, so a later change of slot shows that the
    // step under test moved the corps.
    COUNTER& french_corps(int id, int area, int box = AREALOC_FIELD_FIRST)
    {
        COUNTER& u = s.unit(id, "Corps", MAJOR_FRANCE, kCorpsClass, area, box);
        set_factor(u, FACTOR_INFANTRY, 6, 6);
        return u;
    }

    ScenarioBuilder s;
};

// One row per city box the garrison can hold; besieger_box is the box the French corps must end
// in, the other of the two.
struct SiegeCase {
    const char* name;
    int garrison_box;
    int besieger_box;
};

class AiSiegePositions : public AiLandClosingSteps, public ::testing::WithParamInterface<SiegeCase> {};

TEST_P(AiSiegePositions, ACorpsAloneWithAnEnemyGarrisonMovesIntoTheOppositeCityBox)
{
    const SiegeCase& c = GetParam();
    // The garrison is the sole Prussian unit in Berlin, which leaves the field empty of enemies
    // and the siege open to the corps.
    set_factor(s.unit(2, "Garrison", MAJOR_PRUSSIA, kPrussianGarrison, kBerlinArea, c.garrison_box), FACTOR_INFANTRY,
               3, 3);
    french_corps(1, kBerlinArea);
    ai_take_siege_positions(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].area, kBerlinArea);
    EXPECT_EQ(unit_info[1].slot, c.besieger_box);
    // The slot the unit moved to must agree with the slot it stands in, so both are checked.
    EXPECT_EQ(unit_info[1].moved_slot, c.besieger_box);
    // Changing the box is not enough: the area itself must be marked as besieged and as having a
    // battle to resolve.
    EXPECT_EQ(ainfo[kBerlinArea].siege, 1);
    EXPECT_EQ(ainfo[kBerlinArea].battle_pending, 1);
}

// The two rows mirror each other, so a step that sent every besieger to one fixed box would fail
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Boxes, AiSiegePositions,
    ::testing::Values(SiegeCase{"GarrisonInTheFirstCityBox", AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING},
                      SiegeCase{"GarrisonInTheOpposingCityBox", AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiLandClosingSteps, AnEnemyCorpsInTheFieldKeepsTheCorpsOutOfTheCity)
{
    set_factor(s.unit(2, "Garrison", MAJOR_PRUSSIA, kPrussianGarrison, kBerlinArea, AREALOC_CITY_FIRST),
               FACTOR_INFANTRY, 3, 3);
    // Same board as the first siege case plus this one corps in the field. It alone must keep the
    // French corps in its field box and the siege mark at 0.
    set_factor(s.unit(3, "Corps", MAJOR_PRUSSIA, kCorpsClass, kBerlinArea, AREALOC_FIELD_OPPOSING), FACTOR_INFANTRY,
               4, 4);
    french_corps(1, kBerlinArea);
    ai_take_siege_positions(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[kBerlinArea].siege, 0);
}

TEST_F(AiLandClosingSteps, ACarrierStillHoldingCorpsAtTheEndOfThePhaseStarvesThem)
{
    COUNTER& fleet = mobile_fleet(s, 30, MAJOR_FRANCE, kChannel, 2);
    // An entry of -1 is an empty place in the hold. Clearing them all lets the corps below take
    // place 0, which is read again at the end.
    for (int& entry : fleet.cargo) entry = -1;
    COUNTER& corps = s.unit_off_map(40, "Corps", MAJOR_FRANCE, kCorpsClass, LOCATION_UNPLACED);
    set_factor(corps, FACTOR_INFANTRY, 4, 4);
    // Stops here if the corps did not get aboard, since the checks below would then say nothing
    // about starving.
    ASSERT_GE(load_unit(30, 40), 0);
    // The name is taken before the step runs, so the expected headline does not depend on what
    // starving does to the fleet.
    const std::string carrier = get_unit_display_name(30);
    ai_starve_carried_forces(MAJOR_FRANCE);
    // This has to be an ASSERT: front() on an empty list is undefined, and an EXPECT would carry
    // on into it.
    ASSERT_FALSE(headline_log().headlines.empty());
    const std::string headline = headline_log().headlines.front();
    EXPECT_NE(headline.find("Forces Starved On " + carrier), std::string::npos) << headline;
    EXPECT_EQ(corps.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[30].cargo[0], -1);
    EXPECT_EQ(headline_log().headlines.size(), 1u) << "an empty carrier starves nobody";
}

struct PeaceCase {
    const char* name;
    int nation;
    int year;
    bool at_war;
    int corps_at_capital;  ///< factors already standing at the capital
    int corps_moved;       ///< of the three corps of 4 far from the capital
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PeaceCase& c, std::ostream* os) { *os << c.name; }

// The road from Paris to Berlin with three corps of 4 factors two to four
// areas from the nation's capital, every seat played at Hard; the nearest
// are mustered first.
class AiPeaceTimeMuster : public ContextTest, public ::testing::WithParamInterface<PeaceCase> {
protected:
    ScenarioBuilder s;
};

TEST_P(AiPeaceTimeMuster, ANationAtPeaceMustersAShareOfItsCorpsFactorsAtHome)
{
    const PeaceCase& c = GetParam();
    road_fixture::build_road(s, PLAYER_TYPE_HARD_AI);
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_HARD_AI;
    // The road board starts with France and Prussia at war. Each nation holds its own view of the
    // other, so peace needs both entries changed.
    if (!c.at_war) {
        nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA] = RELATION_NEUTRAL;
        nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    }
    game_state.year = c.year;
    const bool france = c.nation == MAJOR_FRANCE;
    const int capital = france ? road_fixture::kParis : road_fixture::kBerlin;
    // Area numbers run in sequence along the road, so France counts up from Paris and Prussia down
    // from Berlin. The three corps start at capital plus or minus 2, 3 and 4.
    const int step = france ? 1 : -1;
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back(capital + step * (2 + i));
        road_fixture::road_corps(s, 1 + i, c.nation, starts.back(), {{FACTOR_INFANTRY, 4}}).lender = -1;
    }
    if (c.corps_at_capital > 0)
        road_fixture::road_corps(s, 9, c.nation, capital, {{FACTOR_INFANTRY, c.corps_at_capital}}).lender = -1;
    AiLandPlan plan;
    plan.nation = c.nation;
    // The return value tells whether any corps was mustered, so it must be false in the rows that
    // expect 0 moves.
    EXPECT_EQ(ai_peace_time_muster(plan), c.corps_moved > 0);
    int moved = 0;
    // Counts corps that left their starting area; it does not ask how far along the road they
    // came.
    for (int i = 0; i < 3; ++i)
        if (unit_info[1 + i].area != starts[static_cast<std::size_t>(i)]) ++moved;
    EXPECT_EQ(moved, c.corps_moved);
}

// Corps move whole, so the share is reached in steps of 4. For France one corps gives 4, short of
// 6, and the second brings 8; for Prussia the first corps meets the share of 4 exactly. The 1805
// rows differ by nation: France musters none while Prussia still musters one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiPeaceTimeMuster,
    ::testing::Values(
        // France: half of 12 is 6, two corps of 4.
        PeaceCase{"FranceMustersAHalf", MAJOR_FRANCE, 1806, false, 0, 2},
        // Prussia: a third of 12 is 4, one corps.
        PeaceCase{"PrussiaMustersAThird", MAJOR_PRUSSIA, 1806, false, 0, 1},
        // A third of 18 is 6, less the 6 already at Berlin.
        PeaceCase{"WhatStandsAtTheCapitalCounts", MAJOR_PRUSSIA, 1806, false, 6, 0},
        PeaceCase{"FranceKeepsNoneIn1805", MAJOR_FRANCE, 1805, false, 0, 0},
        PeaceCase{"PrussiaKeepsOneIn1805", MAJOR_PRUSSIA, 1805, false, 0, 1},
        PeaceCase{"AtWarNothingIsMustered", MAJOR_PRUSSIA, 1806, true, 0, 0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The four ratios are copied into the plan as they stand. Keeping the current strategic ratio
// apart from the first one lets a row show which of the two a nation is judged by.
struct RetreatCase {
    const char* name;
    int nation;
    int year;
    int strategic;
    int first_strategic;
    int first_operational;
    int first_enemy;
    bool due;
};

class AiFinalRetreats : public ::testing::TestWithParam<RetreatCase> {};

TEST_P(AiFinalRetreats, TheFirstRatiosDecideWhetherTheFrontFallsBackAgain)
{
    const RetreatCase& c = GetParam();
    // The year is part of the input: the same current ratio of 2 is enough for France in 1812 and
    // too little in 1813.
    game_state.year = c.year;
    AiLandPlan plan;
    plan.nation = c.nation;
    plan.strategic_ratio = c.strategic;
    plan.first_strategic_ratio = c.first_strategic;
    plan.first_operational_ratio = c.first_operational;
    plan.first_enemy_ratio = c.first_enemy;
    EXPECT_EQ(ai_final_retreats_due(plan), c.due);
}

// Rows are best read against StrongEverywhere. Raising the enemy ratio from 1 to 2 is enough to
// make the retreat due. Prussia with a first strategic ratio of 2 retreats although its current
// one is 9, so the first one counts. France in 1812 stands with a first ratio of 0 and a current
// 2, and in 1813 retreats with a first ratio of 9, so for France the current one counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiFinalRetreats,
    ::testing::Values(RetreatCase{"OperationalOneAlwaysRetreats", MAJOR_PRUSSIA, 1808, 9, 9, 1, 0, true},
                      RetreatCase{"FranceWithOperationalOneToo", MAJOR_FRANCE, 1808, 9, 9, 1, 0, true},
                      RetreatCase{"StrongEverywhere", MAJOR_PRUSSIA, 1808, 3, 3, 2, 1, false},
                      RetreatCase{"OutnumberedTwoToOne", MAJOR_PRUSSIA, 1808, 3, 3, 2, 2, true},
                      RetreatCase{"StrategicTwoIsTooLittle", MAJOR_PRUSSIA, 1808, 9, 2, 2, 1, true},
                      RetreatCase{"FranceReadsItsCurrentRatio", MAJOR_FRANCE, 1812, 2, 0, 2, 1, false},
                      RetreatCase{"FranceNeedsMoreFrom1813", MAJOR_FRANCE, 1813, 2, 9, 2, 1, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
