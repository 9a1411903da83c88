// Starting a new game from a chosen scenario: loading it afresh, making the
// staged seats and game state live, preparing every nation for play,
// applying the options and the start year's conditions, and letting the
// computer players play until a human seat is to move.
#pragma once

#include <functional>
#include <string>

namespace ardensk {

/// "Initializing Game, Please Wait...": the players screen's status line
/// while a game starts.
inline constexpr const char* kInitializingGameText = "Initializing Game, Please Wait...";
/// What the players screen says for its buttons of parts still to come.
inline constexpr const char* kNotAvailableYetText = "Not Available Yet.";
inline constexpr const char* kGameOverText = "Game Over";
/// Growth in pixels of each counter box's height when a game starts.
inline constexpr int kCounterBoxGrowth = 11;

/// What a start of a game came to, for the players screen to show.
struct StartOutcome {
    bool started = false;  ///< a game is running: the map is shown
    std::string status;    ///< the red status line's text, empty = hidden
    std::string message;   ///< a message for a box, empty = none
    bool beep = false;     ///< a beep comes with the refusal
    int scenario_entry = -1;  ///< the database slot a join chose by the host's scenario; -1 none
    int scenario_item = -1;   ///< the screen's list item of that slot; -1 none
    int map_mode = -1;        ///< the map's mode the window takes on (kMapModeViewOnly while this seat only watches, 0 to play); -1 leaves it
};

/// Loads scenario slot `slot` (0-based) of the game definition into the
/// game state; 1 when loaded, 0 when not. The map window passes its own
/// loader (which also builds its picture); tests pass the headless one.
using ScenarioLoader = std::function<int(int slot)>;

/// Prepares a freshly loaded scenario for play: every nation's turn state
/// and map switches, relations with the majors made symmetric, the
/// political status of each nation, the clock at the scenario's start (the
/// 1812 and 1813 setups at their own turns), the selection, moves, command
/// records and reach cleared, seat passwords emptied and the first nation
/// of the first phase current ("Game Over" when there is none).
void start_new_game();

/// Starts a new game from scenario slot `slot`: loads it with `load` (the
/// options chosen before the load are kept over those the database
/// brings), makes the staged game state and seats live (and the nations a
/// game-start file brought), prepares the computer players and the
/// nations, applies the options and the start year's conditions, and lets
/// computer-played nations play their parts ("%s Playing %s ..."
/// headlines; a turn file each when hosting a game by e-mail) until a human
/// is to move; a machine that joined a game leaves those parts to the host.
/// 1 when the game is running, 0 when the slot is out of range or the load
/// failed.
int init_new_game(int slot, const ScenarioLoader& load);

/// Clears a choice to play on after a victory: a new or loaded game stops
/// at its own victory again.
void forget_play_on_after_victory();

/// The headless loader: the scenario database of the slot and its table
/// project, without any picture.
int load_scenario_headless(int slot);

}  // namespace ardensk
