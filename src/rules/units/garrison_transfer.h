// Moving a unit's infantry and militia into a city's garrison.
#pragma once

namespace ardensk {

/// Results of transfer_factors_to_garrison.
inline constexpr int kTransferAllMoved = 1;     ///< every factor offered went into the garrison
inline constexpr int kTransferStopped = 2;      ///< the garrison was full, or the unit demobilized to the pool
inline constexpr int kTransferNothing = 0;      ///< nothing to move, or nothing moved
inline constexpr int kTransferNoGarrison = -1;  ///< no garrison could be made

/// Moves the unit's current infantry and militia, one at a time, into its
/// nation's garrison in the target city (made when there is none), up to
/// the garrison's infantry maximum and five times the city size in the
/// city's garrison box. With target -1 the nearest city with room is taken;
/// when there is none the unit demobilizes: its factors go to the pool and
/// it is deleted ("Max Units Reached! %s Demobilizing To Pool" left in
/// message_buffer). The unit's own counts are not reduced: callers remove
/// or delete it. A transfer of at least one factor is told in a headline
/// (also left in message_buffer).
int transfer_factors_to_garrison(int unit, int target);

/// The same, telling how many infantry and militia went into the garrison
/// (both 0 when the unit demobilized).
int transfer_factors_to_garrison(int unit, int target, int& moved_infantry, int& moved_militia);

}  // namespace ardensk
