// The computer's gathering of fleets toward a sea area: the strength one
// source area must give alone or the sources together, the redirections of
// the target, the release of fleets when the strength falls short, the
// battle it opens at the target and the targets the mission form refuses.
#include <gtest/gtest.h>

#include <vector>

#include "ai/naval/fleet_gathering.h"
#include "combat/battle_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/queries/carrier_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Three seas in a row, 31 - 32 - 33, the target in the middle; a port 74
// of nation 26 off sea 75 beside the straits' mouth 729, British waters 92
// beside 80, and a British port 122 off 80.
constexpr int kWest = 31;
constexpr int kTarget = 32;
constexpr int kEast = 33;
constexpr int kSouthernPort = 74;
constexpr int kSouthernSea = 75;
constexpr int kBritishWaters = 92;
constexpr int kHomeWaters = 80;
constexpr int kBritishPort = 122;
constexpr int kStraitsMouth = 729;
constexpr int kLoneSea = 272;  ///< a sea without neighbours

// Selects which of the two gathering calls a case runs, so one table can hold both forms side by
// side. In the one_source form a single area must supply the strength wanted; the mission form
// adds up what several areas give.
enum class Form { one_source, mission };

// Both calls take the same arguments in the same order, and the last two stay 0 throughout these
// tests. Without an attack argument the gathering opens no battle.
int gather(Form form, int nation, int target, int wanted, int attack = 0)
{
    return form == Form::one_source ? ai_gather_fleets(nation, target, wanted, attack, 0, 0)
                                    : ai_gather_fleets_for_mission(nation, target, wanted, attack, 0, 0);
}

// The common map and seats for the tests below. It starts without fleets of its own making: each
// test adds those it needs, and their ids matter because the tests read them back from unit_info.
class GatheringFleets : public ContextTest {
protected:
    GatheringFleets()
    {
        build_held_in_summer(s);
        // Phase 0 is made the naval movement phase by writing its definition, so the year, the
        // phase number and phase_defs[0] have to be changed together.
        game_state.year = 1806;
        game_state.phase = 0;
        phase_defs[0].type = PHASE_NAVAL_MOVE;
        game_state.current_nation = kFrance;
        player_info[kFrance].type = PLAYER_TYPE_MED_AI;
        player_info[kBritain].type = PLAYER_TYPE_MED_AI;
        // The near seas and, below, the two ports share one weather zone with the far seas, so
        // weather does not set one source apart from another.
        for (int sea : {kWest, kTarget, kEast, kSouthernSea, kBritishWaters, kHomeWaters, kStraitsMouth})
            s.sea_area(sea, "Sea").weather_zone = WEATHER_ZONE_3;
        s.land_area(kSouthernPort, "Southern Port", 26, kProvinceSaxony).port = PORT_MEDIUM;
        s.land_area(kBritishPort, "British Port", kBritain, kProvinceBritain).port = PORT_LARGE;
        for (int land : {kSouthernPort, kBritishPort}) ainfo[land].weather_zone = WEATHER_ZONE_3;
        // The seas whose distances keep fleets on their side of the map
        // stand far from the rest.
        for (int far : {223, kLoneSea, 416, 462, 572}) s.sea_area(far, "Far Sea").weather_zone = WEATHER_ZONE_3;
        // Only these borders make routes. The target lies one step from either side, the southern
        // port reaches the straits' mouth in two steps through its own sea, and kLoneSea is joined
        // to nothing, which the cases without a route rely on.
        s.connect(kWest, kTarget, 0).connect(kTarget, kEast, 0);
        s.connect(kSouthernPort, kSouthernSea, BORDER_PORT_LINK).connect(kSouthernSea, kStraitsMouth, 0);
        s.connect(kBritishWaters, kHomeWaters, 0).connect(kBritishPort, kHomeWaters, BORDER_PORT_LINK);
    }

    // Places a fleet with the given ship counts, in the port box unless told otherwise, and marks
    // it as naval. The results below weigh a heavy ship as 2, a light ship as 1 and a transport as
    // a half, so three heavy ships are worth 6. The reference is to the live record and shows what
    // the gathering does to it.
    COUNTER& fleet(int id, int nation, int area, int heavy, int light = 0, int transports = 0, int box = AREALOC_PORT)
    {
        COUNTER& u = place(s, id, nation, kFleetClass, area, box,
                           {{FACTOR_HEAVY_SHIPS, heavy}, {FACTOR_LIGHT_SHIPS, light}, {FACTOR_TRANSPORTS, transports}});
        u.naval_flag = 1;
        return u;
    }

