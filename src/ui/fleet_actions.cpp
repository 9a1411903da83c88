#include "ui/fleet_actions.h"

#include "model/areas/force_pools.h"
#include "model/areas/geography.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "ui/map_action_common.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

constexpr int kErrorNoPort = 16;
constexpr int kErrorNoShipsBuilding = 18;
constexpr int kCheckAddShips = 5;
constexpr const char* kNotAFleet = "You Must Select A Fleet!";
constexpr const char* kNotInPort = "Fleet MUST Be In A Port!";

void tell(const char* text) { show_game_message(get_local_nation(), text, true); }

bool newly_controlled_minor(int nation)
{
    return nation_kind_of(nation) == NATION_KIND_MINOR && nation_info[nation].newly_controlled == 1;
}

bool port_has_ships_ready(int area)
{
    for (int type = FACTOR_FIRST_SHIP; type < FACTOR_TYPE_COUNT; ++type)
        if (area_pool_count(area, game_state.turn, type) > 0) return true;
    return false;
}

// Where the fleet stands against the port: a message shown and false when it
// may not take the port's ships from there.
bool fleet_placed_for_port(int fleet, int port, bool nearby_allowed)
{
    const int at = unit_info[fleet].area;
    if (nearby_allowed) {
        if (at == port || border_type(port, at) != -1) return true;
        tell("Fleet MUST Be In Or Adjacent To A Port!");
        return false;
    }
    if (show_check_failure(check_map_action(kCheckAddShips, game_state.current_nation, -1))) return false;
    if (ainfo[port].port == PORT_NONE) {
        show_error(kErrorNoPort);
        return false;
    }
    if (!port_has_ships_ready(port)) {
        show_error(kErrorNoShipsBuilding);
        return false;
    }
    if (at == port) return true;
    tell(kNotInPort);
    return false;
}

}  // namespace

void add_to_fleet_action(MapClickWindow& window)
{
    const int fleet = unit_selected;
    if (!unit_info.used(fleet) || unit_kind(fleet) != UNIT_KIND_FLEET) return tell(kNotAFleet);
    const int current = game_state.current_nation;
    const COUNTER& u = unit_info[fleet];
    const int nation = u.nation;
    if (!nation_info.used(current) || (nation != current && controlling_power(nation) != current))
        return tell("You CANNOT Add Ships To This Fleet!");
    const int port = Edit_Area;
    if (!ainfo.used(port)) return tell(kNotInPort);
    const int builder = u.lender != -1 && nation_kind_of(nation) != NATION_KIND_CREATABLE ? u.lender : nation;
    // The ships belong to the port's nation: only its own fleets take them.
    const int port_nation = ainfo[port].nation;
    if (builder != port_nation)
        return show_game_message(get_local_nation(),
                                 bounded_text("You CANNOT Add Ships To %s Fleet In %s!", nation_name_of(builder),
                                              nation_name_of(port_nation)),
                                 true);
    const bool newly_controlled = newly_controlled_minor(nation);
    if (!fleet_placed_for_port(fleet, port, current_phase_type() == PHASE_SETUP || newly_controlled)) return;
    const int made = newly_controlled ? transfer_pool_factors_to_unit(window, nation, fleet)
                                      : transfer_port_ships_to_fleet(window, nation, port, fleet);
    if (made == 1 && is_email_play()) {
        mark_area_changed(port);
        mark_unit_changed(fleet);
    }
    window.show_unit_panel(fleet);
    window.update_nation_panels();
    if (relation_of(nation, current) == RELATION_FREE_STATE) window.show_free_state_panel(nation);
}

}  // namespace ardensk
