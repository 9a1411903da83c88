// The political status check of a major power: in the instability zone a
// conquered minor its major does not defend is lost to an enemy occupying
// it, in the fiasco zone every dependent minor a third nation occupies is
// lost; and the ELN roll of the economic phase, read from the same table.
#pragma once

namespace ardensk {

/// Number of minors that changed hands or became neutral.
/// Least form: no minor changes hands.
int political_status_check(int major);

/// 1 success, 0 failure, -1 no roll (an ELN of 0 or less).
/// Least form: no roll.
int eln_roll(int nation);

/// -1 no controlling power, an invalid free state, or defended; a nation
/// 0..99 occupying the minor at war with its controller; -2 nobody.
/// Least form: defended.
int minor_defended_by_controller(int minor);

/// -1 no controlling power or an invalid free state; a nation 0..99
/// occupying the minor; -2 nobody. Least form: nobody.
int minor_threatened(int minor);

}  // namespace ardensk
