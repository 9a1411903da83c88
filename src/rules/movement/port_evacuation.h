// Taking a nation's fleets out of a port they must leave: to the closest
// friendly port, through a forced blockade run when enemy ships lie off the
// port, or lost in the port when there is no way out.
#pragma once

namespace ardensk {

/// Results of evacuate_fleets_from_port.
inline constexpr int kEvacuationNoFleet = -1;    ///< no fleet of the nation in the port; nothing done
inline constexpr int kEvacuationMoved = 1;       ///< the fleets went to another port (or the open sea)
inline constexpr int kEvacuationCaptured = 2;    ///< no way out: the fleets were lost in the port
inline constexpr int kEvacuationBlockadeRun = 3; ///< enemy ships off the port: a forced blockade run opened

/// Sends the fleets of the nation (and of the nations it controls) out of
/// the port area. The first of them picks the way: every sea closed for
/// the winter loses them at once; else the closest friendly port of its
/// nation (of its controlling power for a minor with none), else the first
/// open sea neighbour unless enemy ships lie there (lost otherwise). A
/// blockaded port, an enemy fleet in the blockade box or enemy ships in
/// the area make them run the blockade instead. Moved fleets go to the
/// destination's port box, each told in a headline "%s %s Evacuated To
/// %s", and the map selection points at the move.
int evacuate_fleets_from_port(int nation, int port);

}  // namespace ardensk
