#include "ai/naval/amphibious_sailing.h"

#include "ai/moves/unit_moves.h"
#include "ai/naval/embarkation.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

constexpr int kPool = -5;          ///< area and box of the force pool, the way off the map
constexpr int kLandingSeaBox = 4;  ///< the box of a sea area a transport is placed in

bool stands_in(int fleet, int area) { return unit_info.used(fleet) && unit_info[fleet].area == area; }

// Puts a fleet that did not get to the sea area there by hand.
void place_in(int fleet, int sea)
{
    if (!unit_info.used(fleet) || stands_in(fleet, sea)) return;
    move_unit(fleet, kPool, kPool);
    move_unit(fleet, sea, kLandingSeaBox);
}

}  // namespace

int ai_load_for_landing(int fleet, int order_area, const char* failure_line, const char* cancel_line)
{
    const int loaded = ai_load_transport(fleet);
    if (loaded <= 0) {
        debug_log(failure_line);
        debug_log(cancel_line);
        return loaded;
    }
    debug_log(bounded_text("%d Factors Loaded On %s", loaded, get_unit_display_name(fleet)));
    unit_info[fleet].intercept_mode = order_area;
    return loaded;
}

// Compared doubled so that one and a half times the need stays exact.
bool ai_wants_second_transport(int needed, int loaded) { return 3 * needed > 2 * loaded; }

void ai_form_fleet_stack(int nation, int fleet)
{
    const COUNTER& f = unit_info[fleet];
    const int transports = f.factors[FACTOR_TRANSPORTS][COUNTER::factor_current];
    build_move_stack(nation, f.area, f.slot, transports > 0 ? 0 : 1, fleet);
}

void ai_sail_transports(int nation, int fleet, int second_fleet, int sea, int landing_area)
{
    ai_form_fleet_stack(nation, fleet);
    ai_move_unit(nation, fleet, sea);
    if (!stands_in(fleet, sea)) ai_move_unit(nation, fleet, sea);
    // The computer's transports do not wait for a second turn at sea.
    place_in(fleet, sea);
    place_in(second_fleet, sea);
    debug_log(bounded_text("Moving Amphib Fleet %s To %s", unit_info[fleet].name, ainfo[landing_area].name));
    for (int f : {fleet, second_fleet})
        if (stands_in(f, sea)) unit_info[f].movement_points = 0;
}

}  // namespace ardensk
