/*
 * Looks up unit costs, Spain's colonial gold and economic manipulation results in the rules
 * tables. Two of the queries list their rows in a RowRead array and let read_rows fill the outputs
 * and report the first miss; the gold query rolls dice, adjusts the roll and reads a single cell
 * itself.
 */
#include "model/lookups/lookups_economy.h"

#include "model/lookups/lookups_support.h"
#include "model/queries/dice.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kUnitCost = "Unitcost";
constexpr const char* kSpanishGold = "Spanishgold";
constexpr const char* kSpanishGoldFailure = "Invalid Return From get_spanish_gold[0]";

// Indexed directly by factor type, so the order must follow FACTOR_TYPE.
constexpr const char* kFactorColumns[] = {"Guard",     "Infantry", "Militia", "Cavalry",
                                          "Artillery", "Hvyship",  "Ltship",  "Transport"};

}  // namespace

int get_build_cost(int factor_type, int& cost, int& manpower, int& time)
{
    const bool known = factor_type >= 0 && factor_type < FACTOR_TYPE_COUNT;
    const char* column = known ? kFactorColumns[factor_type] : "";
    const RowRead reads[] = {
        {"Cost", "Invalid Return From get_build_cost[0]", &cost},
        {"Manpower", "Invalid Return From get_build_cost[1]", &manpower},
        {"Time", "Invalid Return From get_build_cost[2]", &time},
    };
    return read_rows(kUnitCost, column, reads) ? 1 : 0;
}

int get_spanish_gold(int& roll, int& modifier)
{
    // Cleared before the first return, so the outputs are defined even when Spain is not found.
    roll = 0;
    modifier = 0;
    const int spain = find_nation("Spain");
    if (spain < 0) return 0;
    const int britain = find_nation("Great Britain");
    if (britain >= 0 && nation_info[spain].relation[britain] == RELATION_WAR) modifier = -2;
    roll = roll_dice(2, 11);
    const int column_number = roll + modifier;
    // At war, a roll of 3 becomes 1 and yields no gold, while a roll of 4 reads column 2.
    if (column_number < 2) return 0;
    if (get_table_results(kSpanishGold, "Gold", "", 0, 0, 0, column_number, TABLE_BY_ROW_KEY_AND_COLUMN_NUMBER) !=
        TABLE_FOUND) {
        report_lookup_failure(kSpanishGoldFailure);
        return 0;
    }
    return table_results.values[0];
}

int get_psa(int table_number, int roll, int& money, int& manpower, int& psa)
{
    // Kept in a local because read_rows receives only a pointer into its text; table number 3
    // gives "3emd".
    const KeyText table = number_key(table_number, "emd");
    // The order decides what a miss leaves behind: without "psa", money is already set but
    // manpower is untouched.
    const RowRead reads[] = {
        {"money", "Invalid Return From get_psa[1]", &money},
        {"psa", "Invalid Return From get_psa[2]", &psa},
        {"manpower", "Invalid Return From get_psa[1]", &manpower},
    };
    return read_rows(table, number_key(roll), reads) ? 1 : 0;
}

}  // namespace ardensk
