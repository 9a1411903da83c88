// Resuming a saved game once its records are read: the steps of the rules
// that bring the loaded state up to date for play, before the map shows it.
#pragma once

namespace ardensk {

/// Marks the game in progress and brings the loaded records up to date:
/// every unit's factors within bounds, no choice to play on past a victory,
/// the current nation's supply in a builds or land movement phase, the
/// units checked, the ports' blockades, the battle files of past turns
/// dropped outside the combat phases, and the combat block ready for the
/// next battle.
void resume_loaded_game();

}  // namespace ardensk
