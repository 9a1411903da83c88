// The naval planner's steps on small maps: blocks against an invasion and
// of the Channel, the lifting of a blockade of the nation's own port, the
// strength a blockade needs, and the redeployment of worn fleets to refit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/naval/coastal_defence.h"
#include "ai/naval/fleet_refits.h"
#include "ai/naval/naval_blockades.h"
#include "ai/naval/naval_plan.h"
#include "ai/naval/naval_stations_and_attacks.h"
#include "combat/battle_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kChannelStation = 12;  ///< where Great Britain blocks the Channel
constexpr int kSouthCoast = 121;     ///< the coast it blocks it for
constexpr int kCadiz = 79;
constexpr int kMorocco = 11;
constexpr int kSpain = 2;
constexpr int kWatchedSea = 700;

// The small map of France, Britain and Prussia in a June of the naval move
// phase, France's turn, with the log empty.
class AiNavalSteps : public ContextTest {
protected:
    // The map is built in the constructor, not in SetUp, so a derived fixture's constructor can
    // already place units on it, as AiFleetRefit does.
    AiNavalSteps()
    {
        build_held_in_summer(s);
        game_state.year = 1806;
        game_state.turn = 5;
        game_state.phase = 0;
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        game_state.current_nation = kFrance;
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        player_info[kBritain].type = PLAYER_TYPE_MED_AI;
        // A fixed seed makes any dice the steps draw fall the same way in each run.
        seed_dice(11);
        plan.nation = kFrance;
        // Minus one means that no sea is watched for the area; a case then sets just the one entry
        // it is about.
        for (int& watch : plan.invasion_watch) watch = -1;
        // The log is cleared last, so the tests that compare it whole see only what the step under
        // test writes.
        clear_debug_log();
    }

    // The unit comes back by reference so that a caller can change it after placing it, as
    // AiFleetRefit does to wear its fleets down.
    COUNTER& fleet(int id, int nation, int area, int box, std::initializer_list<std::pair<int, int>> factors)
    {
        COUNTER& u = place(s, id, nation, kFleetClass, area, box, factors);
        u.naval_flag = 1;
        // movement is the allowance and movement_points what is left of it, so equal values make a
        // fleet that has not moved yet. The refit tests lower one or the other to rule a fleet
        // out.
        u.movement = u.movement_points = 6;
        return u;
    }

    ScenarioBuilder s;
    AiNavalPlan plan;
};

struct LiftCase {
    int threat;
    int gathered;
    // True when the gathered strength stays below five quarters of the threat; reaching that mark
    // exactly is enough.
    bool short_of_it;
};

class AiBlockadeLift : public ::testing::TestWithParam<LiftCase> {};

// A threat of 3 asks for 3.75, so 3 falls short and 4 is enough; cutting 3.75 down to 3 would
// wrongly let 3 pass. A threat of 4 asks for exactly 5, which 5 meets, and a threat of 0 asks for
// nothing.
TEST_P(AiBlockadeLift, TheGatheringMustReachAQuarterMoreThanTheThreatUntruncated)
{
    const LiftCase& c = GetParam();
    // The cases carry no names, so the streamed threat and strength tell which one failed.
    EXPECT_EQ(ai_blockade_lift_falls_short(c.threat, c.gathered), c.short_of_it) << c.threat << " " << c.gathered;
}

INSTANTIATE_TEST_SUITE_P(Cases, AiBlockadeLift,
                         ::testing::Values(LiftCase{3, 3, true}, LiftCase{3, 4, false}, LiftCase{4, 4, true},
                                           LiftCase{4, 5, false}, LiftCase{0, 0, false}));

