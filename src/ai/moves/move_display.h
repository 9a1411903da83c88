// Set by the computer player during the short pauses in which it shows a
// move on the map; the counters are drawn disguised while it is set.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline unsigned char& showing_ai_move = game_context.map_view.showing_ai_move;

}  // namespace ardensk
