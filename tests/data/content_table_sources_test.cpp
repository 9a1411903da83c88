// The rules-table sources: how their lines become the cells, keys, layers
// and numbers of a table, and the faults they are refused for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tables/rules_tables.h"
#include "source_records.h"
#include "support/context_test.h"
#include "table_sources.h"

namespace ardensk {
namespace {

using data::MinorName;
using data::SourceRecord;

// One source line as the reader makes it.
SourceRecord line(const std::string& text, int number = 1)
{
    // The first word becomes the kind and the others become fields or plain words, so the text
    // must hold at least one word.
    SourceRecord r;
    r.file = "test.txt";
    r.line = number;
    std::vector<std::string> words = data::split_source_line(text, "test.txt: ");
    r.kind = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t eq = words[i].find('=');
        // A word is a field only if its equals sign is not the first character and no space comes
        // before it. row_step=2 becomes the field "row_step" with value "2", while "a b=1" stays a
        // plain word. With no space at all, find returns npos, which is greater than any position.
        if (eq != std::string::npos && eq > 0 && words[i].find(' ') > eq)
            r.fields[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        else
            r.words.push_back(words[i]);
    }
    return r;
}

// Lines are numbered from 1 in the order given.
std::vector<SourceRecord> source(const std::vector<std::string>& lines)
{
    std::vector<SourceRecord> records;
    for (std::size_t i = 0; i < lines.size(); ++i) records.push_back(line(lines[i], static_cast<int>(i) + 1));
    return records;
}

// The order matters: @minors expands in this order, so Portugal takes column 0 and Denmark column
// 1 in the tests below.
const std::vector<MinorName> kMinors = {{7, "Portugal"}, {33, "Denmark"}};

// Filled tables outlive a test unless they are reset, and a table left behind would clash with the
// next one of the same name.
class TableSources : public ContextTest {
protected:
    void TearDown() override { reset_rules_tables(); }
};

// In "2|-2" the bar separates the layers of one cell, so row "r1" and column "b" give 2 in the
// first layer and -2 in the second. With a row step of 2 the keys sit on physical rows 0 and 2,
// yet row_count stays 2 because it counts keys.
TEST_F(TableSources, PutKeysCellsAndLayersWhereTheLookupsReadThem)
{
    data::fill_rules_table(source({"table \"t\" row_step=2", "columns \"a\" \"b\"", "row \"r1\" 1|-1 2|-2",
                                   "row \"r2\" 3 4"}),
                           kMinors);
    const int t = find_table("t");
    ASSERT_EQ(t, 0);
    EXPECT_EQ(find_table_row(t, "r2"), 2) << "row_step 2 puts the second key on physical row 2";
    ASSERT_EQ(get_table_results("t", "r1", "b", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
    EXPECT_EQ(table_results.values[0], 2);
    EXPECT_EQ(table_results.values[1], -2);
    EXPECT_EQ(rules_tables[t].row_count, 2);
    EXPECT_EQ(rules_tables[t].column_count, 2);
    EXPECT_EQ(rules_tables[t].column_numbers[1], 1);
    EXPECT_EQ(rules_tables[t].column_numbers[2], -1) << "unused columns carry no number";
}

// A single value in a row over @minors fills all its columns, and a later cell line replaces one
// of them: both minors get 3.5, then Denmark gets 4.0. As a row key, @minors keeps the explicit
// Denmark row at 0 and adds Portugal after it.
TEST_F(TableSources, ExpandMinorsAndFillSingleCellRows)
{
    data::fill_rules_table(source({"table \"m\"", "columns @minors", "row \"Guard\" 3.5",
                                   "cell \"Guard\" \"Denmark\" 4.0"}),
                           kMinors);
    data::fill_rules_table(source({"table \"d\"", "columns \"France\"", "row \"Denmark\" 2", "row @minors 0"}),
                           kMinors);
    const int m = find_table("m");
    EXPECT_EQ(find_table_column(m, "Portugal"), 0);
    EXPECT_STREQ(table_cell_text(m, 0, 0, 0), "3.5");
    EXPECT_STREQ(table_cell_text(m, 0, 0, 1), "4.0");
    const int d = find_table("d");
    EXPECT_EQ(find_table_row(d, "Denmark"), 0);
    EXPECT_EQ(find_table_row(d, "Portugal"), 1) << "@minors adds only the minors without a row";
    EXPECT_EQ(rules_tables[d].row_count, 2);
}

TEST_F(TableSources, GiveColumnsTheirNumbers)
{
    data::fill_rules_table(source({"table \"g\"", "columns \"2\" \"3\"", "column_numbers 2 3", "row \"Gold\" 5 10"}),
                           kMinors);
    // The column is found by its number, with the column key left empty: number 3 belongs to the
    // second column, whose Gold cell holds 10.
    ASSERT_EQ(get_table_results("g", "Gold", "", 0, 0, 0, 3, TABLE_BY_ROW_KEY_AND_COLUMN_NUMBER), TABLE_FOUND);
    EXPECT_EQ(table_results.values[0], 10);
}

TEST_F(TableSources, RefuseFaultyLinesNamingThem)
{
    const std::vector<std::vector<std::string>> faulty = {
        {"columns \"a\""},                                              // before the table line
        {"table \"t\" row_step=4", "columns \"a\""},                    // row_step out of range
        {"table \"t\"", "columns \"a\" \"b\"", "row \"r\" 1 2 3"},      // cells do not match the columns
        {"table \"t\"", "columns \"a\"", "row \"r\" 1", "cell \"r\" \"z\" 2"},  // unknown column
        {"table \"t\"", "columns \"a\"", "row \"r\" 12345678901234567890"},     // cell too long
        {"table \"t\"", "columns \"a\"", "row \"r\" 1|2|3|4"},                  // too many layers
        {"table \"t\"", "colums \"a\""},                                        // unknown record
    };
    for (const auto& lines : faulty) {
        // Several cases name their table "t", so without the reset one could be refused as a
        // duplicate and hide the fault it is meant to show.
        reset_rules_tables();
        // The exception is caught by hand because its message matters too: it must carry the file
        // name that line() puts into its records.
        try {
            data::fill_rules_table(source(lines), kMinors);
            ADD_FAILURE() << "accepted: " << lines.back();
        } catch (const data::SourceError& e) {
            EXPECT_NE(std::string(e.what()).find("test.txt:"), std::string::npos) << e.what();
        }
    }
}

// The same lines are accepted once and refused the second time, so the name already in use is the
// only possible cause.
TEST_F(TableSources, RefuseASecondTableOfTheSameName)
{
    const auto lines = source({"table \"t\"", "columns \"a\"", "row \"r\" 1"});
    data::fill_rules_table(lines, kMinors);
    EXPECT_THROW(data::fill_rules_table(lines, kMinors), data::SourceError);
}

}  // namespace
}  // namespace ardensk
