// The map's actions that give orders beyond a move: the standing orders of
// the selected unit, and the order of moves of the phase whose order the
// local player chooses.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

/// The kinds of standing orders (STANDING_ORDERS_KIND values) the dialog
/// opens with for the unit, in the order it opens them; a fleet has one,
/// a garrison or a corps in a city box the one of its side of the siege.
/// Empty for a unit not in use. At most two kinds.
struct StandingOrderKinds {
    int kinds[2] = {-1, -1};  ///< the dialog's Tags, -1 unused
    int count = 0;            ///< the kinds in use
};
StandingOrderKinds standing_order_kinds(int unit);

/// "unitorders": while the local nation is the current nation and the
/// selected unit is its own or its free state's, opens the standing orders
/// dialog for each kind of orders the unit takes; nothing otherwise.
void unit_orders_action(MapClickWindow& window);

/// "changemove": opens the order-of-moves choice for the first phase index
/// 0..9 whose order the local nation chooses (places without an order of
/// play, such as the month's end, are passed over without a message); a
/// beep when it chooses none;
/// "You Can Not Change Move Order!" for Great Britain in phase index 3 or
/// France in phase index 4 while its dominance is 2.
void change_move_action(MapClickWindow& window);

}  // namespace ardensk
