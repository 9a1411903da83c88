/*
 * Fills rules tables with text keys and cells, and builds two ready-made tables that way. A
 * RulesTableBuilder clears the record at its index when constructed, and its methods return the
 * builder so that calls chain. Keys go in before at(), which finds its cell by them; cell() writes
 * by plain indices.
 */
#include "support/table_fixture.h"

#include <string>

#include "model/context/developer_dice_switches.h"

namespace ardensk {

RulesTableBuilder::RulesTableBuilder(int index, const char* name, int row_step) : index_(index)
{
    RULES_TABLE& t = record();
    t.clear();
    set_text(t.name, name);
    t.row_step = row_step;
}

RulesTableBuilder& RulesTableBuilder::rows(std::initializer_list<const char*> keys)
{
    int i = 0;
    for (const char* key : keys) set_text(record().row_keys[i++], key);
    // One key covers as many rows as the step: three keys at a step of 2 make six rows. The step
    // therefore has to be set before the keys.
    record().row_count = i * table_row_step(record());
    return *this;
}

RulesTableBuilder& RulesTableBuilder::columns(std::initializer_list<const char*> keys)
{
    int i = 0;
    for (const char* key : keys) set_text(record().column_keys[i++], key);
    record().column_count = i;
    return *this;
}

RulesTableBuilder& RulesTableBuilder::row_key(int index, const char* key)
{
    set_text(record().row_keys[index], key);
    return *this;
}

RulesTableBuilder& RulesTableBuilder::row_numbers(std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) record().row_numbers[i++] = n;
    return *this;
}

RulesTableBuilder& RulesTableBuilder::column_numbers(std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) record().column_numbers[i++] = n;
    return *this;
}

RulesTableBuilder& RulesTableBuilder::counts(int row_count, int column_count)
{
    record().row_count = row_count;
    record().column_count = column_count;
    return *this;
}

RulesTableBuilder& RulesTableBuilder::cell(int row, int column, const char* text, int layer)
{
    set_text(record().cells[layer][row][column], text);
    return *this;
}

RulesTableBuilder& RulesTableBuilder::at(const char* row_key, const char* column_key, const char* text, int sub_row, int layer)
{
    const int row = find_table_row(index_, row_key);
    const int column = find_table_column(index_, column_key);
    // EXPECT, because ASSERT returns without a value and cannot be used in a method that returns a
    // reference.
    EXPECT_GE(row, 0) << row_key;
    EXPECT_GE(column, 0) << column_key;
    // A missing key has already failed the test, and skipping the write avoids a negative index.
    // sub_row counts down from the key's row: row 2 with sub_row 1 writes row 3.
    if (row >= 0 && column >= 0) cell(row + sub_row, column, text, layer);
    return *this;
}

void unit_cost_table_at(int index, int months)
{
    RulesTableBuilder cost(index, "Unitcost");
    cost.rows({"Cost", "Manpower", "Time"})
        .columns({"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvyship", "Ltship", "Transport"});
    const char* money[] = {"8", "3", "2", "4", "5", "6", "3", "2"};
    const char* manpower[] = {"2", "1", "1", "1", "1", "0", "0", "0"};
    const std::string time = std::to_string(months);
    for (int type = 0; type < 8; ++type) {
        cost.cell(0, type, money[type]);
        cost.cell(1, type, manpower[type]);
        cost.cell(2, type, time.c_str());
    }
}

void RulesTablesTest::unit_cost_table(int months)
{
    // Each call takes the next table index, so a further table does not overwrite this one.
    unit_cost_table_at(next_table++, months);
}

void major_alliances_table(int index, std::initializer_list<const char*> france_row)
{
    RulesTableBuilder alliances(index, "Majoralliances");
    alliances.rows({"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"});
    alliances.columns({"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"});
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column) alliances.cell(row, column, "0");
    int column = 0;
    // Only France's own row changes: a value for Prussia goes to row 0, column 3, while row 3,
    // column 0 stays "0". A short list leaves the rest of the row at "0".
    for (const char* value : france_row) alliances.cell(0, column++, value);
}

}  // namespace ardensk
