// The terms of peace as the "Surrender" rules table holds them: a term is a
// row of that table (its key, text, letter and the keys it excludes), and
// the rules rely on its row layout (offers 0..4, B1..B7 at 5..11, C1..C9 at
// 12..20). Every row given from outside is checked: none reads outside it.
#pragma once

#include <string>

namespace ardensk {

inline constexpr char kSurrenderTable[] = "Surrender";
inline constexpr int kSurrenderLosers = 10;      ///< losers 0..9 a surrender block is indexed by
inline constexpr int kSurrenderListEntries = 30; ///< entries of each list of a surrender block
inline constexpr int kSurrenderChoiceRows = 30;  ///< rows the computer and a nation's lists choose from
inline constexpr int kFirstAppliedTerm = 5;      ///< "B1": the first row a peace applies
inline constexpr int kLastAppliedTerm = 20;      ///< "C9": the last row a peace applies

/// Rows of the terms the rules name.
enum PEACE_CONDITION_ROW : int {
    TERM_REMOVE_CORPS = 5,           ///< "B1"
    TERM_PEACE_24_MONTHS = 6,        ///< "B2"
    TERM_REPARATIONS = 7,            ///< "B3"
    TERM_REMOVE_FLEET = 8,           ///< "B4"
    TERM_ROYAL_MARRIAGE = 9,         ///< "B5"
    TERM_NO_TRADING = 10,            ///< "B6"
    TERM_CEDE_PROVINCE = 11,         ///< "B7"
    TERM_REMOVE_THREE_CORPS = 12,    ///< "C1"
    TERM_REMOVE_GARRISONS = 13,      ///< "C2"
    TERM_REMOVE_TWO_FLEETS = 14,     ///< "C3"
    TERM_PEACE_36_MONTHS = 15,       ///< "C4"
    TERM_FULL_REPARATIONS = 16,      ///< "C5"
    TERM_CEDE_THREE_PROVINCES = 17,  ///< "C6"
    TERM_ENFORCED_ACCESS = 18,       ///< "C7"
    TERM_LEADER_TO_EXILE = 19,       ///< "C8"
    TERM_HALF_BRITISH_TRADE = 20,    ///< "C9"
};

/// The row key of a "Surrender" row 0..59; empty for another row, an empty
/// key or a missing table.
std::string surrender_row_key(int row);

/// The column-0 text of a row (a leading '*' strikes it out); empty when
/// there is none.
std::string surrender_row_text(int row);

/// The column-2 letter text of a row ("B", "C", "U", "CL"); empty when none.
std::string surrender_row_letter(int row);

/// Column 7 of a row read as a decimal number: the one loser the term may
/// be put to, -1 for any; 0 for an empty cell or a row outside the table.
int surrender_row_against(int row);

/// The first character of column 2 of the first row 0..59 whose column-0
/// text equals the term text exactly; 0 when no row matches.
char get_surrender_term_letter(const char* term_text);

/// 1 when none of the cells in columns 4, 5 and 6 of `row` equals the row
/// key of `other` (empty cells exclude nothing), 0 when one does. A row
/// outside the table (-1 among them) excludes nothing and is excluded by
/// nothing: 1.
int term_differs_from_row(int row, int other);

}  // namespace ardensk
