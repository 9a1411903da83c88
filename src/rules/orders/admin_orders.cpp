/*
 * Carries out the administrator's moves and removals, which bypass the normal rules by holding a
 * ForcedPlacementScope while the unit is placed or taken off. Each action marks the unit and
 * reports through admin_headline, which decides by itself whether this game is to be told. The
 * callers pass valid unit and area numbers, since nothing here checks them before use.
 */
#include "rules/orders/admin_orders.h"

#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/unit_counters.h"

namespace ardensk {
namespace {

// Admin moves are told in the headlines of a game not played at one
// machine, unless a human at this machine is to play.
bool tell_admin_moves()
{
    const int current = game_state.current_nation;
    return game_state.play_mode != 0 && player_info.valid_index(current) && player_info[current].type != 0;
}

void admin_headline(const char* format, int unit, int from, int to)
{
    // Tested first, so that no text is built for a game that is not told.
    if (!tell_admin_moves()) return;
    char text[200];
    // The arguments go in the order unit, from, to. A format with two places, like the one for
    // removal, simply leaves the last unused. Text beyond 199 characters is cut off.
    if (std::snprintf(text, sizeof text, format, get_unit_display_name(unit), ainfo[from].name, ainfo[to].name) < 0)
        text[0] = '\0';
    add_headline(text);
}

}  // namespace

void admin_move_unit(int unit, int from, int area, int box)
{
    // Lasts until the function returns, so it covers the move below.
    const ForcedPlacementScope forced;
    admin_headline("ADMIN Moved %s From %s To %s", unit, from, area);
    if (box != -1) move_unit(unit, area, box);
    mark_unit_changed(unit);
}

bool admin_land_unit_at_sea(int unit)
{
    const COUNTER& u = unit_info[unit];
    const bool land_unit = unit_is_kind(unit, UNIT_KIND_CORPS) || unit_is_kind(unit, UNIT_KIND_GARRISON) ||
                           unit_is_kind(unit, UNIT_KIND_DEPOT);
    return land_unit && ainfo.valid_index(u.area) && ainfo[u.area].is_sea;
}

void admin_remove_unit(int unit, int from, int area)
{
    const ForcedPlacementScope forced;
    const COUNTER& u = unit_info[unit];
    // Read before the reset and the deletion, either of which may change what kind the unit counts
    // as.
    const bool garrison = unit_is_kind(unit, UNIT_KIND_GARRISON);
    // The unit leaves its area's box while its area and slot still say where it stands; after the
    // reset they could no longer be relied on.
    remove_from_area(u.area, u.slot, unit);
    reset_unit_to_pool(unit);
    if (garrison) delete_unit_counter(unit);
    mark_unit_changed(unit);
    admin_headline("ADMIN Removed %s From %s", unit, from, area);
}

}  // namespace ardensk
