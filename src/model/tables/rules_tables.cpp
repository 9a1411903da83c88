/*
 * Finds cells of the named rules tables and turns their texts into numbers. A lookup goes from the
 * table's name to its index, then a mode decides whether keys, numbers or plain indices give the
 * row and column, and the cell is copied layer by layer into the shared table_results. Searches
 * answer -1 when nothing matches, which the lookup and write calls turn into a TABLE_ code. Cell
 * writes, name clearing and resets also raise a change counter.
 */
#include "model/tables/rules_tables.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>

namespace ardensk {

namespace {

bool is_empty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

bool row_in_cells(int row)
{
    return row >= 0 && row < kTableRows;
}

bool column_in_cells(int column)
{
    return column >= 0 && column < kTableColumns;
}

// A row or column within the cells and below the table's count of them.
bool below_count(int index, int count)
{
    // One bound serves rows and columns because both limits are 60; a count of 75 still stops at
    // index 59.
    return index >= 0 && index < count && index < kTableRows;
}

template <int Count>
int find_key(const char (&keys)[Count][kTableKeySize], const char* key)
{
    // An empty key is refused first, since it would otherwise match the first blank slot. With
    // duplicate keys the lowest index wins.
    if (is_empty(key)) return -1;
    for (int i = 0; i < Count; ++i)
        if (std::strncmp(keys[i], key, kTableKeySize) == 0) return i;
    return -1;
}

// The numbers are read through the record: they are fields of a packed record.
int find_row_number(const RULES_TABLE& t, int number)
{
    // Searches all 60 entries, whatever row_count says, so number 0 can match an entry that was
    // left at zero.
    for (int i = 0; i < kTableRows; ++i)
        if (t.row_numbers[i] == number) return i;
    return -1;
}

int find_column_number(const RULES_TABLE& t, int number)
{
    for (int i = 0; i < kTableColumns; ++i)
        if (t.column_numbers[i] == number) return i;
    return -1;
}

// The row and column a lookup mode gives, or the mode's failure code.
struct CellPlace {
    int row = 0;
    int column = 0;
    int code = TABLE_FOUND;
};

CellPlace failed(int code)
{
    return CellPlace{0, 0, code};
}

// Needs the index of a used table, which get_table_results has from find_table. The modes differ
// in strictness: some accept any of the 60 physical positions, others also demand one below the
// table's own row or column count.
CellPlace locate_cell(int table, const char* row_key, const char* column_key, int row, int column,
                      int row_number, int column_number, int mode)
{
    const RULES_TABLE& t = rules_tables[table];
    const int rows = t.row_count;
    const int columns = t.column_count;
    CellPlace p;
    switch (mode) {
    case TABLE_BY_ROW_KEY_AND_COLUMN:
        p.row = find_table_row(table, row_key);
        if (p.row < 0) return failed(TABLE_ROW_KEY_UNKNOWN);
        p.column = column;
        if (!column_in_cells(p.column)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        return p;
    case TABLE_BY_ROW_AND_COLUMN_KEY:
        p.row = row;
        if (!row_in_cells(p.row)) return failed(TABLE_ROW_OUT_OF_RANGE);
        p.column = find_table_column(table, column_key);
        if (p.column < 0) return failed(TABLE_COLUMN_KEY_UNKNOWN);
        return p;
    case TABLE_BY_KEYS:
        p.row = find_table_row(table, row_key);
        if (p.row < 0) return failed(TABLE_ROW_KEY_UNKNOWN);
        p.column = find_table_column(table, column_key);
        if (p.column < 0) return failed(TABLE_COLUMN_KEY_UNKNOWN);
        return p;
    case TABLE_BY_ROW_AND_COLUMN_NUMBER:
        p.row = row;
        if (!below_count(p.row, rows)) return failed(TABLE_ROW_OUT_OF_RANGE);
        p.column = find_table_column_number(table, column_number);
        if (p.column < 0) return failed(TABLE_COLUMN_NUMBER_UNKNOWN);
        return p;
    case TABLE_BY_ROW_NUMBER_AND_COLUMN:
        p.column = column;
        if (!below_count(p.column, columns)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        p.row = find_table_row_number(table, row_number);
        if (p.row < 0) return failed(TABLE_ROW_NUMBER_UNKNOWN);
        return p;
    case TABLE_BY_ROW_AND_COLUMN:
        p.row = row;
        if (!below_count(p.row, rows)) return failed(TABLE_ROW_OUT_OF_RANGE);
        p.column = column;
        if (!below_count(p.column, columns)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        return p;
    case TABLE_BY_ROW_KEY_AND_COLUMN_NUMBER:
        p.row = find_table_row(table, row_key);
        // A key that is not found arrives here as -1, fails the range test and is reported as out
        // of range, not as unknown.
        if (!below_count(p.row, rows)) return failed(TABLE_ROW_OUT_OF_RANGE);
        p.column = find_table_column_number(table, column_number);
        if (!below_count(p.column, columns)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        return p;
    case TABLE_BY_ROW_NUMBER_AND_COLUMN_KEY:
        // The column is checked first, and the two codes are the other way
        // round from mode 6.
        p.column = find_table_column(table, column_key);
        if (!below_count(p.column, columns)) return failed(TABLE_ROW_OUT_OF_RANGE);
        p.row = find_table_row_number(table, row_number);
        if (!below_count(p.row, rows)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        return p;
    case TABLE_BY_NUMBERS:
        p.row = find_table_row_number(table, row_number);
        if (!below_count(p.row, rows)) return failed(TABLE_COLUMN_OUT_OF_RANGE);
        p.column = find_table_column_number(table, column_number);
        if (p.column < 0) return failed(TABLE_COLUMN_NUMBER_UNKNOWN);
        return p;
    default:
        return p;
    }
}

// A copy of a cell that is sure to end within the cell.
struct CellCopy {
    char text[kTableCellSize];
};

CellCopy copy_cell(const char (&cell)[kTableCellSize])
{
    CellCopy copy;
    std::memcpy(copy.text, cell, sizeof copy.text);
    // A cell filled to its last byte loses that byte, leaving at most 19 characters, so the number
    // parsers meet a zero in time.
    copy.text[kTableCellSize - 1] = '\0';
    return copy;
}

}  // namespace

int find_table(const char* name)
{
    if (is_empty(name)) return -1;
    for (int i : rules_tables.used_indices())
        if (std::strncmp(rules_tables[i].name, name, kTableNameSize) == 0) return i;
    return -1;
}

int find_table_row(int table, const char* key)
{
    if (!rules_tables.used(table)) return -1;
    const RULES_TABLE& t = rules_tables[table];
    const int index = find_key(t.row_keys, key);
    if (index < 0) return -1;
    // Each key owns row_step physical rows, so its index is scaled to the first of them: with a
    // step of 3, key 2 gives row 6, while key 20 gives 60, past the last row, and so -1.
    const int row = index * table_row_step(t);
    return row_in_cells(row) ? row : -1;
}

int find_table_column(int table, const char* key)
{
    if (!rules_tables.used(table)) return -1;
    return find_key(rules_tables[table].column_keys, key);
}

int find_table_row_number(int table, int number)
{
    if (!rules_tables.used(table)) return -1;
    return find_row_number(rules_tables[table], number);
}

int find_table_column_number(int table, int number)
{
    if (!rules_tables.used(table)) return -1;
    return find_column_number(rules_tables[table], number);
}

int get_table_results(const char* table_name, const char* row_key, const char* column_key, int row, int column,
                      int row_number, int column_number, int mode)
{
    const int table = find_table(table_name);
    if (table < 0) return TABLE_UNKNOWN;
    const CellPlace place = locate_cell(table, row_key, column_key, row, column, row_number, column_number, mode);
    if (place.code != TABLE_FOUND) return place.code;

    const RULES_TABLE& t = rules_tables[table];
    const int layers = table_row_step(t);
    for (int layer = 0; layer < layers; ++layer) {
        const CellCopy cell = copy_cell(t.cells[layer][place.row][place.column]);
        table_results.values[layer] = table_text_to_int(cell.text);
        table_results.reals[layer] = table_text_to_real(cell.text);
        set_text(table_results.texts[layer], cell.text);
    }
    return TABLE_FOUND;
}

int set_table_cell(const char* table_name, const char* row_key, const char* column_key, int row, int column,
                   const char* text)
{
    const int table = find_table(table_name);
    if (table < 0) return TABLE_UNKNOWN;
    int r = row;
    int c = column;
    // A -1 in either index switches both to keys, so the other index is then ignored: row 4 with
    // column -1 searches for row_key and column_key.
    if (row == -1 || column == -1) {
        r = find_table_row(table, row_key);
        if (r < 0) return TABLE_ROW_KEY_UNKNOWN;
        c = find_table_column(table, column_key);
        if (c < 0) return TABLE_COLUMN_KEY_UNKNOWN;
    } else {
        // Plain indices are held to the physical 60 by 60 cells, not to the counts in use.
        if (!row_in_cells(r)) return TABLE_ROW_KEY_UNKNOWN;
        if (!column_in_cells(c)) return TABLE_COLUMN_KEY_UNKNOWN;
    }
    // Only layer 0 is written; the other layers keep their texts.
    set_text(rules_tables[table].cells[0][r][c], text);
    note_rules_tables_changed();
    return TABLE_FOUND;
}

// Gives a pointer into the live table, not a copy, so later writes to the cell show through it.
// Row and column may lie beyond the counts in use.
const char* table_cell_text(int table, int layer, int row, int column)
{
    if (!rules_tables.used(table) || layer < 0 || layer >= kTableLayers || !row_in_cells(row) ||
        !column_in_cells(column))
        return nullptr;
    return rules_tables[table].cells[layer][row][column];
}

// Reads the leading digits and ignores what follows: " 12abc" gives 12, and text without digits
// gives 0.
int table_text_to_int(const char* text)
{
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Holding the value at INT_MAX + 1 keeps a long digit string from overflowing, yet leaves
        // room for -2147483648, whose magnitude is one above INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

float table_text_to_real(const char* text)
{
    if (text == nullptr) return 0.0f;
    const char* p = text;
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    // from_chars accepts no leading plus, so it is skipped here; "+-5" keeps its plus and
    // therefore reads as 0, not -5.
    if (*p == '+' && p[1] != '-') ++p;
    const char* end = p + std::strlen(p);
    float value = 0.0f;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    // No number, or one beyond a float's range, reads as 0.
    return result.ec == std::errc() ? value : 0.0f;
}

namespace {

// A caller can keep a count and compare it later to learn whether tables changed; code that edits
// rules_tables directly must call note_rules_tables_changed to be noticed.
std::uint64_t change_count = 0;

}  // namespace

std::uint64_t rules_tables_change_count() { return change_count; }

void note_rules_tables_changed() { ++change_count; }

void clear_table_names()
{
    note_rules_tables_changed();
    // A table without a name is unused, so blanking the names hides the tables from the searches
    // while their keys and cells keep their bytes.
    for (RULES_TABLE& t : rules_tables) std::memset(t.name, 0, sizeof t.name);
}

void reset_rules_tables()
{
    note_rules_tables_changed();
    rules_tables.clear();
    clear_record(table_results);
}

void list_table_rows(const char* table_name, TableKeyList& out)
{
    const int table = find_table(table_name);
    if (table < 0) return;
    const RULES_TABLE& t = rules_tables[table];
    int next = 0;
    // Blank keys are skipped and the rest packed together: keys at rows 0 and 2 land in out[0] and
    // out[1]. Entries past the last one written stay as they were.
    for (int i = 0; below_count(i, t.row_count); ++i)
        if (t.row_keys[i][0] != '\0') set_text(out[next++], t.row_keys[i]);
}

int list_table_columns(const char* table_name, TableKeyList& out)
{
    const int table = find_table(table_name);
    if (table < 0) return -1;
    const RULES_TABLE& t = rules_tables[table];
    int count = 0;
    // Unlike in the row list, positions are kept: a blank key leaves its entry untouched but still
    // counts, so out[i] belongs to column i.
    for (; below_count(count, t.column_count); ++count)
        if (t.column_keys[count][0] != '\0') set_text(out[count], t.column_keys[count]);
    return count;
}

}  // namespace ardensk