// A British fleet off Brest blockades it; France has no fleet to gather.
TEST_F(AiNavalSteps, ALiftWithNothingToGatherCallsTheAttackOffAndClearsTheBattleMark)
{
    fleet(6, kBritain, kBrest, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    ainfo[kBrest].portblockade = 1;
    // The area's mark and the battle record's are both raised beforehand, so the zeros expected
    // below show that the call cleared them.
    ainfo[kBrest].battle_pending = 1;
    battles[kBrest][0].undecided = 1;
    ai_lift_blockades(plan);
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"Cannot Muster Enough Forces, Aborting Attack: Brest"});
    EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
    EXPECT_EQ(battles[kBrest][0].undecided, 0);
    // Heavy ships count double: 2 ships make a threat of 4, a lift would need 5, and the 0
    // gathered falls short. The threat stays in the plan after the attack is called off.
    EXPECT_EQ(plan.threat[kBrest], 4);
}

// The port is blockaded as in the test before, but by Prussia, with which France is not at war. An
// empty log and a surviving battle mark show that the port is passed over, not tried and given up.
TEST_F(AiNavalSteps, APortBlockadedByANationNotAtWarIsLeftAlone)
{
    fleet(6, kPrussia, kBrest, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    ainfo[kBrest].portblockade = 1;
    ainfo[kBrest].battle_pending = 1;
    ai_lift_blockades(plan);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(ainfo[kBrest].battle_pending, 1);
}

// A British fleet of 5 heavy ships at sea threatens 10, the number of
// Paris, whose battle mark stays.
TEST_F(AiNavalSteps, ALiftLeavesTheBattleMarksOfOtherAreasAlone)
{
    fleet(6, kBritain, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 5}});
    ainfo[kParis].battle_pending = 1;
    ai_lift_blockades(plan);
    // The comparison of a strength with an area number is meant: 5 heavy ships counted double give
    // 10, which is also Paris's index. Clearing marks by the threat's value instead of by the
    // area's own number would wipe the mark of Paris.
    EXPECT_EQ(plan.threat[kNorthSea], kParis);
    EXPECT_EQ(ainfo[kParis].battle_pending, 1);
}

struct BlockCase {
    // The name becomes part of the test's name in gtest, so it must be unique within the table and
    // free of spaces and punctuation.
    const char* name;
    int nation;
    int war_with_morocco;  ///< 1 when the nation is at war with nation 11
    bool weaker;
    int enemy_strength;  ///< against a friendly strength of 10
    int sea;             ///< the sea blocked, -1 none
};

// AiNavalSteps is a gtest fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AiInvasionBlock : public AiNavalSteps, public ::testing::WithParamInterface<BlockCase> {};

// Three outcomes are told apart: the watched sea is returned, Spain gets -1 for Cadiz while it
// fights Morocco, and a weaker navy gets -1 when the odds are too long. The limit differs by
// nation: Britain holds back at twice its strength, while France does so at 15 against 10.
TEST_P(AiInvasionBlock, TheWatchedSeaIsBlockedUnlessSpainSparesCadizOrTheWeakerNavyHoldsBack)
{
    const BlockCase& c = GetParam();
    s.nation(kSpain, "Spain", NATION_KIND_MAJOR);
    s.nation(kMorocco, "Morocco", NATION_KIND_MINOR);
    s.land_area(kCadiz, "Cadiz", kSpain, kProvinceFrance);
    if (c.war_with_morocco != 0) relate(c.nation, kMorocco, RELATION_WAR);
    // This replaces the France set by the fixture; the current nation of the game stays France in
    // all the cases.
    plan.nation = c.nation;
    plan.friendly_strength = 10;
    plan.enemy_strength = c.enemy_strength;
    plan.invasion_watch[kCadiz] = kWatchedSea;
    EXPECT_EQ(ai_invasion_block_sea(plan, kCadiz, c.weaker), c.sea);
}