    ScenarioBuilder s;
    RecordingHost host;
};

struct SourceFleet {
    int area;
    int heavy;
    int light;
    int transports;
};

// One row of the strength table. The test reads areas_after by the index of the fleet, so both
// lists must have the same length and order.
struct GatherCase {
    const char* name;
    Form form;
    // The strength to reach; -1 stands for no amount given, while 0 is an amount and behaves
    // differently in the one-source form.
    int wanted;
    std::vector<SourceFleet> fleets;  ///< French fleets 1, 2, ... in this order
    // The strength the call reports as sent, not the number of fleets; 0 when none sails.
    int result;
    std::vector<int> areas_after;  ///< where each fleet stands afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name. The suites here
// are instantiated without a name generator, so their tests are only numbered and this text tells
// which row failed.
void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class GatherStrength : public GatheringFleets, public ::testing::WithParamInterface<GatherCase> {};

TEST_P(GatherStrength, TheStrengthWantedDecidesWhichFleetsSail)
{
    const GatherCase& c = GetParam();
    // Fleet ids start at 1 and follow the order of the row, so fleet i of the list is unit i + 1
    // in the checks further down.
    for (std::size_t i = 0; i < c.fleets.size(); ++i) {
        const SourceFleet& f = c.fleets[i];
        fleet(static_cast<int>(i) + 1, kFrance, f.area, f.heavy, f.light, f.transports);
    }

    EXPECT_EQ(gather(c.form, kFrance, kTarget, c.wanted), c.result);

    for (std::size_t i = 0; i < c.fleets.size(); ++i) {
        const COUNTER& u = unit_info[static_cast<int>(i) + 1];
        EXPECT_EQ(u.area, c.areas_after[i]) << "fleet " << i + 1;
        // No row starts a fleet at the target, so a changed area is enough to tell that it sailed.
        // One that stayed must have neither an order nor spent movement, or it could not be used
        // again in the same phase.
        if (u.area == c.fleets[i].area) {
            EXPECT_EQ(u.intercept_mode, -1) << "a fleet left behind stays free, fleet " << i + 1;
            EXPECT_EQ(u.movement_points, u.movement) << "fleet " << i + 1;
        } else {
            EXPECT_EQ(u.intercept_mode, kTarget) << "fleet " << i + 1;
        }
    }
}

// In the first two rows each sea offers 3 heavy ships, 6 in strength: neither reaches 10 alone,
// but the mission gets 6 + 6 = 12. In the third the east holds 6 + (2 x 2 + 2) = 12 and sails
// while the west's 6 stays. With -1 the lower area number goes first, so the west's single heavy
// ship gives 2 although its fleet was placed second. In the row for transports, 4 x 2 + 3 + 3 / 2
// comes to 12, the half being dropped, which just meets the 12 wanted.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatherStrength,
    ::testing::Values(
        GatherCase{"OneSourceMustGiveTheStrengthAlone", Form::one_source, 10, {{kWest, 3, 0, 0}, {kEast, 3, 0, 0}}, 0,
                   {kWest, kEast}},
        GatherCase{"TheMissionAddsTheSourcesUp", Form::mission, 10, {{kWest, 3, 0, 0}, {kEast, 3, 0, 0}}, 12,
                   {kTarget, kTarget}},
        GatherCase{"TheFirstSourceStrongEnoughSailsAlone", Form::one_source, 10,
                   {{kWest, 3, 0, 0}, {kEast, 3, 0, 0}, {kEast, 2, 2, 0}}, 12, {kWest, kTarget, kTarget}},
        GatherCase{"NoAmountSendsTheFirstFleetOfTheLowestSource", Form::one_source, -1,
                   {{kEast, 3, 0, 0}, {kWest, 1, 0, 0}}, 2, {kEast, kTarget}},
        // A transport-only fleet is left without the transport flag, so the
        // first source gives nothing and the next one is tried.
        GatherCase{"NoStrengthWantedTriesTheNextSourceWhenOneSendsNothing", Form::one_source, 0,
                   {{kWest, 0, 0, 4}, {kEast, 3, 0, 0}}, 6, {kWest, kTarget}},
        GatherCase{"NoAmountSendsEveryFleetOnAMission", Form::mission, -1, {{kEast, 3, 0, 0}, {kWest, 1, 0, 0}}, 8,
                   {kTarget, kTarget}},
        GatherCase{"HeavyCountTwiceAndTransportsHalf", Form::one_source, 12, {{kWest, 4, 3, 3}}, 12, {kTarget}},
        GatherCase{"AFleetWithoutARouteStays", Form::one_source, -1, {{kLoneSea, 3, 0, 0}}, 0, {kLoneSea}},
        GatherCase{"AFleetWithoutARouteStaysOnAMission", Form::mission, -1, {{kLoneSea, 3, 0, 0}}, 0, {kLoneSea}}));

