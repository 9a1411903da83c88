// The administrator override of the next communication file: while it is
// not 0, the next move file is the e-mail administration's, carrying the
// game's administrator marker and the host's seal (comm_admin_key.h). The
// end of a player's phase puts it back to 0 before each move file is written.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline int& comm_admin_override = game_context.communication.comm_admin_override;

}  // namespace ardensk
