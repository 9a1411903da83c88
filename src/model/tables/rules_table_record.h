// The rules-table record: a named table of up to 60 rows by 60 columns whose
// cells are short texts in up to three layers. Most numbers of the rules
// (combat results and modifiers, costs, morale, political status, alliances,
// surrender terms) live in these tables, which a scenario brings along in its
// table project file. The record is a file format: the project file is the
// used tables written back to back.
#pragma once

#include <cstring>

#include "model/layout/record_array.h"
#include "model/layout/record_layout.h"

namespace ardensk {

inline constexpr int kRulesTableCount = 50;  ///< tables in the store
inline constexpr int kTableRows = 60;        ///< physical rows of a table
inline constexpr int kTableColumns = 60;     ///< columns of a table
inline constexpr int kTableLayers = 3;       ///< layers of cells
inline constexpr int kTableCellSize = 20;    ///< bytes of a cell text with its terminating zero
inline constexpr int kTableKeySize = 255;    ///< bytes of a row or column key with its terminating zero
inline constexpr int kTableNameSize = 256;   ///< bytes of a table name with its terminating zero
inline constexpr int kTableResultTextSize = 255;

#pragma pack(push, 1)

/// One rules table (247348 bytes). Unused while its name is empty.
struct RULES_TABLE {
    char name[kTableNameSize];                      ///< table name, compared exactly (case-sensitive); empty = unused
    std::int32_t row_count;                         ///< rows in use
    std::int32_t column_count;                      ///< columns in use
    std::int32_t row_step;                          ///< physical rows per row key, and the layers a cell lookup reads; 1..3
    std::int32_t row_numbers[kTableRows];           ///< number of each row, for lookups by row number
    std::int32_t column_numbers[kTableColumns];     ///< number of each column, for lookups by column number
    char row_keys[kTableRows][kTableKeySize];       ///< row key texts; an empty key is no key
    char column_keys[kTableColumns][kTableKeySize]; ///< column key texts; an empty key is no key
    char cells[kTableLayers][kTableRows][kTableColumns][kTableCellSize];  ///< [layer][row][column] cell texts

    /// A table is used while it has a name.
    bool in_use() const { return name[0] != '\0'; }

    /// Empties the table: all bytes zero.
    void clear() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    /// Makes a table read from a file safe to use: every text ends within
    /// its field and row_step lies within 1..3.
    void sanitize_after_read();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(RULES_TABLE, 247348);
ARDENSK_CHECK_OFFSET(RULES_TABLE, name, 0);
ARDENSK_CHECK_OFFSET(RULES_TABLE, row_count, 256);
ARDENSK_CHECK_OFFSET(RULES_TABLE, column_count, 260);
ARDENSK_CHECK_OFFSET(RULES_TABLE, row_step, 264);
ARDENSK_CHECK_OFFSET(RULES_TABLE, row_numbers, 268);
ARDENSK_CHECK_OFFSET(RULES_TABLE, column_numbers, 508);
ARDENSK_CHECK_OFFSET(RULES_TABLE, row_keys, 748);
ARDENSK_CHECK_OFFSET(RULES_TABLE, column_keys, 16048);
ARDENSK_CHECK_OFFSET(RULES_TABLE, cells, 31348);

/// The result of the latest successful get_table_results: one entry per
/// layer read; entries beyond the layers read keep their previous contents.
struct TABLE_RESULTS {
    std::int32_t values[kTableLayers];               ///< each layer's cell as a decimal integer
    float reals[kTableLayers];                       ///< the same cell as a floating-point number
    char texts[kTableLayers][kTableResultTextSize];  ///< the same cell's text
    std::uint8_t reserved_789[3];                    ///< pads the record to 792 bytes
};

ARDENSK_CHECK_SIZE(TABLE_RESULTS, 792);
ARDENSK_CHECK_OFFSET(TABLE_RESULTS, reals, 12);
ARDENSK_CHECK_OFFSET(TABLE_RESULTS, texts, 24);

/// The layers a table's cell lookups read, and its physical rows per row
/// key: row_step kept within 1..3.
inline int table_row_step(const RULES_TABLE& t)
{
    const int step = t.row_step;
    return step < 1 ? 1 : (step > kTableLayers ? kTableLayers : step);
}

inline void RULES_TABLE::sanitize_after_read()
{
    terminate_text(name);
    for (int i = 0; i < kTableRows; ++i) terminate_text(row_keys[i]);
    for (int i = 0; i < kTableColumns; ++i) terminate_text(column_keys[i]);
    for (int layer = 0; layer < kTableLayers; ++layer)
        for (int row = 0; row < kTableRows; ++row)
            for (int column = 0; column < kTableColumns; ++column) terminate_text(cells[layer][row][column]);
    row_step = table_row_step(*this);
}

}  // namespace ardensk
