/*
 * Fills the selected fleet with ships from a port or from a force pool, once the rules have raised
 * no objection. The map selection supplies both the fleet and the port, and a refusal code from
 * the rules ends the action with a message. The panels are refreshed whatever the transfer
 * returned.
 */
#include "ui/fleet_actions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "rules/orders/fleet_orders.h"
#include "ui/xfer_actions.h"

namespace ardensk {

namespace {

void tell(const char* text) { show_game_message(get_local_nation(), text, true); }

// Shows why the ships may not go aboard: a message of its own or an error
// line.
void show_filling_refusal(int refusal, int fleet, int port)
{
    switch (refusal) {
    case kFillingNoFleet: return tell("You Must Select A Fleet!");
    case kFillingNotCommanded: return tell("You CANNOT Add Ships To This Fleet!");
    case kFillingNoPort: return tell("Fleet MUST Be In A Port!");
    case kFillingNotNearPort: return tell("Fleet MUST Be In Or Adjacent To A Port!");
    case kFillingOtherNationsPort:
        return show_game_message(get_local_nation(),
                                 bounded_text("You CANNOT Add Ships To %s Fleet In %s!",
                                              nation_name_of(fleet_builder(fleet)), nation_name_of(ainfo[port].nation)),
                                 true);
    // Codes without a sentence of their own go unchanged to the error line.
    default: show_error(refusal);
    }
}

}  // namespace

void add_to_fleet_action(MapClickWindow& window)
{
    const int fleet = unit_selected;
    const int port = Edit_Area;
    const int current = game_state.current_nation;
    // A result of -1 means no refusal. This test must stay ahead of the unit_info read below,
    // because there may be no fleet selected.
    if (const int refusal = fleet_filling_refusal(fleet, current, port); refusal != -1)
        return show_filling_refusal(refusal, fleet, port);
    // The fleet's own nation supplies the ships, and it can differ from the current nation.
    const int nation = unit_info[fleet].nation;
    const int made = fleet_fills_from_force_pool(fleet) ? transfer_pool_factors_to_unit(window, nation, fleet)
                                                        : transfer_port_ships_to_fleet(window, nation, port, fleet);
    // Only a transfer result of 1 marks the fleet as filled.
    if (made == 1) mark_fleet_filled(fleet, port);
    window.show_unit_panel(fleet);
    window.update_nation_panels();
    if (relation_of(nation, current) == RELATION_FREE_STATE) window.show_free_state_panel(nation);
}

}  // namespace ardensk
