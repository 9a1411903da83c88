// The small form the economic and diplomacy actions open until the money
// dialog is built: it asks its questions through the window seam, so that
// the actions run headless. The nation list has its own in
// dialogs/nation_choice.h.
#pragma once

namespace ardensk {

/// The money dialog's least form: "Give $%d To %s?" / "Proceed?" offered in
/// steps of $1 up to `most`; yes adds the step, no stops with the amount
/// reached, cancel gives -1. The amount (0 when the first step was refused).
int ask_money_amount(int giver, int receiver, int most);

}  // namespace ardensk
