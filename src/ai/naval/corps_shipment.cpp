/*
 * Ships corps by sea from a base to a destination, for deployment and redeployment alike; the two
 * kinds differ only in their log lines. ai_shipment_fleet finds a fleet that may leave, two tests
 * sort the corps beside it by whether they fit aboard, and ai_ship_corps loads and sails. That
 * last step does not look at blockade, threat or route again, so the fleet should have been
 * approved first.
 */
#include "ai/naval/corps_shipment.h"

#include "ai/answers/transport_fleet.h"
#include "ai/moves/unit_moves.h"
#include "ai/naval/embarkation.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carrier_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/path_search.h"
#include "rules/movement/move_stacks.h"
#include "rules/units/operation_orders.h"

namespace ardensk {

namespace {

// A failed search leaves -1 or -2: neither is a route the fleet can sail.
bool sea_route(int from, int to, int nation)
{
    // The path buffer is shared, so it is emptied and started at the departure area before the
    // search; whatever it held before is lost.
    path_clear();
    path_append(from);
    int length = 0;
    return find_path(from, to, PATH_NAVAL_TO_PORT, nation, -1, length) > 0;
}

bool plain_mobile_corps(int nation, int fleet, int unit)
{
    // The corps must belong to the nation itself; unlike in a raid, corps of nations it controls
    // do not count. The fleet must be a valid unit, since its area is read.
    const COUNTER& u = unit_info[unit];
    return unit_info.used(unit) && u.area == unit_info[fleet].area && u.nation == nation &&
           unit_is_kind(unit, UNIT_KIND_CORPS) && unit_has_special_type(unit, SPECIAL_COSSACK) == 0 &&
           unit_has_special_type(unit, SPECIAL_FREIKORPS) == 0 &&
           unit_has_special_type(unit, SPECIAL_GUERRILLA) == 0 && u.movement != 0;
}

}  // namespace

int ai_shipment_fleet(int nation, int base, int destination)
{
    if (!ainfo.used(base) || !ainfo.used(destination)) return -1;
    const int own = sum_own_field_land_factors(nation, base);
    const int threat = ai_friendly_factors_in_range(nation, base);
    const int fleet = ai_pick_escort_fleet(nation, base, kFleetScoreShips);
    // The fleet is tested for -1 before its record is read below. A base with no land factors of
    // its own has nothing to ship, and one with any threat in range keeps its troops.
    if (fleet == -1 || ainfo[base].portblockade == 1 || own == 0 || threat != 0) return -1;
    // The route is searched for the fleet's own nation, which is passed separately from the nation
    // asking.
    if (!sea_route(base, destination, unit_info[fleet].nation)) return -1;
    return fleet;
}

bool ai_shipment_corps(int nation, int fleet, int unit)
{
    return plain_mobile_corps(nation, fleet, unit) && fleet_carry_capacity(fleet, unit) != -1;
}

bool ai_shipment_corps_but_room(int nation, int fleet, int unit)
{
    // For a plain mobile corps exactly one of the two tests is true; this one picks out those kept
    // ashore by the fleet's capacity alone.
    return plain_mobile_corps(nation, fleet, unit) && fleet_carry_capacity(fleet, unit) == -1;
}

bool ai_ship_corps(AiShipmentKind kind, int nation, int fleet, int destination)
{
    const bool redeploy = kind == AiShipmentKind::redeploy;
    // Loading comes first, so a failure returns before the fleet is given an order, a stack or a
    // move.
    const int loaded = ai_load_transport(fleet);
    if (loaded <= 0) {
        debug_log("Could Not Load Transport (Not Enough Trn Factors?)");
        debug_log(redeploy ? "<REDEPLOY OP CANCELED>" : "<DEPLOY OP CANCELED>");
        return false;
    }
    debug_log(bounded_text("%d Factors Loaded On %s", loaded, get_unit_display_name(fleet)));
    set_unit_operation_area(fleet, destination);
    const COUNTER& f = unit_info[fleet];
    // Read after loading: a fleet with transports takes the other fleets of its box along, one
    // without takes only warship fleets.
    const int fighting_only = area_scan::current_factor(f, FACTOR_TRANSPORTS) > 0 ? 0 : 1;
    // The stack the last move left must not sail along with this fleet.
    clear_move_stack();
    build_move_stack(nation, f.area, f.slot, fighting_only, fleet);
    ai_move_unit(nation, fleet, destination);
    debug_log(bounded_text(redeploy ? "<REDEPLOY FLEET> %s Moved To %s" : "<DEPLOY FLEET> %s Moved To %s", f.name,
                           ainfo[destination].name));
    end_unit_movement(fleet);
    // True means that corps were loaded and the fleet was sent, not that it arrived; the move's
    // outcome is not checked and the fleet's movement ends either way.
    return true;
}

}  // namespace ardensk
