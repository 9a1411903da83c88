// France's late withdrawal from its exposed fronts, the step of a share of
// a front's forces toward a gathering area, and the garrison a retreating
// corps leaves behind in a city it gives up.
#pragma once

namespace ardensk {

/// Orders back, front by front, the share of the nation's forces that
/// stands exposed; logged. The land factors ordered on all fronts.
int ai_withdraw_units(int nation);

/// Orders up to the given land factors of the nation standing at the front
/// toward the gathering area, with the goal number written on each order.
/// The land factors ordered.
int ai_withdraw_toward(int nation, int front, int gathering_area, int factors, int goal);

/// Leaves a garrison of the nation in the area as the unit goes: 1 when one
/// was created, the unit number plus 1 of the nation's garrison already
/// there, -1 when nothing can be done.
int ai_create_retreat_garrison(int nation, int area, int unit);

}  // namespace ardensk
