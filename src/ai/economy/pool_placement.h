// What the computer's reinforcement steps share when they bring a unit from
// the force pool onto the map: the placement with its log lines, the fill
// from the pool, the fee, and the hand-over from garrisons to a new corps.
#pragma once

namespace ardensk {

/// True when factors of the type are in the nation's force pool for the
/// current turn.
bool ai_due_this_turn(int nation, int factor_type);

/// Puts the unit off the map into the box of the area, logging the
/// placement ("<PLACESEAUNIT>" for the port box, else "<PLACELANDUNIT>");
/// a refusal is logged as "<PLACEERROR>" with the nation, unit, area and
/// the refusal's error text. True when placed; the placement has then
/// marked the unit changed, and what its caller changes on it afterwards
/// (factors filled from the pool) travels with it.
bool ai_place_unit(int nation, int unit, int area, int box);

/// Logs that the unit has nowhere to go: "<CANNOT PLACE %s>".
void ai_log_cannot_place(int unit);

/// Draws each factor type first_type..last_type from the nation's pool into
/// the unit as far as the pool allows, logging each non-zero amount
/// ("<ADDFACTORS>"); the factors drawn.
int ai_fill_from_pool(int nation, int unit, int first_type, int last_type);

/// The fee for a unit placed from the pool: one unit of money while the
/// treasury holds more than 1.
void ai_charge_placement_fee(int nation);

/// Each garrison of the corps' acting nation standing in the corps' area,
/// unless the city is besieged, hands what it can spare to the corps.
void ai_garrisons_feed_corps(int corps);

}  // namespace ardensk
