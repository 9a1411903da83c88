// Small rules tables built in code for the table and lookup tests: a table
// by name, its row and column keys, its numbers and its cells.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "model/tables/rules_tables.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {

class RulesTableBuilder {
public:
    // Empties table `index` and names it; row_step physical rows per key.
    RulesTableBuilder(int index, const char* name, int row_step = 1);

    // Row keys from index 0 (row_count becomes their physical rows) and
    // column keys from index 0 (column_count becomes their number).
    RulesTableBuilder& rows(std::initializer_list<const char*> keys);
    RulesTableBuilder& columns(std::initializer_list<const char*> keys);
    RulesTableBuilder& row_key(int index, const char* key);
    RulesTableBuilder& row_numbers(std::initializer_list<int> numbers);
    RulesTableBuilder& column_numbers(std::initializer_list<int> numbers);
    RulesTableBuilder& counts(int row_count, int column_count);

    // A cell by physical row and column, or by keys plus a sub-row below
    // the key's row.
    RulesTableBuilder& cell(int row, int column, const char* text, int layer = 0);
    RulesTableBuilder& at(const char* row_key, const char* column_key, const char* text, int sub_row = 0, int layer = 0);

    RULES_TABLE& record() { return rules_tables[index_]; }
    int index() const { return index_; }

private:
    int index_;
};

// Builds table `index` as "Majoralliances" over the seven majors by name:
// France's row holds `france_row` (its own cell first), every other cell 0.
void major_alliances_table(int index, std::initializer_list<const char*> france_row);

// Builds table `index` as "Unitcost": money 8/3/2/4/5/6/3/2 and manpower
// 2/1/1/1/1/0/0/0 for guard .. transports, each built in `months` months.
void unit_cost_table_at(int index, int months);

// A fresh store, no tables, the die switches off and a seam that records
// every message.
class RulesTablesTest : public ContextTest {
public:
    ScenarioBuilder scenario;
    ScriptedSeam seam;

    // The index of the next table to build.
    int next_table = 0;
    RulesTableBuilder table(const char* name, int row_step = 1) { return RulesTableBuilder(next_table++, name, row_step); }

    // The "Unitcost" table of factor builds: money 8/3/2/4/5/6/3/2 and
    // manpower 2/1/1/1/1/0/0/0 for guard .. transports, each built in
    // `months` months.
    void unit_cost_table(int months = 1);
};

}  // namespace ardensk
