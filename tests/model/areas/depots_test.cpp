// Depots placed, refused, found and carried on the small query map, with
// the stricter "DEV" placement rules beside the "FULL" ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/areas/area_depots.h"
#include "model/areas/depot_queries.h"
#include "model/queries/carried_depots.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/areas/depot_placement.h"
#include "rules/areas/supplying_depots.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Tests put depots on the map through place, or leave them waiting off it through waiting_depot.
// Placing a depot draws on the waiting ones.
class Depots : public ContextTest {
protected:
    void SetUp() override { build(s); }

    // The location is an off-map code such as LOCATION_UNPLACED, LOCATION_FORCE_POOL or
    // LOCATION_ABOARD. The record comes back by reference so that a test can go on to fill in the
    // carrier.
    COUNTER& waiting_depot(int id, int nation, int location)
    {
        return s.unit_off_map(id, "Depot", nation, kDepotClass, location);
    }

    ScenarioBuilder s;
};

TEST_F(Depots, PlacedWhereTheRulesAllow)
{
    waiting_depot(50, kFrance, LOCATION_UNPLACED);
    waiting_depot(51, kFrance, LOCATION_FORCE_POOL);
    waiting_depot(52, kBritain, LOCATION_UNPLACED);
    place(s, 53, kFrance, kDepotClass, kParis, 0);  // Lorraine is supplied from the depot in Paris
    // Depots count both when unplaced and when in the force pool, here 50 and 51. Depot 53 on the
    // map and Britain's 52 do not.
    EXPECT_EQ(count_unplaced_depots(kFrance), 2);
    // A result of -1 means placed and 1 means refused, so it must not be read as a truth value.
    // The last argument turns on the stricter rules.
    EXPECT_EQ(place_depot_as(kFrance, kLorraine, -1, false), -1) << "on the nation's own soil";
    EXPECT_EQ(unit_info[50].area, kLorraine);
    EXPECT_EQ(unit_info[50].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(count_unplaced_depots(kFrance), 1);
    EXPECT_EQ(place_depot_as(kFrance, kLorraine, -1, false), 1) << "a depot stands there already";
    EXPECT_EQ(place_depot_as(kBritain, kLorraine, -1, false), 1) << "not in supply there";
    // Taken after the successful placement, so that only the refused call is measured. That call
    // must leave no change without its mark.
    const ContextSnapshot snapshot;
    EXPECT_EQ(place_depot_as(kFrance, kChannel, -1, false), 1) << "a sea area with no fleet to carry it";
    EXPECT_EQ(unit_info[51].area, LOCATION_FORCE_POOL) << "the depot stays where it was";
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(Depots, TheEleventhDepotIsRefusedForWantOfOne)
{
    // Ids 50 to 59 put ten depots on the map and leave none waiting. This refusal has its own
    // code, apart from the 1 given when the area does not qualify.
    for (int id = 50; id < 60; ++id) place(s, id, kFrance, kDepotClass, kParis, 0);
    EXPECT_EQ(count_unplaced_depots(kFrance), 0);
    EXPECT_EQ(place_depot_as(kFrance, kLorraine, -1, false), kErrorNoDepotToPlace);
}

TEST_F(Depots, ADevBuildRefusesACityWithAnEnemyInTheField)
{
    // An enemy leader: hostile in the field, but no corps that would cut
    // Paris off from supply.
    place(s, 40, kBritain, kLeaderClass, kParis, 2);
    waiting_depot(50, kFrance, LOCATION_UNPLACED);
    // The strict call comes first because the other one uses up the only waiting depot.
    EXPECT_EQ(place_depot_as(kFrance, kParis, -1, true), 1);
    EXPECT_EQ(unit_info[50].area, LOCATION_UNPLACED);
    EXPECT_EQ(place_depot_as(kFrance, kParis, -1, false), -1);
    EXPECT_EQ(unit_info[50].area, kParis);
}

TEST_F(Depots, FoundStandingAndCarried)
{
    place(s, 50, kFrance, kDepotClass, kParis, 0);
    place(s, 51, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 2}});
    place(s, 52, kFrance, kDepotClass, kLorraine, 0);
    COUNTER& fleet = place(s, 53, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_TRANSPORTS, 2}});
    COUNTER& carried = waiting_depot(54, kFrance, LOCATION_ABOARD);
    // A carried depot is tied to its fleet from both sides: carrier and slot name the fleet, and a
    // cargo entry names the depot. Entry 1 is used, so a lookup that read entry 0 alone would miss
    // it.
    carried.carrier = 53;
    carried.slot = 53;
    fleet.cargo[1] = 54;
    // The result tells what was found: 1 for a depot with a garrison in the area, 2 for a depot
    // alone, -1 for no depot.
    struct Case {
        const char* what;
        int area;
        int excluded;
        int result;
        int garrison;
        int depot;
    };
    const Case cases[] = {
        {"a depot beside a garrison", kParis, -1, 1, 51, 50},
        {"a depot alone", kLorraine, -1, 2, -1, 52},
        {"the only depot excluded", kLorraine, 52, -1, -1, -1},
        {"no depot in the area", kBrest, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // 7 is neither an expected id nor -1, so the checks show that a miss writes -1 to both
        // outputs.
        int garrison = 7;
        int depot = 7;
        EXPECT_EQ(find_depot_at(kFrance, c.excluded, c.area, garrison, depot), c.result) << c.what;
        EXPECT_EQ(garrison, c.garrison) << c.what;
        EXPECT_EQ(depot, c.depot) << c.what;
    }
    EXPECT_EQ(get_carried_depot(53), 54);
    const ContextSnapshot snapshot;
    // Unloading sends the depot to the force pool, not into the port where the fleet lies. Cargo
    // entry, area, slot and carrier have to change together, and each change needs its mark.
    EXPECT_EQ(unload_depot_from_fleet(53), 54);
    EXPECT_EQ(fleet.cargo[1], -1);
    EXPECT_EQ(carried.area, LOCATION_FORCE_POOL);
    EXPECT_EQ(carried.slot, LOCATION_FORCE_POOL) << "the box is -5, not -1";
    EXPECT_EQ(carried.carrier, -1);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    EXPECT_EQ(unload_depot_from_fleet(53), -1) << "nothing more aboard";
    EXPECT_EQ(get_carried_depot(550), -1);
}