// The two British cases on either side of the limit fix it at 2 x 10: against 19 the weaker navy
// still blocks, against 20 it does not. The British case with Morocco shows that this war holds
// back Spain alone of the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiInvasionBlock,
    ::testing::Values(BlockCase{"SpainAtWarWithMorocco", kSpain, 1, false, 5, -1},
                      BlockCase{"SpainAtPeaceWithMorocco", kSpain, 0, false, 5, kWatchedSea},
                      BlockCase{"BritainAtWarWithMorocco", kBritain, 1, false, 5, kWatchedSea},
                      BlockCase{"WeakerBelowTwiceAsStrong", kBritain, 0, true, 19, kWatchedSea},
                      BlockCase{"WeakerAtTwiceAsStrong", kBritain, 0, true, 20, -1},
                      BlockCase{"WeakerFrance", kFrance, 0, true, 15, -1},
                      BlockCase{"StrongerFrance", kFrance, 0, false, 5, kWatchedSea}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct ChannelCase {
    const char* name;
    int nation;
    int watch;              ///< the invasion watch of area 121
    bool fleet_on_station;  ///< a British fleet stands in area 12 already
    int target;
};

class AiChannelBlock : public AiNavalSteps, public ::testing::WithParamInterface<ChannelCase> {};

// A target needs three things together: the nation is Britain, area 121 has a watch, and no
// British fleet stands in area 12 yet. Each of the last three cases breaks one of them and expects
// -1.
TEST_P(AiChannelBlock, OnlyBritainBlocksTheChannelAndOnlyWhileItsSouthCoastIsWatched)
{
    const ChannelCase& c = GetParam();
    s.sea_area(kChannelStation, "Channel Station");
    s.land_area(kSouthCoast, "South Coast", kBritain, kProvinceBritain);
    // A single heavy ship is enough to count as a fleet on station.
    if (c.fleet_on_station) fleet(6, kBritain, kChannelStation, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 1}});
    plan.nation = c.nation;
    plan.invasion_watch[kSouthCoast] = c.watch;
    EXPECT_EQ(ai_channel_block_target(plan), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiChannelBlock,
    ::testing::Values(ChannelCase{"BritainWatched", kBritain, kChannelStation, false, kChannelStation},
                      ChannelCase{"BritainUnwatched", kBritain, -1, false, -1},
                      ChannelCase{"BritainOnStation", kBritain, kChannelStation, true, -1},
                      ChannelCase{"FranceWatched", kFrance, kChannelStation, false, -1}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

struct DenmarkCase {
    const char* name;
    int nation;
    int enemies;       ///< 1: at war with France, Sweden's holder; 2: with Russia, Denmark's, too
    int fleet_in_697;  ///< 1 when a British fleet holds the Kattegat already
    int target;        ///< the station blocked, -1 none
};

class AiDenmarkBlock : public AiNavalSteps, public ::testing::WithParamInterface<DenmarkCase> {};

// Denmark (33) held by Russia and Sweden (35) by France.
TEST_P(AiDenmarkBlock, TheStraitsAreBlockedWhileExactlyOneHolderOfTheMinorsIsTheEnemy)
{
    const DenmarkCase& c = GetParam();
    // This constant is local to the test, so the case table below writes Russia as a plain 5.
    constexpr int kRussia = 5;
    s.nation(kRussia, "Russia", NATION_KIND_MAJOR);
    s.nation(33, "Denmark", NATION_KIND_MINOR);
    s.nation(35, "Sweden", NATION_KIND_MINOR);
    relate(33, kRussia, RELATION_FREE_STATE);
    relate(35, kFrance, RELATION_FREE_STATE);
    s.sea_area(697, "Kattegat");
    s.sea_area(703, "Sound");
    // Both relations are first set to neutral, then the war of the case's own nation is added. In
    // the reverse order the loop would wipe out that war, and without it Britain's war with France
    // would carry over into Russia's cases.
    for (int major : {kBritain, kRussia}) relate(major, kFrance, RELATION_NEUTRAL);
    relate(c.nation, kFrance, RELATION_WAR);
    // Britain now fights the holders of both minors, and the block is no longer wanted.
    if (c.enemies == 2) relate(kBritain, kRussia, RELATION_WAR);
    if (c.fleet_in_697 != 0) fleet(6, kBritain, 697, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 1}});
    EXPECT_EQ(ai_denmark_block_target(c.nation, false), c.target);
}

