// The odds a corps of the computer player faces where it stands: the enemy
// strength within reach of its area against the strength its side has
// there, the number the planners and the leader rules compare with 2, 3 or 4.
#pragma once

namespace ardensk {

/// The threat in range of the unit's area (ai_friendly_factors_in_range)
/// divided, in whole numbers, by the nation's strength there: its own field
/// and city land factors plus three quarters of its allies' free field
/// factors, at least 1, with the same added from each neighbouring sea
/// area. Before 1813 France's strength, and the threat seen by Prussia,
/// Austria and every other nation at war with France, grow with the level
/// France's seat is played at. -1 when the unit is not the nation's (or of
/// a nation it controls), stands off the map, is a fleet, garrison or
/// leader, a Freikorps or a guerrilla unit.
int ai_unit_odds(int nation, int unit);

}  // namespace ardensk
