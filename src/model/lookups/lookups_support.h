// Plumbing the named rules-table lookups share: keys built from numbers and
// names, cell reads by key or by index, and the one way a lookup reports a
// missing table or key (a message box with the lookup's fixed text).
#pragma once

#include "model/tables/rules_tables.h"

namespace ardensk::lookup_support {

// A key built from a number, bounded and zero-terminated.
struct KeyText {
    char text[32];
    operator const char*() const { return text; }
};

KeyText number_key(int value);                              // "%d"
KeyText number_key(int value, const char* suffix);          // "%d%s"
KeyText number_key(const char* prefix, int value);          // "%s%d"
KeyText letter_key(char letter);                            // "%c"

// A nation's name, the key of its row or column; empty for no nation.
const char* nation_key(int nation);

// Reads one cell into table_results: by row and column key, or by row and
// column index (each below the table's count); true when found.
bool read_cell_by_keys(const char* table, const char* row_key, const char* column_key);
bool read_cell_by_indexes(const char* table, int row, int column);

// One row of a column to read into an output, with the text shown when it
// is missing.
struct RowRead {
    const char* row;
    const char* failure;
    int* into;
};

// Reads the rows of one column in order into their outputs (layer 0 as an
// integer); the first missing value shows its failure text and ends the
// reads, the outputs read before it staying set. True when all were read.
bool read_rows(const char* table, const char* column, const RowRead* reads, int count);

template <int Count>
bool read_rows(const char* table, const char* column, const RowRead (&reads)[Count])
{
    return read_rows(table, column, reads, Count);
}

// Shows a lookup's fixed failure text in a message box, with a beep when asked.
void report_lookup_failure(const char* text, bool beep = false);

}  // namespace ardensk::lookup_support
