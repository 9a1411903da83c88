// The computer's care for its transports at sea: after its naval moves and
// after the naval battles, its warships nearby close up on every transport
// that carries forces, and a transport with nothing aboard sails home.
#pragma once

namespace ardensk {

/// After the nation's naval moves, for each area in order holding a
/// transport of the nation: at sea with units or a depot aboard, every
/// fleet of the nation in a sea bordering it (where no battle is pending)
/// joins it; at sea with nothing aboard, the transport goes to the nearest
/// friendly port, or stays where it is when there is none.
void ai_gather_escorts_after_naval_moves(int nation);

/// After the naval battles: every fleet of the nation in a sea bordering an
/// area (land or sea) that holds a transport of the nation joins it.
void ai_gather_escorts_after_naval_combat(int nation);

}  // namespace ardensk
