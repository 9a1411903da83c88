// The order of a fleet sent off the map to prey on trade: the nation whose
// trade it raids. The fleet's box number names that nation while it is on
// the piracy screen.
#pragma once

#include "rules/orders/order_outcomes.h"

namespace ardensk {

/// The trade a fleet could prey on in the nation: its domestic trade, with
/// Great Britain's colonial trade while it trades with the United States
/// at peace, and another nation's American trade unless Great Britain is
/// at war with it or denies it that trade. The nation must be in use.
int trade_open_to_piracy(int nation);

/// Makes the target nation the fleet's prey. kOrderDone; kOrderUnchanged
/// for the fleet's own nation or a target without trade to prey on (under
/// 1), and for a fleet or target not in use.
int set_piracy_target(int fleet, int target);

}  // namespace ardensk
