// What the play mode of the game says about the table the players sit at:
// whether the game is played by e-mail, hosted or joined at this machine.
#pragma once

namespace ardensk {

/// True when this machine hosts or joins a game played by e-mail
/// (GAME_STATE.play_mode PLAY_MODE_PBEM_HOST or PLAY_MODE_PBEM_CLIENT).
bool is_email_play();

}  // namespace ardensk
