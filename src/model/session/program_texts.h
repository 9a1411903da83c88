// The program's texts by line number: labels, error texts, troop-type names
// and the computer player's dialogue, loaded once from the program text
// files of Data\programtext into hidden lists that every window reads.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

enum ProgramTextList : int {
    TEXT_LABELS = 0,       ///< kvllabels.txt
    TEXT_ERRORS = 1,       ///< kvlerrs.txt: the reason codes of refused orders
    TEXT_TROOP_TYPES = 2,  ///< kvltrooptypes.txt: names of troop types 0..7
    TEXT_AI_TALK = 3,      ///< kvlaitalktext.txt: requests of the diplomacy dialog
    TEXT_AI_RESPONSE = 4,  ///< kvlairesponsetext.txt: answers of the computer player
};
inline constexpr int kProgramTextListCount = 5;

// The file name of a list inside Data\programtext.
const char* program_text_file_name(int list);

// Loads the five lists, in the order of the enumeration. Stops at the first
// file that cannot be read and returns its game path; an empty text when all
// were loaded.
std::string load_program_texts();

// Replaces one list (tests and the loader use it).
void set_program_text_lines(int list, std::vector<std::string> lines);

// Line n (0-based) of a list; an empty text for a number outside the list.
const std::string& program_text(int list, int n);
inline const std::string& label_text(int n) { return program_text(TEXT_LABELS, n); }
inline const std::string& error_text(int n) { return program_text(TEXT_ERRORS, n); }
inline const std::string& troop_type_name(int t) { return program_text(TEXT_TROOP_TYPES, t); }
inline const std::string& request_name(int n) { return program_text(TEXT_AI_TALK, n); }
inline const std::string& ai_response_text(int n) { return program_text(TEXT_AI_RESPONSE, n); }

// The label a battle's result is told with: "France <label> Ulm".
inline constexpr int kBattleWonLabel = 113;

int program_text_line_count(int list);

// Reads a text file into lines, the line ends (LF or CR LF) removed; false
// (and `lines` as it was) when it cannot be opened or read, a folder included.
bool read_text_lines(const std::string& game_path, std::vector<std::string>& lines);

}  // namespace ardensk
