// The computer's muster of corps for a redeployment and the walk of its
// orders, on the road of areas from Paris to Berlin: how many factors a seat
// musters, which corps it leaves where they are, how far each is ordered.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ai/moves/army_muster.h"
#include "ai/moves/unit_orders.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/road_fixture.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

using namespace road_fixture;

// The goal is passed to ai_assign_army, is stored in the order_kind of a chosen corps and appears
// as the number at the head of the log line, "16. REDEPLOY.".
constexpr int kGoal = 16;

// Neighbouring areas of the road lie 120 apart: 301 is 120 from Paris and 307 is 360 from Berlin.
// Tests place corps by area number, let ai_assign_army choose and order them, and read the result
// from three fields of the unit: intercept_mode for the destination, order_target for its nation
// and order_kind for the goal.
class AiArmyMuster : public ContextTest {
protected:
    void SetUp() override
    {
        build_road(s, PLAYER_TYPE_HARD_AI);
        // Prussia needs a computer level because it musters too in the march cases, and a human
        // seat musters nothing. The hard level covers the whole need, so a corps of 6 against a
        // need of 6 is enough.
        player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_HARD_AI;
        std::snprintf(ainfo[kBerlin].name, sizeof ainfo[kBerlin].name, "Berlin");
    }

    // The unit comes back by reference, so a test can change its movement, lender or orders after
    // it is placed and before the muster reads it.
    COUNTER& corps(int id, int nation, int area, int infantry, int box = AREALOC_FIELD_FIRST)
    {
        return road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}}, box);
    }

    ScenarioBuilder s;
};

struct ShareCase {
    const char* seat;
    int type;
    bool lent_to_the_computer;
    int mustered;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.seat; }

class MusterShare : public AiArmyMuster, public ::testing::WithParamInterface<ShareCase> {};

// Corps of 4, 4, 1 and 1 factors, nearest first, against a need of 10:
// each level stops as soon as its share is reached.
TEST_P(MusterShare, TheSeatsLevelDecidesTheShareOfTheNeedThatIsMustered)
{
    const ShareCase& c = GetParam();
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(c.type);
    // The loan leaves the player type at human; the last case shows that a lent seat then musters
    // the full 10, like the hard level.
    if (c.lent_to_the_computer) game_context.combat.seat_on_loan = MAJOR_FRANCE;
    corps(1, MAJOR_FRANCE, 306, 4);
    corps(2, MAJOR_FRANCE, 305, 4);
    corps(3, MAJOR_FRANCE, 304, 1);
    corps(4, MAJOR_FRANCE, 303, 1);
    EXPECT_EQ(ai_assign_army(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, 10, kGoal), c.mustered);
    // Corps 1 at 306 is the nearest to Berlin, so it carries an order whenever anything at all was
    // mustered.
    EXPECT_EQ(unit_info[1].intercept_mode != -1, c.mustered > 0);
    game_context.combat.seat_on_loan = -1;
}

// The corps add up to 4, 8, 9 and 10. Easy is content at 8 and leaves both small corps alone,
// medium goes on to 9, and hard needs all four.
INSTANTIATE_TEST_SUITE_P(Levels, MusterShare,
                         ::testing::Values(ShareCase{"Human", PLAYER_TYPE_HUMAN, false, 0},
                                           ShareCase{"Email Client", PLAYER_TYPE_EMAIL_CLIENT, false, 0},
                                           ShareCase{"Easy", PLAYER_TYPE_EASY_AI, false, 8},
                                           ShareCase{"Medium", PLAYER_TYPE_MED_AI, false, 9},
                                           ShareCase{"Hard", PLAYER_TYPE_HARD_AI, false, 10},
                                           ShareCase{"Human lent to the computer", PLAYER_TYPE_HUMAN, true, 10}));

// Twenty corps without movement points: each attempt takes one, writes the
// goal on it and gives it no order; the fifteenth attempt is the last.
TEST_F(AiArmyMuster, FifteenRejectedCorpsEndTheMusterAndKeepTheGoal)
{
    // Together the twenty corps hold 40 factors, far above the need of 10, so it is the count of
    // attempts and not a met need that ends the muster.
    for (int id = 1; id <= 20; ++id) corps(id, MAJOR_FRANCE, 303, 2).movement_points = 0;
    EXPECT_EQ(ai_assign_army(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, 10, kGoal), 0);
    int with_goal = 0;
    for (int id = 1; id <= 20; ++id) {
        // The goal is written before the march is tried, which is why a corps that cannot move
        // keeps it while its destination stays -1. Corps refused for their distance or by a
        // scenario rule, in the tests below, do not even get the goal.
        with_goal += unit_info[id].order_kind == kGoal ? 1 : 0;
        EXPECT_EQ(unit_info[id].intercept_mode, -1) << id;
    }
    EXPECT_EQ(with_goal, 15);
    EXPECT_EQ(unit_info[1].order_kind, kGoal) << "the nearest came first";
    EXPECT_EQ(unit_info[20].order_kind, -1);
}