// Each fleet is worth 6. The result of 0 shows that the one waiting at the target is not added to
// the one in the east, since together they would make 12 and pass the 10 wanted. The attack flag
// is set so that a sortie mark left over from the failed attempt would be seen.
TEST_F(GatheringFleets, AFleetWaitingAtTheTargetIsReleasedWithItsMovementWhenTheStrengthFallsShort)
{
    COUNTER& waiting = fleet(1, kFrance, kTarget, 3);
    COUNTER& short_of_it = fleet(2, kFrance, kEast, 3);
    // Taken before the call and compared with both fleets afterwards, which works because the same
    // helper made them with the same orders.
    const int orders = waiting.standing_orders;

    EXPECT_EQ(ai_gather_fleets(kFrance, kTarget, 10, 1, 0, 0), 0);

    for (const COUNTER* u : {&waiting, &short_of_it}) {
        EXPECT_EQ(u->intercept_mode, -1);
        EXPECT_EQ(u->movement_points, u->movement);
        EXPECT_EQ(u->standing_orders, orders) << "no sortie mark is left behind";
    }
    EXPECT_EQ(short_of_it.area, kEast);
}

// The French fleet in Brest's blockade box is worth 6 and covers the 4 wanted by itself. The
// result is 6 and not 12, so the second fleet in the Channel was not called on.
TEST_F(GatheringFleets, FleetsAlreadyOffABlockadedTargetPortAreEnoughAtOnce)
{
    fleet(1, kBritain, kBrest, 1, 0, 0, AREALOC_BLOCKADE);
    ainfo[kBrest].portblockade = 1;
    COUNTER& off_the_port = fleet(2, kFrance, kBrest, 3, 0, 0, AREALOC_BLOCKADE);
    COUNTER& at_sea = fleet(3, kFrance, kChannel, 3);

    EXPECT_EQ(ai_gather_fleets(kFrance, kBrest, 4, 1, 0, 0), 6);

    // The fleet is bound to the target and its movement used up although it does not change area;
    // otherwise it could be taken for another task.
    EXPECT_EQ(off_the_port.intercept_mode, kBrest);
    EXPECT_EQ(off_the_port.movement_points, 0);
    EXPECT_EQ(at_sea.area, kChannel);
    EXPECT_EQ(at_sea.intercept_mode, -1);
    EXPECT_EQ(battles[kBrest][0].in_use_flag, 0) << "enough at once: the gathering ends before any battle";
}

// Both fleets are worth 6 and stand in the same box number, but only the one in the sea area
// counts toward the result. The one off the Kentish port is moved out to the Channel without an
// order for the target.
TEST_F(GatheringFleets, AFleetBlockadingASourcePortStandsOffToSeaWhileAtSeaThatBoxIsAFleetBoxLikeTheOthers)
{
    COUNTER& blockader = fleet(1, kFrance, kKent, 3, 0, 0, AREALOC_BLOCKADE);
    COUNTER& at_sea = fleet(2, kFrance, kWest, 3, 0, 0, AREALOC_BLOCKADE);

    EXPECT_EQ(ai_gather_fleets(kFrance, kTarget, -1, 0, 0, 0), 6);

    EXPECT_EQ(blockader.area, kChannel);
    EXPECT_EQ(blockader.intercept_mode, -1);
    EXPECT_EQ(at_sea.area, kTarget);
}

