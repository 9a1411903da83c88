// The turn headlines: the important events of the current phase (wars,
// alliances, calls to war), kept in 30 entries that fill from the front,
// replayed one by one to the next player and carried by saved games and
// move files.
#pragma once

#include <string>

#include "model/context/game_context.h"

namespace ardensk {

inline auto& turn_headlines = game_context.saved_game.turn_headlines;

/// Adds "<month>, <year>\n<text>" with the current date. Nothing is added
/// when an entry already holds exactly that text, and the text is dropped
/// when all 30 entries are in use. The entry keeps at most 254 characters.
void add_turn_headline(const std::string& text);

/// The number of entries in use.
int count_turn_headlines();

/// Shows each entry in use, in entry order, as a game message without a beep.
void replay_headlines();

/// Empties all 30 entries.
void clear_turn_headlines();

/// Sets entries 0.. to `count` texts taken from `texts` (records of
/// kTurnHeadlineFileBytes bytes each, as saved games and move files carry
/// them), after emptying all of them; only the first 30 are taken, however
/// many the file says it holds.
void set_turn_headlines_from(const char* texts, int count);

}  // namespace ardensk
