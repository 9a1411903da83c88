// The computer player's planned retreats: forced by lost access or war,
// home to an invaded homeland, and by the odds the front's corps face.
#pragma once

namespace ardensk {

/// Plans the nation's retreats with its strategic, operational and enemy
/// ratios; logged. The number of units (leading corps and their followers)
/// the odds-based pass ordered back; the other passes are not counted.
int ai_plan_retreats(int nation, int strategic_ratio, int operational_ratio, int enemy_ratio);

}  // namespace ardensk
