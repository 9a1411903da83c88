// Replaying a seat's buffer of recorded commands on the machine that
// received it: units placed and moved, force pools, options, alliances,
// declarations of war, texts for the headlines and the playback markers.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

/// The playback buttons asked for and the refusals of the last replay.
inline auto& minicode_replay = game_context.minicode_replay;

/// The message of a removal that failed during a replay.
inline constexpr const char* kReplayRemoveFailed =
    "Could NOT Del Unit In unit_info MC_command ERROR In Func MC_exe_player_move";
/// The message of a placement that failed during a replay.
inline constexpr const char* kReplayAddFailed =
    "Could NOT Add Unit In unit_info MC_command ERROR In Func MC_exe_player_move";
/// The message of a declaration of war that failed during a replay.
inline constexpr const char* kReplayWarFailed = "MC_ERROR DECLARING WAR";

/// Replays the buffer of the seat of `nation` (the sender, 0..9) in slot
/// order. Each record is checked first (indices within their tables, acting
/// only for nations the sender plays or controls, options only from the
/// host); a refused record changes nothing, goes to the developer log, and
/// the refusals are told in one message at the end ("France: 2 Received
/// Commands Refused (Unit Number Out Of Range)"). With `undo` set an alliance is
/// undone instead of made. Returns the number of declarations of war, unit
/// setups and new alliances replayed; 0 for a nation without a seat.
int MC_exe_player_move(int nation, int undo);

}  // namespace ardensk
