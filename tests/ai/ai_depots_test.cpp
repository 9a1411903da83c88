// The computer's depot review on a straight French road: Paris (30) at one
// end, the fortress city of Metz (37) at the other beside Vienna (50, held
// by Austria, at war with France), with Dresden (60) of neutral Saxony,
// Berlin (70) of Prussia, and an Austrian port (80) French corps have taken
// opposite Toulon (81), France's own port.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/land/depots.h"
#include "model/areas/force_pools.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using Lines = std::vector<std::string>;

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;
constexpr int kPrussia = MAJOR_PRUSSIA;
// The index belongs to this test alone; the corps tests place Saxony at 45. The number matters
// just for matching the record set up below.
constexpr int kSaxony = 41;

constexpr int kParis = 30;
constexpr int kMetz = 37;
constexpr int kVienna = 50;
constexpr int kDresden = 60;
constexpr int kBerlin = 70;
constexpr int kTrieste = 80;
constexpr int kToulon = 81;
constexpr int kStrasbourg = 214;  // where France never tries its depot
constexpr int kMainDepotCity = 244;  // a French depot placed here gets a militia factor

constexpr int kCorpsClass = 0;
constexpr int kDepotClass = 1;
constexpr int kFleetClass = 2;

// Builds one world for the withdrawal and the placement tests. Each test then adds its depots and
// corps, runs one step of the review and reads the result from the unit records and the debug log.
class AiDepots : public ContextTest {
protected:
    void SetUp() override
    {
        for (int n : {kFrance, kAustria, kPrussia}) s.nation(n, nation_name(n), NATION_KIND_MAJOR);
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR).capital_area = kDresden;
        nation_info[kFrance].capital_area = kParis;
        // Austria is the one nation put at war with France here. Saxony and Prussia are left out
        // of it, which the tests for neutral and forced access lands need.
        query_scenario::relate(kFrance, kAustria, RELATION_WAR);
        for (int seat = 0; seat < 10; ++seat) player_info[seat].type = 0;
        s.province(1, "France", kFrance);
        s.province(2, "Austria", kAustria);
        // Eight areas from 30 to 37 are linked in a row, which leaves Metz seven steps from Paris.
        for (int step = 0; step <= kMetz - kParis; ++step) {
            char name[16];
            std::snprintf(name, sizeof name, "Road %d", step);
            s.land_area(kParis + step, name, kFrance, 1);
            if (step > 0) s.connect(kParis + step - 1, kParis + step, 0);
        }
        // Paris and Metz already exist as road areas, so their area names are replaced as well as
        // given a city. The log prints the area name, which would otherwise still read Road 7 for
        // Metz.
        set_text(city(ainfo[kParis], "Paris").name, "Paris");
        set_text(city(ainfo[kMetz], "Metz").name, "Metz");
        city(s.land_area(kVienna, "Vienna", kAustria, 2), "Vienna");
        // Vienna hangs on the road by this one link, so a corps there leans on a depot in Metz.
        s.connect(kMetz, kVienna, 0);
        city(s.land_area(kDresden, "Dresden", kSaxony, 3), "Dresden");
        city(s.land_area(kBerlin, "Berlin", kPrussia, 4), "Berlin");
        s.land_area(kStrasbourg, "Strasbourg", kFrance, 1);
        set_text(city(s.land_area(kMainDepotCity, "Lyon", kFrance, 1), "Lyon").name, "Lyon");
        city(s.land_area(kTrieste, "Trieste", kAustria, 2), "Trieste").port = PORT_SMALL;
        // The helper has just copied Austria in as the city's controller, so the capture by France
        // must be written after it. The land around the city stays Austrian.
        ainfo[kTrieste].city_controller = kFrance;
        city(s.land_area(kToulon, "Toulon", kFrance, 1), "Toulon").port = PORT_MEDIUM;
        // The loop covers the areas that exist by now, so an area added further down would miss
        // its weather zone.
        for (int a : ainfo.used_indices()) ainfo[a].weather_zone = WEATHER_ZONE_3;