// Britain's station is 697 and Russia's is 703. A British fleet in 697 therefore ends only
// Britain's need for a block, while Russia still gets 703. Prussia gets no station even though it
// is at war with Sweden's holder.
INSTANTIATE_TEST_SUITE_P(Cases, AiDenmarkBlock,
                         ::testing::Values(DenmarkCase{"BritainAgainstOne", kBritain, 1, 0, 697},
                                           DenmarkCase{"BritainAgainstBoth", kBritain, 2, 0, -1},
                                           DenmarkCase{"BritainOnStation", kBritain, 1, 1, -1},
                                           DenmarkCase{"RussiaAgainstOne", 5, 1, 0, 703},
                                           DenmarkCase{"RussiaBesideABritishStation", 5, 1, 1, 703},
                                           DenmarkCase{"PrussiaNever", kPrussia, 1, 0, -1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

struct NeedCase {
    const char* name;
    int nation;
    int year;
    bool corps_in_port;  ///< French corps stand in the French port
    bool second_pass;
    int heavy;  ///< of the French fleet in the port, with 3 light ships and 3 transports
    int need;
};

class AiBlockadeNeed : public AiNavalSteps, public ::testing::WithParamInterface<NeedCase> {};

// The base is twice the heavy ships: 4 give 8 and 3 give 6. Light ships and transports add
// nothing, since a fleet with 3 of each but no heavy ship gives 0.
TEST_P(AiBlockadeNeed, TwiceTheEnemysHeavyShipsScaledByTheNationTheYearAndThePass)
{
    const NeedCase& c = GetParam();
    // Prussia's cases need this war for the French fleet to count as an enemy.
    relate(kFrance, kPrussia, RELATION_WAR);
    game_state.year = c.year;
    fleet(6, kFrance, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, c.heavy}, {FACTOR_LIGHT_SHIPS, 3}, {FACTOR_TRANSPORTS, 3}});
    if (c.corps_in_port) place(s, 7, kFrance, kCorpsClass, kBrest, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
    EXPECT_EQ(ai_blockade_need(c.nation, kBrest, c.second_pass), c.need);
}

// In 1806 Britain's 8 rises to 9, and to 10 with French corps in the port, but the second pass
// drops back to 8 despite the corps. In 1805 it is 8 in both passes. Prussia's 6 rises to 7 in
// both passes, so the second pass relaxes the need for Britain only.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiBlockadeNeed,
    ::testing::Values(NeedCase{"Britain1805", kBritain, 1805, false, false, 4, 8},
                      NeedCase{"Britain1805SecondPass", kBritain, 1805, false, true, 4, 8},
                      NeedCase{"Britain1806", kBritain, 1806, false, false, 4, 9},
                      NeedCase{"Britain1806CorpsInTheFrenchPort", kBritain, 1806, true, false, 4, 10},
                      NeedCase{"Britain1806SecondPass", kBritain, 1806, true, true, 4, 8},
                      NeedCase{"PrussiaThreeHeavy", kPrussia, 1806, false, false, 3, 7},
                      NeedCase{"PrussiaThreeHeavySecondPass", kPrussia, 1806, false, true, 3, 7},
                      NeedCase{"NoHeavyShipsNoNeed", kBritain, 1806, false, false, 0, 0}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// A French fleet in Brest that no British fleet can reach.
TEST_F(AiNavalSteps, BlockadesOutOfReachAreLoggedAsShortInBothPasses)
{
    fleet(6, kFrance, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    plan.nation = kBritain;
    // The threat is filled in by hand, as 2 heavy ships counted double, because the test calls the
    // blockade step alone.
    plan.threat[kBrest] = 4;
    ai_blockade_enemy_ports(plan);
    // One call runs both passes, so the same line appears twice: the first pass's failure does not
    // keep the second from trying the port again.
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>(2, "Insufficient Great Britain Forces To Blockade Brest"));
    EXPECT_EQ(ainfo[kBrest].portblockade, 0);
}

// Without heavy ships the need is 0, which no ships at all can meet, so no shortage is logged. The
// port must stay unmarked all the same: a mark depends on a ship having sailed, not just on the
// need being met.
TEST_F(AiNavalSteps, APortOfLightShipsOnlyIsNotMarkedBlockadedWhenNoShipSailed)
{
    fleet(6, kFrance, kBrest, AREALOC_PORT, {{FACTOR_LIGHT_SHIPS, 3}});
    plan.nation = kBritain;
    plan.threat[kBrest] = 3;
    ai_blockade_enemy_ports(plan);
    EXPECT_TRUE(debug_log_lines().empty());
    EXPECT_EQ(ainfo[kBrest].portblockade, 0);
}

// Two worn French fleets in the Channel beside Brest, whose pool holds
// heavy ships.
class AiFleetRefit : public AiNavalSteps {
protected:
    AiFleetRefit()
    {
        AINFO& brest = ainfo[kBrest];
        brest.pool_type[0] = FACTOR_HEAVY_SHIPS;
        brest.pool_qty[0] = 2;
        brest.pool_turn[0] = 1;
        for (int id : {6, 7}) {
            COUNTER& u = fleet(id, kFrance, kChannel, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 4}});
            // Only the current value drops, from 4 to 2, which is what makes the fleet worn;
            // Brest's pool of 2 heavy ships is what it can refit from.
            u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 2;
        }
    }
};

// Fleets 6 and 7 are equally worn and equally placed, so the order of the units decides. The move
// sets refit_done, and that flag in the plan is what stops the later second pass.
TEST_F(AiFleetRefit, TheFirstPassMovesOnlyTheFirstWornFleetAndTheSecondPassThenStays)
{
    ai_redeploy_fleets_for_refit(plan, false);
    EXPECT_EQ(unit_info[6].area, kBrest);
    // The move uses up all the points, so the fleet cannot sail again in this phase.
    EXPECT_EQ(unit_info[6].movement_points, 0);
    EXPECT_EQ(unit_info[6].intercept_mode, kBrest);
    EXPECT_EQ(unit_info[7].area, kChannel);
    EXPECT_TRUE(plan.refit_done);
    ai_redeploy_fleets_for_refit(plan, true);
    EXPECT_EQ(unit_info[7].area, kChannel) << "the second pass does not run after a refit";
    // The log covers both calls, so its single line also shows that the second pass wrote nothing.
    EXPECT_EQ(debug_log_lines(), std::vector<std::string>{"<REDEPLOY FLEET FOR REINFORCEMENT> Fr 6 Moved To Brest"});
}

TEST_F(AiFleetRefit, TheSecondPassTakesOnlyAFleetWithItsFullMovementPoints)
{
    // With 5 points left of an allowance of 6, fleet 6 is skipped and the search goes on to fleet
    // 7. No first pass has run on this plan, so nothing bars the second.
    unit_info[6].movement_points = 5;
    ai_redeploy_fleets_for_refit(plan, true);
    EXPECT_EQ(unit_info[6].area, kChannel);
    EXPECT_EQ(unit_info[7].area, kBrest);
}

TEST_F(AiFleetRefit, AFleetWhoseRouteExceedsItsAllowanceStays)
{
    // Only the allowance falls to 0 while 6 points remain, so it is the allowance that rules out
    // even the short route to Brest.
    for (int id : {6, 7}) unit_info[id].movement = 0;
    ai_redeploy_fleets_for_refit(plan, false);
    EXPECT_EQ(unit_info[6].area, kChannel);
    EXPECT_EQ(unit_info[7].area, kChannel);
    // A first pass that moves nothing leaves the flag unset, so the second pass may still run.
    EXPECT_FALSE(plan.refit_done);
}

}  // namespace
}  // namespace ardensk