TEST_F(AiArmyMuster, TheSameCorpsIsNeverOfferedTwiceInOneMuster)
{
    corps(1, MAJOR_FRANCE, 303, 2);
    corps(2, MAJOR_FRANCE, 303, 2);
    corps(3, MAJOR_FRANCE, 301, 2);
    corps(4, MAJOR_FRANCE, 304, 2).order_kind = 5;
    unit_info[4].intercept_mode = 305;  // already ordered: not free
    // One list serves all four calls. ai_nearest_corps itself records whom it offered there, and a
    // new list for each call would bring corps 1 back every time. Corps 3 comes last because 301
    // is further from Berlin than 303.
    AiOfferedList offered;
    EXPECT_EQ(ai_nearest_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, offered), 1) << "the lowest number on a tie";
    EXPECT_EQ(ai_nearest_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, offered), 2);
    EXPECT_EQ(ai_nearest_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, offered), 3);
    EXPECT_EQ(ai_nearest_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, offered), -1);
}

struct OfferCase {
    const char* what;
    // A lambda without captures converts to this plain function pointer. It receives the corps,
    // but may also change the area the corps stands in or a relation between nations.
    void (*change)(COUNTER& u);
    bool offered;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.what; }

class CorpsOffered : public AiArmyMuster, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(CorpsOffered, OnlyAFreeCorpsThatMayLeaveWhereItStandsIsOffered)
{
    const OfferCase& c = GetParam();
    c.change(corps(1, MAJOR_FRANCE, 303, 4));
    AiOfferedList offered;
    EXPECT_EQ(ai_nearest_corps(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, offered), c.offered ? 1 : -1);
}

// The cases about where the corps stands change the nation of its area and leave the corps French
// at 303, so the refusal depends on whose land it is and not on the distance or the owner of the
// corps.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorpsOffered,
    ::testing::Values(OfferCase{"a free corps", [](COUNTER&) {}, true},
                      OfferCase{"a fleet", [](COUNTER& u) { u.class_index = kFleetClass; }, false},
                      OfferCase{"a corps with an order", [](COUNTER& u) { u.intercept_mode = 305; }, false},
                      OfferCase{"lent by a nation at peace with the target", [](COUNTER& u) { u.lender = MAJOR_AUSTRIA; },
                                false},
                      OfferCase{"lent by a nation at war with the target",
                                [](COUNTER& u) {
                                    u.lender = MAJOR_AUSTRIA;
                                    // Only the lender's own entry towards Prussia is set to war,
                                    // and that alone turns the refusal of the case above into an
                                    // offer. France's relation is not what decides for a lent
                                    // corps.
                                    nation_info[MAJOR_AUSTRIA].relation[MAJOR_PRUSSIA] = RELATION_WAR;
                                },
                                true},
                      OfferCase{"standing in Britain", [](COUNTER& u) { ainfo[u.area].nation = MAJOR_GREAT_BRITAIN; }, false},
                      OfferCase{"standing in a land only Russia marches from", [](COUNTER& u) { ainfo[u.area].nation = 34; },
                                false},
                      OfferCase{"standing in a garrisoned minor", [](COUNTER& u) { ainfo[u.area].nation = kBavaria; },
                                false}));

struct NearCase {
    const char* what;
    int target_nation;
    int target;
    int from;
    bool ordered;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.what; }

class NearTarget : public AiArmyMuster, public ::testing::WithParamInterface<NearCase> {};

TEST_P(NearTarget, ACorpsCloseToItsTargetStaysWhereItIs)
{
    const NearCase& c = GetParam();
    corps(1, MAJOR_FRANCE, c.from, 6);
    // The corps of 6 covers the whole need, so the result is above zero exactly when this one
    // corps was accepted.
    EXPECT_EQ(ai_assign_army(MAJOR_FRANCE, c.target_nation, c.target, 6, kGoal) > 0, c.ordered);
    EXPECT_EQ(unit_info[1].intercept_mode != -1, c.ordered);
    EXPECT_EQ(unit_info[1].order_kind, c.ordered ? kGoal : -1) << "refused before its goal is written";
}

