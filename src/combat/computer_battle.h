// A battle between two computer-played sides, resolved without the battle
// window: the computer's choices for each side come from its answers.
#pragma once

namespace ardensk {

/// Resolves one battle for both sides without the battle window.
void ai_resolve_battle(int nation, int area, int slot);

}  // namespace ardensk
