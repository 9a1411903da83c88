/*
 * Checks the units, nations and areas that a transfer or build names, prepares the shared transfer
 * state with setup_xfer and opens the dialog over it. The order matters: run_xfer_dialog tests the
 * state that setup_xfer has just filled, so asking first would judge the previous transfer. The
 * order functions then reduce the dialog's answer to 1 for OK and 0 for the rest.
 */
#include "ui/xfer_actions.h"

#include "dialogs/transfers.h"
#include "dialogs/xfer_dialog_view.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Cancel (2) must not count as true for a caller, so it becomes 0 like a dialog that was not
// shown.
int confirmed(int result) { return result == kXferResultOk ? 1 : 0; }

}  // namespace

int run_xfer_dialog(MapClickWindow& window, int tag)
{
    if (any_xfer_type_enabled() == 0) return 0;
    if (xfer_nothing_to_move()) {
        show_game_message(get_local_nation(), xfer_nothing_to_move_text(), true);
        return 0;
    }
    return window.show_xfer_dialog(tag);
}

int transfer_pool_factors_to_unit(MapClickWindow& window, int nation, int unit)
{
    if (!unit_info.used(unit)) return 0;
    setup_xfer(nation, XTpooltounit, -1, unit);
    return confirmed(run_xfer_dialog(window, nation));
}

int transfer_port_ships_to_fleet(MapClickWindow& window, int nation, int area, int fleet)
{
    if (!unit_info.used(fleet) || !ainfo.valid_index(area)) return 0;
    setup_xfer(nation, XTporttofleet, area, fleet);
    // Opens the window directly, since run_xfer_dialog would turn away a transfer with nothing to
    // move.
    return confirmed(window.show_xfer_dialog(nation));
}

int transfer_unit_factors_to_unit(MapClickWindow& window, int nation, int from, int to)
{
    if (!unit_info.used(from) || !unit_info.used(to) || from == to) return 0;
    setup_xfer(nation, XTunittounit, from, to);
    return confirmed(run_xfer_dialog(window, nation));
}

int order_land_builds(MapClickWindow& window, int buyer)
{
    if (!nation_info.used(buyer)) return 0;
    setup_xfer(buyer, XTbuildland, -1, buyer);
    return confirmed(run_xfer_dialog(window, buyer));
}

int order_ship_builds(MapClickWindow& window, int builder, int area)
{
    if (!nation_info.used(builder) || !ainfo.valid_index(area)) return 0;
    setup_xfer(builder, XTbuildships, -1, area);
    return confirmed(run_xfer_dialog(window, builder));
}

}  // namespace ardensk