TEST_F(Depots, AnEnemyDepotIsTakenUnlessItsBoxIsDefended)
{
    place(s, 50, kBritain, kDepotClass, kKent, 0);
    place(s, 51, kBritain, kCorpsClass, kKent, 2, {{FACTOR_INFANTRY, 3}});
    EXPECT_EQ(find_unprotected_enemy_depot(kFrance, kKent), 50) << "the corps stands in another box";
    EXPECT_EQ(find_unprotected_enemy_depot(kPrussia, kKent), -1) << "Prussia is not at war with Britain";
    // Defence is judged box by box: 1 cavalry factor in box 0 protects the depot, while the 3
    // infantry in box 2 did not.
    place(s, 52, kBritain, kCorpsClass, kKent, 0, {{FACTOR_CAVALRY, 1}});
    EXPECT_EQ(find_unprotected_enemy_depot(kFrance, kKent), -1) << "a corps with factors in its box";
}

// The result is an area and not a unit: kParis, not depot 50. The depot serves its own area and a
// neighbour, but not Munich two steps away.
TEST_F(Depots, TheSupplyingDepotIsAShortLandRouteAway)
{
    place(s, 50, kFrance, kDepotClass, kParis, 0);
    struct Case {
        const char* what;
        int area;
        int expected;
    };
    const Case cases[] = {
        {"the depot's own area", kParis, kParis},
        {"a neighbour", kLorraine, kParis},
        {"two steps away", kMunich, -1},
        {"a sea area", kChannel, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(find_supplying_depot_area(kFrance, c.area), c.expected) << c.what;
    unit_info[50].start_area = LOCATION_FORCE_POOL;
    // game_state.phase selects the entry of phase_defs, so entry 1 is made a land move before
    // phase 1 becomes current. A depot whose start_area is the force pool then fails to supply
    // even its own area.
    phase_defs[1].type = PHASE_LAND_MOVE;
    game_state.phase = 1;
    EXPECT_EQ(find_supplying_depot_area(kFrance, kParis), -1) << "bought this turn, out of the setup";
}

}  // namespace
}  // namespace ardensk
