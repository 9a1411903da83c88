// The battle start's hand-over to an external combat system: the player's
// choice in the external combat dialog, the battle file written, the
// external combat program of the settings run on it, and its results read.
#pragma once

#include <string>

namespace ardensk {

/// What run_external_combat did with the battle.
enum EXTERNAL_COMBAT_CHOICE : int {
    EXTERNAL_COMBAT_CANCELLED = -1,    ///< nothing done, or the battle file could not be written
    EXTERNAL_COMBAT_FILE_WRITTEN = 0,  ///< the battle file was written; the results come later
    EXTERNAL_COMBAT_RESULTS_READ = 1,  ///< a results file was read (told when refused)
    EXTERNAL_COMBAT_IN_WINDOW = 2,     ///< the battle is fought in the battle window
};

/// The label line the status line shows once the battle file is written.
inline constexpr int kBattleFileWrittenLabel = 165;

/// For the battle battles[Edit_Area][battle_slot]: asks the player through
/// the game host's external combat dialog and does what he chose. Creating
/// the battle file writes it; when the settings name an external combat
/// program, that program is run on it (battle file and results file as its
/// two arguments, in the Battles folder) and its results are read at once.
/// Loading reads the results file. A write that fails is told and gives
/// EXTERNAL_COMBAT_CANCELLED, never "written".
int run_external_combat();

/// The external combat program the settings name (a game path), empty for
/// none.
std::string external_combat_program();

}  // namespace ardensk
