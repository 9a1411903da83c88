// Factors above a unit's maximum go back to its nation's force pool.
#pragma once

namespace ardensk {

/// Least form of the factor operation: for every unit of the nation or of a
/// nation it controls, each current count above the unit's maximum is cut
/// to the maximum and the excess added to the nation's force pool at turn 0
/// (available at once); cut units are marked changed. Returns 550.
int return_excess_factors_to_pool(int nation);

}  // namespace ardensk
