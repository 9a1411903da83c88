// The end of a phase ("endphase"): the only way in which the player at this
// machine finishes his part of the current phase. A fixed list of checks
// runs first; each either lets the end go on, or refuses it (a red error
// line or a message) or asks a question whose "No" keeps the phase going.
// When every check has passed the game is handed to the phase sequencing,
// and the window is made ready for the nation and phase that are current
// now. What a check shows is returned with its number, so that it can be
// read without a window.
#pragma once

#include <string>

#include "ui/map_click_window.h"

namespace ardensk {

/// How an end of phase went.
struct PhaseEndOutcome {
    int stopped_at = 0;   ///< the check that stopped the end (1..25); 0 when it was handed over
    std::string text;     ///< what that check showed or asked; empty for a silent stop
    int end_result = -2;  ///< what end_player_phase returned; -2 when it was not called
};

/// The action "endphase".
PhaseEndOutcome end_phase(MapClickWindow& window);

/// The headline of a game's end: one "<power> Final Manpower Level =<n>"
/// line for each of the seven major powers.
std::string final_manpower_headline();

}  // namespace ardensk
