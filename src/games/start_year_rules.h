// The special conditions of the campaigns that start in 1812 and 1813: the
// royal marriage, the American war, the prisoners, France's guard, the
// enforced peace, the British subsidies and the national counters that
// the history of those years leaves at the start of the game.
#pragma once

#include "model/tables/classic_scenario.h"

namespace ardensk {

/// The campaign years whose starts bring special conditions.
inline constexpr int kCampaign1812 = k1812;
inline constexpr int kCampaign1813 = k1813;

/// The leader who starts the 1812 campaign a prisoner of France.
inline constexpr int kCaptiveSpanishLeader = 120;

/// Sets up the conditions of an 1812 or 1813 start while the game stands in
/// a setup phase of that year, with their headlines; does nothing in any
/// other year or phase.
void apply_start_year_rules();

}  // namespace ardensk
