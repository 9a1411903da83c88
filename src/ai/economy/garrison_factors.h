// The computer player's city garrisons in its reinforcement phase: creating
// a garrison where a city needs one and feeding infantry and militia from
// the force pool into the garrisons it already has.
#pragma once

namespace ardensk {

/// Garrisons or tops up the nation's garrison in the area's city, by the
/// rules for the reinforcement phase's capital, port and city garrisons. -1
/// when the area has no city, the nation does not hold it, the nation has no
/// strength there while an enemy has, no infantry or militia is due this
/// turn, or the city is besieged; otherwise the factors drawn (0 when none).
int ai_place_garrison_factors(int nation, int area);

/// The same for the infantry left over once every corps is filled, which
/// goes mostly to the capital and to threatened cities.
int ai_capital_garrison_factors(int nation, int area);

}  // namespace ardensk
