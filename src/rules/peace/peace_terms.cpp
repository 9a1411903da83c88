/*
 * Reads single cells of the rules table and turns them into text, a letter, a number or a yes/no
 * answer. The table is looked up by name on each call and no position is kept between calls.
 * Column reads go through cell_text, which turns a missing table or cell into an empty string, so
 * the readers built on it need no checks of their own.
 */
#include "rules/peace/peace_terms.h"

#include <cstdlib>
#include <cstring>

#include "model/lookups/lookups_diplomacy.h"
#include "model/tables/rules_tables.h"

namespace ardensk {
namespace {

constexpr int kTermTextColumn = 0;
constexpr int kTermLetterColumn = 2;
constexpr int kTermAgainstColumn = 7;
constexpr int kExcludedColumns[] = {4, 5, 6};

std::string cell_text(int row, int column)
{
    const int table = find_table(kSurrenderTable);
    if (table < 0) return {};
    const char* cell = table_cell_text(table, 0, row, column);
    // strnlen stops at the cell size, so a text that fills its cell needs no terminating zero.
    return cell == nullptr ? std::string() : std::string(cell, strnlen(cell, kTableCellSize));
}

}  // namespace

std::string surrender_row_key(int row)
{
    const int table = find_table(kSurrenderTable);
    // The key array is indexed directly here, so the row must be checked first.
    if (table < 0 || row < 0 || row >= kTableRows) return {};
    const char* key = rules_tables[table].row_keys[row];
    return std::string(key, strnlen(key, kTableKeySize));
}

std::string surrender_row_text(int row) { return cell_text(row, kTermTextColumn); }

std::string surrender_row_letter(int row) { return cell_text(row, kTermLetterColumn); }

int surrender_row_against(int row)
{
    const std::string against = cell_text(row, kTermAgainstColumn);
    // strtol gives 0 for empty text and stops at the first character that is not part of a number.
    return static_cast<int>(std::strtol(against.c_str(), nullptr, 10));
}

char get_surrender_term_letter(const char* term_text)
{
    const int row = find_surrender_term_row(term_text);
    if (row < 0) return 0;
    const std::string letter = surrender_row_letter(row);
    // Only the first character is kept, so "CL" answers 'C' just as "C" does.
    return letter.empty() ? 0 : letter[0];
}

int term_differs_from_row(int row, int other)
{
    const std::string other_key = surrender_row_key(other);
    if (other_key.empty() || row < 0 || row >= kTableRows) return 1;
    for (const int column : kExcludedColumns) {
        const std::string excluded = cell_text(row, column);
        // Exclusion is read from `row` only; to learn whether `other` excludes `row`, call again
        // with the arguments swapped.
        if (!excluded.empty() && excluded == other_key) return 0;
    }
    return 1;
}

}  // namespace ardensk