        s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kFrance);
        s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, kFrance);
        s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kFrance);
        query_scenario::free_force_pools();

        // France's land moves of a summer turn before the late war.
        phase_defs[2].type = PHASE_BUILDS;
        phase_defs[4].type = PHASE_LAND_MOVE;
        // The phase is an index into phase_defs, so 4 means land moves and 2, used by the last
        // test, means builds.
        game_state.phase = 4;
        game_state.year = 1806;
        // Factors given back by a withdrawn depot are expected in the pool at turn 20, the turn
        // after this one.
        game_state.turn = 19;
        clear_debug_log();
    }

    // Knows the three majors of this test; any index other than France or Austria comes out as
    // Prussia.
    static const char* nation_name(int n)
    {
        return n == kFrance ? "France" : n == kAustria ? "Austria" : "Prussia";
    }

    // Gives an existing area a city. The city's controller is copied from the area at this moment,
    // so a different holder has to be set after the call.
    static AINFO& city(AINFO& a, const char* name)
    {
        set_text(a.city_name, name);
        a.city_size = 2;
        a.city_controller = a.controller;
        return a;
    }

    // Depots are named "Fr <number> Depot" and shown as "<number> Depot".
    static std::string depot_name(int id) { return "Fr " + std::to_string(id) + " Depot"; }

    // The depot starts where it stands, so it counts as not having moved this turn.
    COUNTER& depot(int id, int area)
    {
        COUNTER& d = s.unit(id, depot_name(id).c_str(), kFrance, kDepotClass, area, AREALOC_FIELD_FIRST);
        d.start_area = area;
        return d;
    }

    // A depot off the map that is ready to be placed. Area and box both say force pool, and the
    // tests look for the same area value after a withdrawal.
    COUNTER& waiting_depot(int id)
    {
        COUNTER& d = s.unit_off_map(id, depot_name(id).c_str(), kFrance, kDepotClass, LOCATION_FORCE_POOL);
        d.slot = LOCATION_FORCE_POOL;
        return d;
    }

    COUNTER& corps(int id, int area)
    {
        COUNTER& c = s.unit(id, "Corps", kFrance, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_unit_factors(c, {{FACTOR_INFANTRY, 4}});
        c.movement = c.movement_points = 4;
        c.start_area = area;
        // The path begins in the area where the corps stands, which together with the start area
        // marks a corps that has not moved yet.
        c.move_path[0] = area;
        return c;
    }

    ScenarioBuilder s;
};

// Depots are looked at by number, so 101 goes as the duplicate. Depot 102 is then alone in Metz
// and stays because the corps in Vienna leans on it, which is why there is a single log line.
TEST_F(AiDepots, TheFirstOfTwoDepotsInAnAreaIsWithdrawnAndTheOtherStays)
{
    depot(101, kMetz);
    depot(102, kMetz);
    corps(1, kVienna);
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[102].area, kMetz);
    EXPECT_EQ(debug_log_lines(), Lines{"<DELDEPOT> 101 Depot REDUNDANT"});
}

// The depot is taken away on trial, the corps in Vienna would lose its supply, and the depot is
// put back. A trial that fails leaves no trace in the log.
TEST_F(AiDepots, ADepotWhoseRemovalWouldLeaveACorpsUnsuppliedGoesBackAfterItsTrial)
{
    depot(101, kMetz);
    corps(1, kVienna);
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, kMetz);
    EXPECT_TRUE(debug_log_lines().empty());
}

// The same depot as in the test above but without the corps. This log line gives the unit number
// and the area, whereas a duplicate is logged by its display name and a reason.
TEST_F(AiDepots, ADepotNothingLeansOnIsWithdrawnAfterItsTrial)
{
    depot(101, kMetz);
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(debug_log_lines(), Lines{"<DELDEPOT> (UNIT)101 (AREA)Metz"});
}

// No corps leans on this depot either, so its staying comes from the area and not from the supply
// trial.
TEST_F(AiDepots, FranceNeverTriesItsDepotInAKeyArea)
{
    depot(101, kStrasbourg);
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, kStrasbourg);
    EXPECT_TRUE(debug_log_lines().empty());
}

TEST_F(AiDepots, ADepotOutOfChainInANeutralMinorIsWithdrawn)
{
    // The supply state must be cleared after the depot is made, as this is what puts it out of the
    // chain.
    depot(101, kDresden).supply_state = 0;
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    // The check stops the test before the first line of an empty log is read. Later lines are left
    // open on purpose of the comparison, which covers the first one alone.
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines()[0], "<DELDEPOT> 101 Depot FROM NEUTRAL MINOR Saxony");
}

