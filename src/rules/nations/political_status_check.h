// The political status check of a major power: in the instability zone a
// conquered minor its major does not defend is lost to an enemy occupying
// it, in the fiasco zone every dependent minor a third nation occupies is
// lost; and the ELN roll of the economic phase, read from the same table.
#pragma once

namespace ardensk {

/// Zones of the "Politicalstatus" table that have consequences.
inline constexpr int kFiascoZone = 0;
inline constexpr int kInstabilityZone = 1;

/// Checks the major's political points against its zone: "%s Instability"
/// or "%s Is In Fiasco Zone!" (with the exiled leaders announced), and the
/// minors it holds that change hands or become neutral. Answers how many
/// did; 0 for a number outside 0..99 or a zone without consequences.
int political_status_check(int major);

/// The ELN roll of a nation in the instability or fiasco zone: a die of
/// 1..6 above the ELN succeeds. 1 success, 0 failure (each told in a
/// headline), -1 no roll (an ELN of 0 or less, or no value).
int eln_roll(int nation);

/// -1 no controlling power, an invalid free state, or defended by a corps
/// of its controller; a nation 0..99 occupying the minor at war with its
/// controller (the last such unit's nation, or its controlling power for a
/// minor); -2 nobody.
int minor_defended_by_controller(int minor);

/// -1 no controlling power or an invalid free state; a nation 0..99 whose
/// corps or garrison stands on the minor's soil (the last such unit's, a
/// minor standing for its controlling power); -2 nobody.
int minor_threatened(int minor);

}  // namespace ardensk
