// The small forms the economic actions open until the builds and transfers
// dialog is built: each asks its questions through the window seam, so that
// the actions run headless.
#pragma once

namespace ardensk {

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
