/*
 * Reads a table project, then runs the lookups over every table in use and over the named rules.
 * The results are thrown away: the lookups are there to be run on damaged data, where a crash or a
 * sanitizer report is the finding. Only the reader's return code is checked.
 */
#include "support/table_checks.h"

#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_economy.h"
#include "model/lookups/lookups_morale.h"
#include "model/lookups/lookups_politics.h"
#include "model/tables/rules_tables.h"
#include "model/tables/table_project_file.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

namespace {

// Every lookup mode with the table's own first keys and numbers, and with
// numbers at and beyond its edges.
void look_up_cells(const RULES_TABLE& t)
{
    // Each value is passed as row and as column number alike, so the column count is also tried as
    // a row.
    const int edges[] = {-1, 0, t.row_count - 1, t.row_count, t.column_count, kTableRows};
    for (int mode = TABLE_BY_ROW_KEY_AND_COLUMN; mode <= TABLE_BY_NUMBERS; ++mode) {
        for (int edge : edges) {
            get_table_results(t.name, t.row_keys[0], t.column_keys[0], edge, edge, t.row_numbers[0],
                              t.column_numbers[0], mode);
        }
    }
    // Runs over all key slots, including those past the table's own row count.
    for (int row = 0; row < kTableRows; ++row) find_table_row(find_table(t.name), t.row_keys[row]);
    TableKeyList keys{};
    list_table_rows(t.name, keys);
    list_table_columns(t.name, keys);
}

// The named lookups, for a few nations and rows at the edges of their ranges.
void look_up_rules()
{
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    for (int n : {-1, 0, 1, 7, 99, 100}) {
        get_build_cost(n, a, b, c);
        get_psa(n, n, a, b, c);
        get_gps(n, a, b, c, d, e);
        get_morale(n, n);
        get_minor_morale(n, n);
        get_major_alliance_mod(n, n);
        get_traditional_ally(n);
        get_traditional_enemy(n);
        get_minor_diplomacy_mod(n, n);
        get_nation_status_mod(n);
    }
    get_spanish_gold(a, b);
    find_surrender_term_row("");
}

}  // namespace

void read_tables_and_look_up(const std::string& path)
{
    const int result = read_tables_file(path.c_str());
    // A successful read returns the number of tables, not zero.
    require(result == kRulesTableCount || result == TABLE_FILE_NOT_OPENED || result == TABLE_FILE_IO_FAILED,
            "the table project reader returned a code it does not name");
    // Reached after a failed read too, with whatever tables are then in use.
    for (int t : rules_tables.used_indices()) look_up_cells(rules_tables[t]);
    look_up_rules();
}

}  // namespace ardensk::fuzz
