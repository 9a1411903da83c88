// Whether a unit, or a garrison, is in supply where it stands, as the map
// window and the computer player ask it.
#pragma once

namespace ardensk {

/// 1 in supply (0 when the depot that supplies it is a source), -1 out of
/// supply (also for a unit out of range or off the map). 1 in the editor.
int unit_in_supply(int unit);

/// 1 when the garrison is in supply, else 0 (also for any other unit); 1 in
/// the editor.
int garrison_in_supply(int unit);

}  // namespace ardensk