// Each limit is enclosed by neighbouring areas one step of 120 apart. Against an enemy target a
// corps marches from 480 and stays at 360; towards a target of its own nation it marches from 240
// and stays at 120.
INSTANTIATE_TEST_SUITE_P(Distances, NearTarget,
                         ::testing::Values(NearCase{"enemy target 480 away", MAJOR_PRUSSIA, kBerlin, 306, true},
                                           NearCase{"enemy target 360 away", MAJOR_PRUSSIA, kBerlin, 307, false},
                                           NearCase{"own target 240 away", MAJOR_FRANCE, kParis, 302, true},
                                           NearCase{"own target 120 away", MAJOR_FRANCE, kParis, 301, false}));

struct HeldCase {
    const char* what;
    void (*change)(COUNTER& u);
    int target_nation;
    int target;
    // The goal varies here because the rule for the own capital depends on it: from 306, 720 from
    // Paris, goal 2 is refused and goal 16 is ordered.
    int goal;
    bool ordered;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class CorpsHeldBack : public AiArmyMuster, public ::testing::WithParamInterface<HeldCase> {};

// A corps at 306, 720 from Paris and 480 from Berlin.
TEST_P(CorpsHeldBack, TheScenarioKeepsSomeCorpsWhereTheyStandBeforeTheirGoalIsWritten)
{
    const HeldCase& c = GetParam();
    c.change(corps(1, MAJOR_FRANCE, 306, 6));
    EXPECT_EQ(ai_assign_army(MAJOR_FRANCE, c.target_nation, c.target, 6, c.goal) > 0, c.ordered);
    // A corps held back still shows -1, so the refusal comes before the goal is written, unlike
    // that of a corps without movement points.
    EXPECT_EQ(unit_info[1].order_kind, c.ordered ? c.goal : -1);
}

// The plain corps is the reference: the same place, target and goal with nothing changed gives an
// order. The guard case matches it, so guard factors alone do not hold a corps back from a march
// on Prussia.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorpsHeldBack,
    ::testing::Values(
        HeldCase{"a plain corps", [](COUNTER&) {}, MAJOR_PRUSSIA, kBerlin, kGoal, true},
        HeldCase{"in a minor France campaigns in", [](COUNTER& u) { ainfo[u.area].nation = 33; }, MAJOR_PRUSSIA, kBerlin,
                 kGoal, false},
        HeldCase{"guard against Prussia", [](COUNTER& u) { set_factor(u, FACTOR_GUARD, 2, 2); }, MAJOR_PRUSSIA, kBerlin,
                 kGoal, true},
        HeldCase{"artillery standing in Russia",
                 [](COUNTER& u) {
                     set_factor(u, FACTOR_ARTILLERY, 2, 2);
                     ainfo[u.area].nation = MAJOR_RUSSIA;
                 },
                 MAJOR_PRUSSIA, kBerlin, kGoal, false},
        HeldCase{"the own capital's defence from afar", [](COUNTER&) {}, MAJOR_FRANCE, kParis, 2, false},
        HeldCase{"the own capital from afar for another goal", [](COUNTER&) {}, MAJOR_FRANCE, kParis, kGoal, true}));

struct MarchCase {
    const char* what;
    int nation;
    int from;
    int target_nation;
    int target;
    bool winter;
    int mountains;  ///< an area of Mountains on the road, -1 none
    // This is where the order of a single turn ends, an area on the way and not the final target.
    int destination;
};

void PrintTo(const MarchCase& c, std::ostream* os) { *os << c.what; }

class MarchLength : public AiArmyMuster, public ::testing::WithParamInterface<MarchCase> {};

// A step costs 1, one more into Mountains and one more in a winter of
// winter movement; France plans 4 points and four steps, the others 3.
TEST_P(MarchLength, TheOrderGoesAsFarAsTheTurnsStepsAllow)
{
    const MarchCase& c = GetParam();
    // The option is on in every case, so the summer rows also show that it costs nothing outside
    // winter.
    s.option(0, "Winter Land Movement", true);
    if (c.winter) game_state.month = 0;
    if (c.mountains != -1) ainfo[c.mountains].terrain = TERRAIN_MOUNTAINS;
    corps(1, c.nation, c.from, 6);
    // The test stops here if the corps was refused, since the checks of its destination would then
    // say nothing about the length of the march.
    ASSERT_GT(ai_assign_army(c.nation, c.target_nation, c.target, 6, kGoal), 0);
    EXPECT_EQ(unit_info[1].intercept_mode, c.destination);
    // The nation stored is that of the area reached this turn, not that of the final target.
    EXPECT_EQ(unit_info[1].order_target, ainfo[c.destination].nation);
}

