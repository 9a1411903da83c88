// External combat: a battle written into a text file for a combat system
// outside the game, and the results file that system writes read back and
// applied. The results may touch only the units of that battle, and a
// file that is refused anywhere changes nothing.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// What read_external_combat_results found.
enum EXTERNAL_COMBAT_RESULT : int {
    EXTERNAL_RESULTS_APPLIED = 1,         ///< read whole, applied and the battle concluded
    EXTERNAL_RESULTS_CANNOT_OPEN = 0,     ///< the file cannot be opened
    EXTERNAL_RESULTS_WRONG_AREA = -1,     ///< "~aa" missing or naming another area
    EXTERNAL_RESULTS_WRONG_SLOT = -2,     ///< "~bb" missing or naming another slot
    EXTERNAL_RESULTS_BAD_UNIT = -3,       ///< "~u" names no unit of this battle
    EXTERNAL_RESULTS_NO_UNIT_YET = -4,    ///< a factor line before any "~u" line
    EXTERNAL_RESULTS_BAD_FACTOR = -5,     ///< a factor value below 0 or above the unit's maximum
    EXTERNAL_RESULTS_BAD_WINNER = -6,     ///< "~w" missing or not 0, 1 or -255
};

/// The longest line of either file, without its line end.
inline constexpr std::size_t kExternalCombatLineLimit = 254;

/// The base name of the battle's two files: "Siege of <city>" for a siege,
/// "Battle of <area>" otherwise, made safe as a file name; empty when the
/// battle slot is outside the tables or the name cannot be made safe.
std::string external_combat_base_name(int area, int slot);

/// ".\Battles\<base>.wqm" and ".\Battles\<base>.res" (game paths); empty
/// when the base name is.
std::string external_battle_file_path(int area, int slot);
std::string external_results_file_path(int area, int slot);

/// The lines of the battle file: title, date, comments, the area and slot,
/// the nations, the winner line to fill in, the terrain, and per unit of
/// each side's main group its name line and its eight factor lines.
std::vector<std::string> external_combat_file_lines(int area, int slot);

/// Writes the battle file at the game path: 1 written; 0 when it cannot be
/// written whole (told in a message box with a beep).
int write_external_combat_file(int area, int slot, const std::string& path);

/// One factor line of a results file.
struct ExternalFactorChange {
    int unit = -1;
    int type = -1;   ///< FACTOR_TYPE 0..7
    int value = 0;   ///< the unit's new current factors of that type
};

/// A results file read and checked against the battle.
struct ExternalCombatResults {
    std::vector<ExternalFactorChange> factors;
    int winner_code = 0;  ///< 0 the attacker won, 1 the defender, -255 no winner
};

/// Checks the lines of a results file against the battle (area, slot)
/// without changing anything: EXTERNAL_RESULTS_APPLIED with `results`
/// filled, or the code of the first fault. A unit must be listed in the
/// battle; a line longer than kExternalCombatLineLimit, or a key's value
/// longer than its field, is refused with the key's code.
int check_external_combat_results(const std::vector<std::string>& lines, int area, int slot,
                                  ExternalCombatResults& results);

/// Reads the results file at the game path for the battle and, when it
/// checks, applies it: the factors, the headline "External Combat System
/// Results Above", the winner, and the battle concluded. One of the
/// EXTERNAL_COMBAT_RESULT codes; a missing file is told in a message box.
int read_external_combat_results(int area, int slot, const std::string& path);

/// Tells every player what a negative code means, with a beep; nothing for
/// 0 and above.
void show_external_combat_error(int code);

}  // namespace ardensk
