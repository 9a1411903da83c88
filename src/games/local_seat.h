// The local seat in play by e-mail: whether it may act now or can only
// watch, and the status line that says so. Which nation the local seat
// plays is get_local_nation (nation queries), which every layer asks.
#pragma once

#include <string>

namespace ardensk {

/// 1 when the local seat can only watch: an e-mail game (play mode 3 or
/// 4), the current nation is another one, and the current phase is not a
/// diplomacy phase or the local nation has already ended its part of it;
/// else 0.
int is_pbem_view_mode();

/// The map's action mode that follows the local seat: kMapModeViewOnly
/// while it can only watch (is_pbem_view_mode), else 0.
int watching_map_mode();

/// The status line of view mode: in a diplomacy phase "View Mode (%s
/// Completed %s Phase)" with the local nation, otherwise "View Mode (%s
/// Playing %s Phase)" with the current nation, and the phase's name.
std::string get_view_mode_caption();

}  // namespace ardensk
