// The end of a phase ("endphase"): the only way in which the player at this
// machine finishes his part of the current phase. A fixed list of checks
// runs first; each either lets the end go on, or refuses it (a red error
// line or a message) or asks a question whose "No" keeps the phase going.
// When every check has passed the game is handed to the phase sequencing,
// and the window is made ready for the nation and phase that are current
// now. What a check shows is returned with its number, so that it can be
// read without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/phase_buttons.h"

namespace ardensk {

/// What the end of a phase asks of the map window. The defaults do
/// nothing, so a headless run (and a test) can leave out what it does not
/// look at.
class PhaseEndWindow {
public:
    virtual ~PhaseEndWindow() = default;
    /// The map centred on the area and refreshed.
    virtual void center_map_on_area(int /*area*/) {}
    /// The area selected, its panel filled, the map refreshed.
    virtual void select_map_area(int /*area*/) {}
    /// Every overlay redrawn and the view refreshed.
    virtual void redraw_map() {}
    /// The victory window for the winner: the map hidden, the main menu
    /// shown, the victory window shown modally.
    virtual void show_victory(int /*winner*/) {}
    /// The map hidden and the main menu shown (after a password violation).
    virtual void back_to_main_menu() {}
    /// The phase buttons put on the window.
    virtual void show_phase_buttons(const PhaseButtonsView& /*view*/) {}
    /// "Rewind Moves" and "Show Moves" enabled, the selected-nation and
    /// free-state panels hidden.
    virtual void after_phase_ended() {}
    /// The top bar, the nation panels and the control colours of the map
    /// for the nation now to play.
    virtual void show_turn() {}
    /// Runs another map action by name ("pbemfastforward").
    virtual void run_action(std::string_view /*name*/) {}
    /// The open dialog "Load Battle" for a battle file of e-mail play
    /// ("Battle Files|*.battle" in ".\Battles"): the chosen file's path, or
    /// nothing when the player cancelled.
    virtual std::optional<std::string> choose_battle_file() { return std::nullopt; }
};

/// How an end of phase went.
struct PhaseEndOutcome {
    int stopped_at = 0;   ///< the check that stopped the end (1..25); 0 when it was handed over
    std::string text;     ///< what that check showed or asked; empty for a silent stop
    int end_result = -2;  ///< what end_player_phase returned; -2 when it was not called
};

/// The action "endphase".
PhaseEndOutcome end_phase(PhaseEndWindow& window);

/// The scripted event of August 1810 in builds and land-movement phases:
/// France's leader "Auvrenac" leaves the game. True when he left now.
bool run_scripted_1810_event();

/// The headline of a game's end: one "<power> Final Manpower Level =<n>"
/// line for each of the seven major powers.
std::string final_manpower_headline();

}  // namespace ardensk
