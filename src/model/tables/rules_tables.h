// The rules-table store: the 50 tables of the scenario, found by name, their
// rows and columns found by key or by number, and the general cell lookup
// every rule uses. Names and keys are compared exactly (byte for byte,
// case-sensitive); an empty name or key names nothing.
//
// Every row and column a lookup computes is checked against the table's
// 60 x 60 cells: a key whose physical row falls outside the table is not
// found, and a row or column given as a number outside the cells is out of
// range, so that no lookup ever reads outside a table.
#pragma once

#include <cstdint>

#include "model/context/game_context.h"
#include "model/tables/rules_table_record.h"

namespace ardensk {

// The rules tables of the scenario, in the order of its table project.
inline auto& rules_tables = game_context.rules.rules_tables;

// Filled by every successful get_table_results.
inline TABLE_RESULTS& table_results = game_context.rules.table_results;

/// How get_table_results finds its row and column.
enum TABLE_LOOKUP_MODE : int {
    TABLE_BY_ROW_KEY_AND_COLUMN = 0,             ///< row by key, column as given
    TABLE_BY_ROW_AND_COLUMN_KEY = 1,             ///< row as given, column by key
    TABLE_BY_KEYS = 2,                           ///< row and column by key
    TABLE_BY_ROW_AND_COLUMN_NUMBER = 3,          ///< row as given (< row count), column by number
    TABLE_BY_ROW_NUMBER_AND_COLUMN = 4,          ///< row by number, column as given (< column count)
    TABLE_BY_ROW_AND_COLUMN = 5,                 ///< row and column as given, each below its count
    TABLE_BY_ROW_KEY_AND_COLUMN_NUMBER = 6,      ///< row by key, column by number, each below its count
    TABLE_BY_ROW_NUMBER_AND_COLUMN_KEY = 7,      ///< row by number, column by key, each below its count
    TABLE_BY_NUMBERS = 8,                        ///< row by number (< row count), column by number
};

/// Results of get_table_results and set_table_cell.
enum TABLE_LOOKUP_RESULT : int {
    TABLE_FOUND = 1,                    ///< table_results filled (or the cell written)
    TABLE_UNKNOWN = -1,                 ///< no table of that name
    TABLE_ROW_KEY_UNKNOWN = -2,         ///< the row key is not found
    TABLE_COLUMN_KEY_UNKNOWN = -3,      ///< the column key is not found
    TABLE_COLUMN_NUMBER_UNKNOWN = -4,   ///< the column number is not found
    TABLE_ROW_OUT_OF_RANGE = -5,        ///< the row is not found or not below the count (mode 7: the column)
    TABLE_COLUMN_OUT_OF_RANGE = -6,     ///< the column is not found or not below the count (modes 7, 8: the row)
    TABLE_ROW_NUMBER_UNKNOWN = -7,      ///< the row number is not found
};

/// The row and column key lists of a table, as the listings fill them.
using TableKeyList = char[kTableRows][kTableKeySize];

// Index 0..49 of the first used table with that name; -1 when none.
int find_table(const char* name);

// The physical row of the first row key equal to `key` (its index times the
// table's row step); -1 when none is equal or that row lies outside the table.
int find_table_row(int table, const char* key);

// Index 0..59 of the first column key equal to `key`; -1 when none.
int find_table_column(int table, const char* key);

// Index 0..59 of the first row (column) whose number equals `number`; -1 when none.
int find_table_row_number(int table, int number);
int find_table_column_number(int table, int number);

// Looks up one cell of the named table by `mode` (TABLE_LOOKUP_MODE) and
// reads it in each of the table's layers into table_results; returns
// TABLE_FOUND, or a negative TABLE_LOOKUP_RESULT and changes nothing.
// Arguments the mode does not use are passed as empty texts or 0.
int get_table_results(const char* table_name, const char* row_key, const char* column_key, int row, int column,
                      int row_number, int column_number, int mode);

// Writes `text` (at most 19 characters) into layer 0 of one cell. When `row`
// or `column` is -1 the cell is found by the keys (-2 or -3 when unknown),
// otherwise by the row and column given (-2 or -3 when outside the table).
// -1 when the table is unknown; 1 when written.
int set_table_cell(const char* table_name, const char* row_key, const char* column_key, int row, int column,
                   const char* text);

// The text of one cell, or nullptr when the table is unused or the layer,
// row or column lies outside it; for the lookups that address cells below a
// key row directly.
const char* table_cell_text(int table, int layer, int row, int column);

// A cell text converted as the tables' numbers are: a decimal integer
// (leading blanks skipped, optional sign, digits up to the first other
// character; 0 when there are none), and a floating-point number (the
// longest leading number, 0 when there is none).
int table_text_to_int(const char* text);
float table_text_to_real(const char* text);

// Empties the names of all 50 tables, which marks them all unused.
void clear_table_names();

// Empties every table and the lookup results: the store of a fresh start.
void reset_rules_tables();

// A count that every change of the tables through the functions here (and
// every reset of the context) moves on, never back: a reader that knows the
// count it left the tables at can tell that nothing changed them since.
std::uint64_t rules_tables_change_count();
void note_rules_tables_changed();

// Copies the non-empty keys among the table's first row_count row keys into
// consecutive entries of `out` from entry 0; nothing when the table is unknown.
void list_table_rows(const char* table_name, TableKeyList& out);

// Copies each non-empty key among the table's first column_count column keys
// into the entry of `out` with the same index (entries of empty keys stay as
// they were). Returns the column count (kept within 0..60); -1 when the
// table is unknown.
int list_table_columns(const char* table_name, TableKeyList& out);

}  // namespace ardensk
