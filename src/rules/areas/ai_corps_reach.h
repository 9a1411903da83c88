// The land factors of a nation's corps that can still come to an area this
// turn, as the computer player weighs a port before it sends its fleets
// there to carry them.
#pragma once

namespace ardensk {

/// The current guard, infantry, militia, cavalry and artillery factors of
/// the placed corps of the nation (or of a nation it controls) standing
/// elsewhere that have all their movement points, face no enemy in their
/// box and find a land route to the area costing no more than those points.
/// It never moves a corps: `wanted` and `count_only` are accepted for the
/// callers that name them, and every caller only counts. Clears the move
/// stack and the path buffer. 0 for a nation or area out of range.
int ai_send_corps_to_area(int nation, int area, int wanted, int count_only);

}  // namespace ardensk
