/*
 * Reads and writes the rules tables for alliances, minor diplomacy and surrender terms. A read
 * leaves its result in the shared table_results, so the value is taken before the next read. The
 * ally and enemy queries share pick_alliance_column, passing it one test for which values count
 * and another for which is better; rows and columns number the majors alike, so a column index is
 * also a nation.
 */
#include "model/lookups/lookups_diplomacy.h"

#include <cstring>

#include "model/lookups/lookups_support.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kMajorAlliances = "Majoralliances";
constexpr const char* kSurrender = "Surrender";
constexpr const char* kMinorDiplomacyTables[] = {"Minordiplomacy", "Minordiplomacy2"};

// The first column of the major's row, other than its own, whose value
// qualifies and beats every earlier qualifying one; 0 when none qualifies.
template <typename Qualifies, typename Beats>
int pick_alliance_column(int table, int major, Qualifies qualifies, Beats beats)
{
    int chosen = -1;
    int chosen_value = 0;
    for (int column = 0; column < rules_tables[table].column_count && column < kTableColumns; ++column) {
        // The major's own column is skipped before any read, and a cell that cannot be read is
        // passed over without a message.
        if (column == major || !read_cell_by_indexes(kMajorAlliances, major, column)) continue;
        const int value = table_results.values[0];
        if (!qualifies(value)) continue;
        // The -1 test admits the first qualifying value whatever its size: for the enemy, 4 < 0
        // would fail against the starting 0. Equal values do not beat, so 3, 5, 5 gives the first
        // 5 as ally.
        if (chosen == -1 || beats(value, chosen_value)) {
            chosen = column;
            chosen_value = value;
        }
    }
    // -1 when no column qualifies: 0 would name France.
    return chosen;
}

}  // namespace

int get_major_alliance_mod(int row, int column)
{
    if (!read_cell_by_indexes(kMajorAlliances, row, column)) {
        report_lookup_failure("Invalid Return From get_table_results [get_major_alliance_mod]");
        return 0;
    }
    return table_results.values[0];
}

int set_major_alliance_mod(int nation_a, int nation_b, int value)
{
    set_table_cell(kMajorAlliances, nation_key(nation_a), nation_key(nation_b), -1, -1, number_key(value));
    return 1;
}

int get_traditional_ally(int major)
{
    const int table = find_table(kMajorAlliances);
    if (table < 0) {
        report_lookup_failure("Could Not Find Table In get_traditional_ally");
        return -1;
    }
    return pick_alliance_column(
        table, major, [](int v) { return v > 0; }, [](int v, int best) { return v > best; });
}

int get_traditional_enemy(int major)
{
    const int table = find_table(kMajorAlliances);
    if (table < 0) {
        report_lookup_failure("Could Not Find Table In get_traditional_enemy");
        return -1;
    }
    return pick_alliance_column(
        table, major, [](int v) { return v < 10; }, [](int v, int best) { return v < best; });
}

int get_minor_diplomacy_mod(int major, int minor)
{
    // The second table is asked only when the first lacks the cell; a 0 found in the first still
    // ends the search.
    for (const char* table : kMinorDiplomacyTables)
        if (read_cell_by_keys(table, nation_key(minor), nation_key(major))) return table_results.values[0];
    return 0;
}

int find_surrender_term_row(const char* term)
{
    const int table = find_table(kSurrender);
    // An empty term is refused because it would equal the first blank cell.
    if (table < 0 || term == nullptr || term[0] == '\0') return -1;
    for (int row = 0; row < kTableRows; ++row) {
        const char* cell = table_cell_text(table, 0, row, 0);
        if (cell != nullptr && std::strncmp(cell, term, kTableCellSize) == 0) return row;
    }
    return -1;
}

}  // namespace ardensk
