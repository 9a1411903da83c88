// The rules tables of the scenario and the result of the latest cell
// lookup, as the game context holds them.
#pragma once

#include "model/layout/record_array.h"
#include "model/tables/rules_table_record.h"

namespace ardensk {

struct RulesTablesState {
    RulesTablesState() = default;
    /// Built over zero bytes (see ZeroFilledStorage).
    explicit RulesTablesState(ZeroFilledStorage zero) : rules_tables(zero) {}

    RecordArray<RULES_TABLE, kRulesTableCount> rules_tables;  ///< in the order of the table project
    TABLE_RESULTS table_results{};                            ///< filled by every successful get_table_results
};

}  // namespace ardensk