TEST_F(AiDepots, ADepotInLandsEnteredByForcedAccessIsWithdrawnAndItsFactorsGoBackToThePool)
{
    nation_info[kFrance].access[kPrussia] = 2;
    COUNTER& d = depot(101, kBerlin);
    set_unit_factors(d, {{FACTOR_INFANTRY, 2}, {FACTOR_MILITIA, 1}});
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines()[0], "<DELDEPOT> 101 Depot FROM FORCED ACCESS NATION Prussia");
    // The two infantry and the one militia come back separately by type, in the turn after the
    // current turn 19.
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 20, FACTOR_INFANTRY), 2);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 20, FACTOR_MILITIA), 1);
    // The depot itself must be emptied, or the same factors would exist both in it and in the
    // pool.
    EXPECT_EQ(d.factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
}

// With no French corps in Vienna the war with Austria is reason enough, and the log names the
// nation instead of the area.
TEST_F(AiDepots, ADepotInTheLandsOfAnEnemyMajorWithoutOwnForcesThereIsWithdrawn)
{
    depot(101, kVienna);
    ai_withdraw_depots(kFrance);
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL);
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines()[0], "<DELDEPOT> 101 Depot FROM Austria");
}

// No depot is on the map, and the two corps stand at the far end of the road from Paris, so the
// one waiting depot goes to their area.
TEST_F(AiDepots, CorpsGatheringBeyondTheReachOfAnyDepotGetOneFromThePool)
{
    corps(1, kMetz);
    corps(2, kMetz);
    waiting_depot(104);
    ai_place_depots(kFrance);
    EXPECT_EQ(unit_info[104].area, kMetz);
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_EQ(debug_log_lines()[0], "<PLACEDEPOT> (UNIT)104 (AREA)Metz");
}

// Two gatherings and two depots: Metz has the lower area number and receives 104, and 105 follows
// to the second city. Comparing the two shows that the militia factor comes from the city and not
// from the placement.
TEST_F(AiDepots, ADepotPlacedAtAMainDepotCityOfFranceHoldsAMilitiaFactor)
{
    for (int id : {1, 2}) corps(id, kMetz);
    for (int id : {3, 4}) corps(id, kMainDepotCity);
    waiting_depot(104);
    waiting_depot(105);
    ai_place_depots(kFrance);
    // Where the depots ended up is settled first, because the militia counts mean nothing if they
    // stand elsewhere.
    ASSERT_EQ(unit_info[104].area, kMetz);
    ASSERT_EQ(unit_info[105].area, kMainDepotCity);
    EXPECT_EQ(unit_info[104].factors[FACTOR_MILITIA][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[105].factors[FACTOR_MILITIA][COUNTER::factor_current], 1);
}

// The second gathering would earn a depot as in the test above, but the pool is empty after the
// first. The single log line shows that the same depot is not placed twice.
TEST_F(AiDepots, ThePlacementStopsWhenNoDepotIsLeftToPlace)
{
    for (int id : {1, 2}) corps(id, kMetz);
    for (int id : {3, 4}) corps(id, kMainDepotCity);
    waiting_depot(104);
    ai_place_depots(kFrance);
    EXPECT_EQ(unit_info[104].area, kMetz);
    EXPECT_EQ(debug_log_lines(), Lines{"<PLACEDEPOT> (UNIT)104 (AREA)Metz"});
}

// France's fleet and an old depot lie in Toulon; a corps of France that has
// not moved yet holds Trieste.
class AiForwardDepots : public AiDepots {
protected:
    void SetUp() override
    {
        // The base must run first, as the classes, areas and nations used below come from it.
        AiDepots::SetUp();
        s.unit(90, "Fleet", kFrance, kFleetClass, kToulon, AREALOC_PORT);
        depot(91, kToulon);
        corps(1, kTrieste);
        waiting_depot(104);
    }
};

// The number of depots placed is both returned and stored for the nation, so the two have to
// agree.
TEST_F(AiForwardDepots, ACapturedPortGetsADepotInALandMovePhase)
{
    EXPECT_EQ(ai_place_forward_depots(kFrance), 1);
    EXPECT_EQ(unit_info[104].area, kTrieste);
    EXPECT_EQ(game_context.computer_play.forward_depot_counts[kFrance], 1);
}

TEST_F(AiForwardDepots, OutsideALandMovePhaseNothingIsPlacedAndNoneIsStored)
{
    game_state.phase = 2;
    // A leftover count of 3 is stored beforehand, so that the -1 read at the end can only have
    // been written by this call.
    game_context.computer_play.forward_depot_counts[kFrance] = 3;
    EXPECT_EQ(ai_place_forward_depots(kFrance), -1);
    EXPECT_EQ(unit_info[104].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(game_context.computer_play.forward_depot_counts[kFrance], -1);
}

}  // namespace
}  // namespace ardensk
