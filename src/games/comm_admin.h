// The administrator override marker that the next communication file
// carries; its values belong to the e-mail administration. The end of a
// player's phase puts it back to 0 before each move file is written.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline int& comm_admin_override = game_context.communication.comm_admin_override;

}  // namespace ardensk