TEST_F(GatheringFleets, ABattleThatCannotBeSetUpLeavesNoPendingMark)
{
    // A fleet Britain lent to Prussia, both at war with France, bars the
    // port: the French fleet is refused entry and no side meets there.
    relate(kFrance, kPrussia, RELATION_WAR);
    fleet(1, kPrussia, kBrest, 2, 0, 0, AREALOC_BLOCKADE).lender = kBritain;
    ainfo[kBrest].portblockade = 1;
    // Three heavy ships are worth 6 against the 4 wanted, so it is not a lack of strength that
    // keeps this fleet in the Channel.
    fleet(2, kFrance, kChannel, 3);

    ai_gather_fleets(kFrance, kBrest, 4, 1, 0, 0);

    EXPECT_EQ(unit_info[2].area, kChannel);
    EXPECT_EQ(battles[kBrest][0].in_use_flag, 0);
    // The pending mark must agree with the battle record: set without a battle in slot 0, it would
    // announce a fight that does not exist.
    EXPECT_EQ(ainfo[kBrest].battle_pending, 0);
}

struct BattleCase {
    const char* name;
    int target;     ///< the open target sea, or Brest's blockaded port
    int attack;     ///< the attack flag
    int wanted;
    int battle_type;  ///< the battle set up there; 0 none
};

void PrintTo(const BattleCase& c, std::ostream* os) { *os << c.name; }

class GatherAndAttack : public GatheringFleets, public ::testing::WithParamInterface<BattleCase> {};

// Runs the same gathering of one French fleet worth 6 against a sea or a blockaded port. When a
// battle opens, its record, the area's pending mark and the fleet's sortie order have to appear
// together; without the attack flag the fleet still sails but none of them may.
TEST_P(GatherAndAttack, TheAttackFlagOpensTheNavalBattleAtTheTarget)
{
    const BattleCase& c = GetParam();
    fleet(1, kFrance, c.target == kBrest ? kChannel : kWest, 3);
    if (c.target == kBrest) {
        // A British fleet blockades the port while a neutral Prussian fleet
        // in it carries British troops.
        fleet(2, kBritain, kBrest, 2, 0, 0, AREALOC_BLOCKADE);
        ainfo[kBrest].portblockade = 1;
        fleet(3, kPrussia, kBrest, 0, 0, 4);
        place(s, 4, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
        // The carrier and the corps must both be on the map before loading. A refused loading ends
        // the test here, since the port would then lack the British troops that the case is about.
        ASSERT_GE(load_unit(3, 4), 0);
    } else {
        fleet(2, kBritain, kTarget, 2);
    }

    EXPECT_EQ(ai_gather_fleets(kFrance, c.target, c.wanted, c.attack, 0, 0), 6);

    EXPECT_EQ(unit_info[1].area, c.target);
    const BATTLE& b = battles[c.target][0];
    if (c.battle_type == 0) {
        EXPECT_EQ(b.in_use_flag, 0);
        // Standing order 3 is the sortie mark, so an ordinary move must not leave it behind.
        EXPECT_NE(unit_info[1].standing_orders, 3);
        return;
    }
    EXPECT_EQ(b.in_use_flag, 1);
    EXPECT_EQ(b.type, c.battle_type);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kBritain);
    EXPECT_EQ(ainfo[c.target].battle_pending, 1);
    EXPECT_EQ(unit_info[1].standing_orders, 3) << "the computer's fleet sorties";
}

INSTANTIATE_TEST_SUITE_P(Cases, GatherAndAttack,
                         ::testing::Values(BattleCase{"AtSeaANavalBattle", kTarget, 1, -1, BATTLE_TYPE_NAVAL},
                                           BattleCase{"AtABlockadedPortAnAttackOnTheBlockade", kBrest, 1, 4,
                                                      BATTLE_TYPE_PORT_ATTACK},
                                           BattleCase{"WithoutTheFlagNoBattle", kTarget, 0, -1, 0}));

// A British fleet, the target asked for and the area it is really sent to.
struct RedirectCase {
    const char* name;
    Form form;
    int fleet_area;
    int target;
    int order_area;  ///< where the fleet is sent; -1 when it stays
};

void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.name; }

class BritishRedirection : public GatheringFleets, public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(BritishRedirection, BritishFleetsAreSentWhereTheirWatersLead)
{
    const RedirectCase& c = GetParam();
    COUNTER& u = fleet(1, kBritain, c.fleet_area, 3);

    const int moved = gather(c.form, kBritain, c.target, -1);

