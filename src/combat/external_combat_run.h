// The battle start's hand-over to an external combat system: the player's
// choice in the external combat dialog, the battle file written for the
// player to run his combat system on, or its results file read.
#pragma once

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

/// For the battle battles[area][slot]: asks the player through
/// the game host's external combat dialog and does what he chose. Creating
/// the battle file writes it; loading reads the results file. A write that fails is told and gives
/// EXTERNAL_COMBAT_CANCELLED, never "written".
int run_external_combat(int area, int slot);

}  // namespace ardensk
