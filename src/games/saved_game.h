// Saved games: the game record and the state file beside it.
#pragma once

namespace ardensk {

/// Least form of the saved-game writer: the game record at `path` and the
/// game state at `path` + ".dat". 1; -1 when the record cannot be created,
/// -2 when it cannot be written, -3 when the state cannot be written.
int save_game(const char* path);

}  // namespace ardensk