    // An intercept_mode of -1 means no order, the same value the table uses for a fleet that
    // stays, so one comparison serves both outcomes.
    EXPECT_EQ(u.intercept_mode, c.order_area);
    if (c.order_area == -1) {
        EXPECT_LE(moved, 0);
        EXPECT_EQ(u.area, c.fleet_area);
    } else {
        EXPECT_EQ(moved, 6);
        EXPECT_EQ(u.area, c.order_area);
    }
}

// Every row asks for British port 122, yet none ends there: from port 74 the fleet goes to the
// straits' mouth 729, and from waters 92 to the neighbouring sea 80. Both forms must turn the
// target alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, BritishRedirection,
    ::testing::Values(
        RedirectCase{"FromASouthernPortToTheStraits", Form::one_source, kSouthernPort, kBritishPort, kStraitsMouth},
        RedirectCase{"FromASouthernPortToTheStraitsOnAMission", Form::mission, kSouthernPort, kBritishPort,
                     kStraitsMouth},
        RedirectCase{"FromBritishWatersHome", Form::one_source, kBritishWaters, kBritishPort, kHomeWaters},
        RedirectCase{"FromBritishWatersHomeOnAMission", Form::mission, kBritishWaters, kBritishPort, kHomeWaters}));

// The strengths are 6 and 4, and the total of 10 shows that both sail, each to its own redirected
// area. If the first redirection stayed in force, the second fleet would be sent to the wrong sea.
TEST_F(GatheringFleets, OnAMissionARedirectionHoldsOnlyForTheFleetThatMadeIt)
{
    COUNTER& home = fleet(1, kBritain, kBritishWaters, 3);
    COUNTER& south = fleet(2, kBritain, kSouthernPort, 2);

    EXPECT_EQ(ai_gather_fleets_for_mission(kBritain, kBritishPort, -1, 0, 0, 0), 10);

    EXPECT_EQ(home.intercept_mode, kHomeWaters);
    EXPECT_EQ(south.intercept_mode, kStraitsMouth);
}

// Port 74 comes before waters 92, so the southern fleet is looked at first. It offers only 4 of
// the 6 wanted but has already changed the target; the home fleet, worth exactly 6, would have
// been enough for the original one. The result therefore depends on the order of the sources.
TEST_F(GatheringFleets, InTheOneSourceFormARedirectionHoldsForTheRestOfTheCall)
{
    COUNTER& home = fleet(1, kBritain, kBritishWaters, 3);
    COUNTER& south = fleet(2, kBritain, kSouthernPort, 2);

    EXPECT_EQ(ai_gather_fleets(kBritain, kBritishPort, 6, 0, 0, 0), 0)
        << "the southern fleet turned the target to the straits, which the home fleet does not sail for";

    EXPECT_EQ(home.intercept_mode, -1);
    EXPECT_EQ(south.intercept_mode, -1);
}

struct RefusalCase {
    const char* name;
    int nation;
    int target;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class MissionRefusal : public GatheringFleets, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal is -1, distinct from the 0 of a gathering that finds nothing to send. A French and a
// Bavarian fleet both stand one step from the target, so the refusal is not for want of ships.
TEST_P(MissionRefusal, AMissionWithoutATargetOrToAnotherNationsWatersOfAMinorIsRefused)
{
    const RefusalCase& c = GetParam();
    fleet(1, kFrance, kWest, 3);
    fleet(2, kBavaria, kWest, 3);

    EXPECT_EQ(ai_gather_fleets_for_mission(c.nation, c.target, -1, 0, 0, 0), -1);
    EXPECT_EQ(unit_info[1].area, kWest);
    EXPECT_EQ(unit_info[2].area, kWest);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionRefusal,
                         ::testing::Values(RefusalCase{"NoTarget", kFrance, -1}, RefusalCase{"AreaZero", kFrance, 0},
                                           RefusalCase{"AMinorToTheOpenSea", kBavaria, kTarget},
                                           RefusalCase{"AMinorToAnotherNationsPort", kBavaria, kBrest}));

// The test places no Bavarian fleet, so 0 is the most it can expect; what counts is that it is not
// the -1 of a refusal.
TEST_F(GatheringFleets, AMinorMayGatherForItsOwnWaters)
{
    EXPECT_EQ(ai_gather_fleets_for_mission(kBavaria, kMunich, -1, 0, 0, 0), 0);
}

}  // namespace
}  // namespace ardensk
