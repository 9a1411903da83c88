// How a computer major's land strength compares with its enemies', now and
// with one more enemy, as it weighs a declaration of war.
#pragma once

namespace ardensk {

/// The signed whole-number ratio of x to y as the war ratios take it (0
/// counts as 1): x / y when x is greater than y, else -(y / x).
int ai_signed_strength_ratio(int x, int y);

/// The nation's strength (land factors of its corps, with its naval
/// strength added when the target is Great Britain) against 1 plus the
/// strength of every major at war with it: `now`; against those and the
/// target as well: `with_target` (the same as `now` for target -1).
void ai_war_force_ratios(int nation, int target, int& now, int& with_target);

}  // namespace ardensk
