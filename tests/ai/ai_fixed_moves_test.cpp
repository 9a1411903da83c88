// The fixed moves of Spain and Turkey: Spain's first gathering at its port
// by the year and its neighbour's fate, Spain's gathering against Portugal's
// defenders, Turkey's move by the year and the season, and Spain's surplus
// sent north while France holds the frontier city.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ai/knowledge/land_plan.h"
#include "ai/land/invader_goal_steps.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "support/log_line_search.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// The scenario's own numbers: Spain's port 79 and the areas around it,
// Turkey's target 522, and the minors whose relations open the moves.
constexpr int kSpanishPort = 79;
constexpr int kSpanishField = 59;
constexpr int kSpanishRelief = 37;
constexpr int kFrontierCity = 70;
constexpr int kTurkishTarget = 522;
constexpr int kNeighbourCapital = 100;  ///< nation 7's capital
constexpr int kPortugueseArea = 130;
constexpr int kTurkeysTargetArea = 530;     ///< an area of nation 41
constexpr int kNeighbour = 7;
constexpr int kPortugal = 11;
constexpr int kTurkeysNeighbour = 40;
constexpr int kTurkeysTarget = 41;

class AiFixedMoves : public ContextTest {
protected:
    void SetUp() override
    {
        add_french_classes(s);
        for (auto [major, name] : {std::pair{MAJOR_FRANCE, "France"}, {MAJOR_GREAT_BRITAIN, "Great Britain"},
                                   {MAJOR_SPAIN, "Spain"}, {MAJOR_TURKEY, "Turkey"}, {MAJOR_RUSSIA, "Russia"}})
            s.nation(major, name, NATION_KIND_MAJOR);
        for (int minor : {kNeighbour, kPortugal, 12, 37, kTurkeysNeighbour, kTurkeysTarget})
            s.nation(minor, "Minor", NATION_KIND_MINOR);
        s.land_area(kSpanishPort, "Ferrol", MAJOR_SPAIN, 1).port = PORT_MEDIUM;
        s.land_area(kSpanishField, "Leon", MAJOR_SPAIN, 1);
        s.land_area(kSpanishRelief, "Asturias", MAJOR_SPAIN, 1);
        s.land_area(kFrontierCity, "Pamplona", MAJOR_SPAIN, 1);
        give_city(kFrontierCity, 2);
        s.land_area(kNeighbourCapital, "Capital", kNeighbour, 2);
        s.land_area(kPortugueseArea, "Lisbon", kPortugal, 3);
        s.land_area(kTurkishTarget, "Bosnia", MAJOR_TURKEY, 4).port = PORT_MEDIUM;
        s.land_area(kTurkeysTargetArea, "Serbia", kTurkeysTarget, 5);
        nation_info[kNeighbour].capital_area = kNeighbourCapital;
        player_info[MAJOR_SPAIN].type = PLAYER_TYPE_MED_AI;
        player_info[MAJOR_TURKEY].type = PLAYER_TYPE_MED_AI;
        game_state.year = 1806;
        game_state.month = 5;
        plan.level_multiplier = 1.1f;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
        clear_debug_log();
    }

    void corps(int unit, int nation, int area, int infantry) { mobile_corps(s, unit, nation, area, infantry); }

    ScenarioBuilder s;
    AiLandPlan plan;
};

struct GatheringCase {
    const char* name;
    int year;
    int relation;           ///< Spain's toward nation 7
    bool holds_capital;     ///< Spain controls nation 7's capital
    bool gathers;
};

class AiSpainFirstGathering : public AiFixedMoves, public ::testing::WithParamInterface<GatheringCase> {};

