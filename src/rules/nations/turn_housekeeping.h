// Housekeeping of the records that say who declared war on whom this turn:
// they are reset when a diplomacy phase begins and at every month end, so
// that the diplomacy resolution of a builds phase sees only this turn's
// declarations.
#pragma once

namespace ardensk {

/// Every nation's NATION.dow_received entry for the nation becomes -1;
/// nothing for a nation outside 0..99.
void clear_dows_by(int nation);

/// clear_dows_by for every nation 0..99.
void clear_all_dows_received();

}  // namespace ardensk
