// The ports in which a nation's ships are ready: the end of a builds phase
// reminds the player of them.
#pragma once

namespace ardensk {

/// The first area with a port, controlled by the nation or one of its free
/// states, whose pool holds heavy ships, light ships or transports due by
/// this turn; -1 when none.
int first_building_port(int nation);

}  // namespace ardensk