// France in summer takes four steps of 1 from 301 to 305, and Prussia three from 308 to 305. In
// winter a step costs 2: France's 4 points reach 303, while Prussia has 1 left after 307 and
// stops. A winter step into Mountains costs 3, which leaves France 1 point at 302 and Prussia none
// at 307.
INSTANTIATE_TEST_SUITE_P(
    Steps, MarchLength,
    ::testing::Values(MarchCase{"France in summer", MAJOR_FRANCE, 301, MAJOR_PRUSSIA, kBerlin, false, -1, 305},
                      MarchCase{"Prussia in summer", MAJOR_PRUSSIA, 308, MAJOR_FRANCE, kParis, false, -1, 305},
                      MarchCase{"France in winter", MAJOR_FRANCE, 301, MAJOR_PRUSSIA, kBerlin, true, -1, 303},
                      MarchCase{"Prussia in winter", MAJOR_PRUSSIA, 308, MAJOR_FRANCE, kParis, true, -1, 307},
                      MarchCase{"France in winter into Mountains", MAJOR_FRANCE, 301, MAJOR_PRUSSIA, kBerlin, true, 302, 302},
                      MarchCase{"Prussia in winter into Mountains", MAJOR_PRUSSIA, 308, MAJOR_FRANCE, kParis, true, 307, 307}));

TEST_F(AiArmyMuster, AnOrderedCorpsIsLoggedAndStepsOutOfTheCity)
{
    corps(1, MAJOR_FRANCE, 303, 6, AREALOC_CITY_FIRST);
    ASSERT_EQ(ai_assign_army(MAJOR_FRANCE, MAJOR_PRUSSIA, kBerlin, 6, kGoal), 6);
    // The corps began in a city slot; the order moves it to the field of the same area before any
    // marching is done.
    EXPECT_EQ(unit_info[1].slot, AREALOC_FIELD_FIRST);
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines().back(),
              std::string("16. REDEPLOY. ") + get_unit_display_name(1) + " Is Assigned To Berlin [Prussia]");
}

struct PhaseCase {
    const char* phase;
    int type;
    bool corps_moves;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.phase; }

class OrdersInPhase : public AiArmyMuster, public ::testing::WithParamInterface<PhaseCase> {};

// A corps ordered to 302 and a fleet given an order in a sea off the road.
TEST_P(OrdersInPhase, LandUnitsWalkTheirOrdersOnlyInLandPhasesAndFleetsOnlyInNavalOnes)
{
    const PhaseCase& c = GetParam();
    game_state.phase = 0;
    // The first entry of the phase table is given the type under test, so the case does not depend
    // on which phases the table holds.
    phase_defs[0].type = static_cast<std::int8_t>(c.type);
    s.sea_area(330, "Sea");
    s.sea_area(331, "Sea").weather_zone = 3;
    ainfo[330].weather_zone = 3;
    s.connect(330, 331, 0);
    COUNTER& ship = s.unit(2, "Fleet", MAJOR_FRANCE, kFleetClass, 330, 7);
    set_factor(ship, FACTOR_HEAVY_SHIPS, 4, 4);
    ship.naval_flag = 1;
    ship.movement = ship.movement_points = 6;
    ship.intercept_mode = 331;
    COUNTER& u = corps(1, MAJOR_FRANCE, kParis, 6);
    // The order is written by hand, with the same three fields the muster fills in, so the walk is
    // tested apart from the choice of corps.
    u.intercept_mode = 302;
    u.order_target = MAJOR_FRANCE;
    u.order_kind = kGoal;
    ai_execute_unit_orders(MAJOR_FRANCE);
    // Area 302 lies two steps from Paris, so a single call must walk the whole order and not just
    // its first step.
    EXPECT_EQ(unit_info[1].area, c.corps_moves ? 302 : kParis);
    if (c.corps_moves) {
        EXPECT_EQ(unit_info[2].area, 330) << "the fleet waits for a naval phase";
    }
    // The fleet's arrival is checked for the naval move alone; the naval combat case states only
    // that the corps stays in Paris.
    if (c.type == PHASE_NAVAL_MOVE) {
        EXPECT_EQ(unit_info[2].area, 331);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, OrdersInPhase,
                         ::testing::Values(PhaseCase{"land move", PHASE_LAND_MOVE, true},
                                           PhaseCase{"land combat", PHASE_LAND_COMBAT, true},
                                           PhaseCase{"naval move", PHASE_NAVAL_MOVE, false},
                                           PhaseCase{"naval combat", PHASE_NAVAL_COMBAT, false}));

}  // namespace
}  // namespace ardensk
