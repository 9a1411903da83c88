// The turn information and the victory screen without their windows
// (TTurninfo, Tvictory): the lines they show, and what the victory
// screen's buttons do to the game: end it, or play on past the victory.
#pragma once

#include <string>

namespace ardensk {

/// The turn information's values, each beside its caption.
struct TurnInfo {
    std::string title;   ///< Label9: the program's label line 155
    std::string year;    ///< Label5: the year as a number
    std::string month;   ///< Label6: the month's full name
    std::string nation;  ///< Label7: the name of the nation to play; empty for none
    std::string phase;   ///< Label8: the name of the phase played; empty for none
};

/// The turn information as it opens: the clock, the nation and the phase
/// of the game now.
TurnInfo open_turn_info();

/// The victory screen's title for `winner` (0..): "<nation> <label line
/// 59>". Opening the screen plays the victory music.
std::string open_victory_screen(int winner);

/// The victory screen's "end the game": no game runs any more, and the
/// next game starts with the victory test in force again.
void end_game_after_victory();

/// The victory screen's "play on": the game stays loaded, and the ends of
/// phase of this game no longer stop at the victory test.
void play_on_after_won_game();

}  // namespace ardensk