TEST_P(AiSpainFirstGathering, SpainGathersAtItsPortFrom1805OnceItsNeighbourIsDealtWith)
{
    const GatheringCase& c = GetParam();
    game_state.year = c.year;
    nation_info[MAJOR_SPAIN].relation[kNeighbour] = static_cast<std::int8_t>(c.relation);
    if (c.holds_capital) ainfo[kNeighbourCapital].controller = MAJOR_SPAIN;
    plan.nation = MAJOR_SPAIN;
    ai_spain_port_moves(plan);
    EXPECT_EQ(debug_logged_line_starting("4E. Moving Army To Ferrol (5 Factors Needed"), c.gathers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiSpainFirstGathering,
    ::testing::Values(GatheringCase{"Never1804", 1804, RELATION_CONQUERED, true, false},
                      GatheringCase{"NotIn1805AtPeace", 1805, RELATION_NEUTRAL, false, false},
                      GatheringCase{"In1805AtWarHoldingTheCapital", 1805, RELATION_WAR, true, true},
                      GatheringCase{"NotIn1805AtWarWithoutTheCapital", 1805, RELATION_WAR, false, false},
                      GatheringCase{"In1805HoldingItConquered", 1805, RELATION_CONQUERED, false, true},
                      GatheringCase{"In1805HoldingItAsAFreeState", 1805, RELATION_FREE_STATE, false, true},
                      GatheringCase{"Always1806", 1806, RELATION_NEUTRAL, false, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Nothing of Spain's can come: the muster is asked too, and the orders are
// given back.
TEST_F(AiFixedMoves, SpainsGatheringThatFindsNobodyIsGivenUp)
{
    plan.nation = MAJOR_SPAIN;
    ai_spain_port_moves(plan);
    expect_golden("ai/golden/fixed_move_spain_gathering.txt", debug_log_lines());
}

// At war with Portugal, whose 7 defenders face 3 Spanish factors in it:
// 4 are gathered (the first gathering waits on a quiet neighbour: none).
TEST_F(AiFixedMoves, AtWarWithPortugalSpainGathersWhatItsForcesThereLack)
{
    for (int minor : {kPortugal, 12, 37}) nation_info[MAJOR_SPAIN].relation[minor] = RELATION_WAR;
    nation_info[kPortugal].relation[MAJOR_SPAIN] = RELATION_WAR;
    corps(1, kPortugal, kPortugueseArea, 7);
    corps(2, MAJOR_SPAIN, kPortugueseArea, 3);
    plan.nation = MAJOR_SPAIN;
    ai_spain_port_moves(plan);
    EXPECT_TRUE(debug_logged_line_starting("4E. Moving Army To Ferrol (4 Factors Needed")) << debug_log_lines().size();
}

// 6 Spanish factors stand in a Portugal at peace with Spain: half of them
// are called to Ferrol, beside the first gathering's 5.
TEST_F(AiFixedMoves, SpainCallsHalfItsForcesInAQuietPortugalToItsPort)
{
    corps(1, MAJOR_SPAIN, kPortugueseArea, 6);
    plan.nation = MAJOR_SPAIN;
    ai_spain_port_moves(plan);
    EXPECT_TRUE(debug_logged_line_starting("4E. Moving Army To Ferrol (5 Factors Needed"));
    EXPECT_TRUE(debug_logged_line_starting("4E. Moving Army To Ferrol (3 Factors Needed"));
}

struct SeasonCase {
    const char* name;
    int year;
    int month;  ///< 0 January
    bool moves;
};

class AiTurkeyMove : public AiFixedMoves, public ::testing::WithParamInterface<SeasonCase> {};

// Nation 40 is Russia's free state; 4 Turkish factors stand in nation 41.
TEST_P(AiTurkeyMove, TurkeyMovesFromThe1805SummerOn)
{
    const SeasonCase& c = GetParam();
    game_state.year = c.year;
    game_state.month = static_cast<std::int8_t>(c.month);
    nation_info[kTurkeysNeighbour].relation[MAJOR_RUSSIA] = RELATION_FREE_STATE;
    nation_info[MAJOR_RUSSIA].relation[kTurkeysNeighbour] = RELATION_FREE_STATE;
    corps(1, MAJOR_TURKEY, kTurkeysTargetArea, 4);
    plan.nation = MAJOR_TURKEY;
    ai_turkey_border_move(plan);
    EXPECT_EQ(debug_logged_line_starting("4F. Moving Army To Bosnia (4 Factors Needed"), c.moves);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiTurkeyMove,
                         ::testing::Values(SeasonCase{"Never1804", 1804, 7, false},
                                           SeasonCase{"NotInTheSpringOf1805", 1805, 4, false},
                                           SeasonCase{"InTheSummerOf1805", 1805, 5, true},
                                           SeasonCase{"InTheWinterOf1806", 1806, 0, true}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(AiFixedMoves, TurkeyStaysWhileItsNeighbourIsUnheld)
{
    corps(1, MAJOR_TURKEY, kTurkeysTargetArea, 4);
    plan.nation = MAJOR_TURKEY;
    ai_turkey_border_move(plan);
    EXPECT_TRUE(debug_log_lines().empty());
}

// Spain with Britain against France, Pamplona's city French: 8 in Ferrol
// and 4 in Leon keep 5 and send (12 - 5) / 2 = 3 north.
TEST_F(AiFixedMoves, SpainSendsItsSurplusNorthWhileFranceHoldsTheFrontierCity)
{
    nation_info[MAJOR_SPAIN].relation[MAJOR_GREAT_BRITAIN] = RELATION_ALLIED;
    set_at_war(MAJOR_SPAIN, MAJOR_FRANCE);
    ainfo[kFrontierCity].city_controller = MAJOR_FRANCE;
    corps(1, MAJOR_SPAIN, kSpanishPort, 8);
    corps(2, MAJOR_SPAIN, kSpanishField, 4);
    plan.nation = MAJOR_SPAIN;
    ai_spain_relief_move(plan);
    EXPECT_TRUE(debug_logged_line_starting("4G. Moving Army To Asturias (3 Factors Needed"));
    clear_debug_log();
    ainfo[kFrontierCity].city_controller = MAJOR_SPAIN;
    ai_spain_relief_move(plan);
    EXPECT_TRUE(debug_log_lines().empty()) << "the frontier city is Spain's again";
}

}  // namespace
}  // namespace ardensk
