// How a computer-played nation weighs one of its corps where it stands: the
// enemy strength within reach against its own there.
#pragma once

namespace ardensk {

/// The threat within reach of the unit's area (ai_friendly_factors_in_range)
/// divided by the nation's strength there: its field and city land factors
/// plus three quarters of its allies' free field factors (at least 1), with
/// those of the sea areas beside it added. Before 1813 France's strength,
/// and the threat against Prussia, Austria and France's other enemies, grow
/// by France's seat level (1.05 human or easy, 1.1 medium, 1.15 hard). -1
/// unless the unit is a corps or depot of the nation or a nation it
/// controls, on the map, and no Freikorps or guerrilla unit.
int ai_unit_odds(int nation, int unit);

}  // namespace ardensk
