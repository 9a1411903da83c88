// The small forms the economic and diplomacy actions open until the money
// and builds and transfers dialogs are built: each asks its questions
// through the window seam, so that the actions run headless. The nation list
// has its own in dialogs/nation_choice.h.
#pragma once

namespace ardensk {

/// The money dialog's least form: "Give $%d To %s?" / "Proceed?" offered in
/// steps of $1 up to `most`; yes adds the step, no stops with the amount
/// reached, cancel gives -1. The amount (0 when the first step was refused).
int ask_money_amount(int giver, int receiver, int most);

/// The builds dialog's least form for land factors: for infantry, cavalry,
/// artillery, militia and guard in turn, while the buyer can pay the
/// factor's money and manpower, "Build %s Factors For %s" / "Buy 1 %s Factor
/// ($%d, %d Manpower)?"; yes buys one into the buyer's force pool (stamped
/// with the turn it is ready) and asks again, no goes to the next type,
/// cancel ends. Each purchase is a headline. The factors bought.
int ask_land_builds(int buyer);

/// The builds dialog's least form for ships in the port `area`: for heavy,
/// light and transport factors in turn, while fewer than `room` ships were
/// ordered and the builder can pay, "Build Ships In %s" / "Order 1 %s
/// Factor ($%d, %d Manpower)?" as for land factors; each goes into the port's pool.
/// The ships ordered.
int ask_ship_builds(int builder, int area, int room);

}  // namespace ardensk
