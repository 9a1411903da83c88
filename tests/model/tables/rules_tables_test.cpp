/*
 * Exercises lookups in the rules tables, where a row and a column are found by key, by number or
 * by place and the cell read lands in the shared table_results. The fixture first fills one small
 * grid as table 0; tests then query it directly or add further tables beside it through the
 * builder. Both rules_tables and table_results are globals, so a check that nothing was written
 * first plants a known value, then makes the call. Two parameterised suites run their case lists
 * through the same fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/case_print.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

// A 3 x 3 table whose cell (r, c) holds "v<r><c>", with row numbers 10..12
// and column numbers 20..22.
class RulesTables : public RulesTablesTest {
public:
    RulesTables()
    {
        // The grid takes slot 0, and tests below rely on that when they pass 0 as the table index.
        RulesTableBuilder t = table("grid");
        t.rows({"r0", "r1", "r2"}).columns({"c0", "c1", "c2"}).row_numbers({10, 11, 12}).column_numbers({20, 21, 22});
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                char text[16];
                std::snprintf(text, sizeof text, "v%d%d", r, c);
                t.cell(r, c, text);
            }
        }
    }
};

// One lookup with its expected outcome. The code is kept as a raw number rather than a TABLE_
// name, so renumbering those constants makes cases fail here.
struct ModeCase {
    int mode;
    const char* row_key;
    const char* column_key;
    int row;
    int column;
    int row_number;
    int column_number;
    int code;
    const char* text;  // the cell found, when the code is 1
};

// GoogleTest finds this by the argument's type and prints it when a case fails; without it the
// struct would be shown as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os)
{
    print_fields(os, "mode", c.mode, "row_key", c.row_key, "column_key", c.column_key, "row", c.row,
                 "column", c.column, "row_number", c.row_number, "column_number", c.column_number);
}

class TableLookupModes : public RulesTables, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TableLookupModes, FindTheCellOrFailWithTheModesCode)
{
    const ModeCase& c = GetParam();
    // Planted so that a failed lookup can be told from one that wrote an empty text.
    set_text(table_results.texts[0], "before");
    EXPECT_EQ(get_table_results("grid", c.row_key, c.column_key, c.row, c.column, c.row_number, c.column_number,
                                c.mode),
              c.code);
    // A failing case ignores c.text and expects the planted text to have survived.
    EXPECT_STREQ(table_results.texts[0], c.code == TABLE_FOUND ? c.text : "before");
}

// In the first case "r1" is row 1 and the column is given as 2, so cell (1, 2) gives "v12". Modes
// 0 and 1 are tried with a given column or row of 60, the first past the table's storage, while
// modes 3 to 5 already fail at 3, the grid's own count. Where two arguments are bad at once, the
// code shows which is tested first: mode 3 with row 3 and number 99 gives -5, not -4.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, TableLookupModes,
    ::testing::Values(
        // 0: row by key, column as given
        ModeCase{0, "r1", "", 0, 2, 0, 0, 1, "v12"}, ModeCase{0, "rx", "", 0, 2, 0, 0, -2, ""},
        ModeCase{0, "r1", "", 0, 60, 0, 0, -6, ""}, ModeCase{0, "r1", "", 0, -1, 0, 0, -6, ""},
        // 1: row as given, column by key
        ModeCase{1, "", "c0", 2, 0, 0, 0, 1, "v20"}, ModeCase{1, "", "cx", 2, 0, 0, 0, -3, ""},
        ModeCase{1, "", "c0", -1, 0, 0, 0, -5, ""}, ModeCase{1, "", "c0", 60, 0, 0, 0, -5, ""},
        // 2: both by key, the row checked first
        ModeCase{2, "r2", "c1", 0, 0, 0, 0, 1, "v21"}, ModeCase{2, "rx", "c1", 0, 0, 0, 0, -2, ""},
        ModeCase{2, "r0", "cx", 0, 0, 0, 0, -3, ""}, ModeCase{2, "rx", "cx", 0, 0, 0, 0, -2, ""},
        // 3: row below the row count, column by number
        ModeCase{3, "", "", 1, 0, 0, 22, 1, "v12"}, ModeCase{3, "", "", 3, 0, 0, 22, -5, ""},
        ModeCase{3, "", "", 1, 0, 0, 99, -4, ""}, ModeCase{3, "", "", 3, 0, 0, 99, -5, ""},
        ModeCase{3, "", "", -1, 0, 0, 22, -5, ""},
        // 4: column below the column count (checked first), row by number
        ModeCase{4, "", "", 0, 0, 12, 0, 1, "v20"}, ModeCase{4, "", "", 0, 3, 12, 0, -6, ""},
        ModeCase{4, "", "", 0, 0, 99, 0, -7, ""}, ModeCase{4, "", "", 0, 3, 99, 0, -6, ""},
        // 5: both as given, each below its count
        ModeCase{5, "", "", 0, 0, 0, 0, 1, "v00"}, ModeCase{5, "", "", 3, 0, 0, 0, -5, ""},
        ModeCase{5, "", "", 0, 3, 0, 0, -6, ""}, ModeCase{5, "", "", -1, -1, 0, 0, -5, ""},
        // 6: row by key, column by number; -5 for the row, -6 for the column
        ModeCase{6, "r2", "", 0, 0, 0, 21, 1, "v21"}, ModeCase{6, "rx", "", 0, 0, 0, 21, -5, ""},
        ModeCase{6, "r2", "", 0, 0, 0, 99, -6, ""},
        // 7: column by key checked first (-5), then row by number (-6)
        ModeCase{7, "", "c2", 0, 0, 10, 0, 1, "v02"}, ModeCase{7, "", "cx", 0, 0, 10, 0, -5, ""},
        ModeCase{7, "", "c2", 0, 0, 99, 0, -6, ""}, ModeCase{7, "", "cx", 0, 0, 99, 0, -5, ""},
        // 8: row by number (-6), column by number (-4)
        ModeCase{8, "", "", 0, 0, 11, 20, 1, "v10"}, ModeCase{8, "", "", 0, 0, 99, 20, -6, ""},
        ModeCase{8, "", "", 0, 0, 11, 99, -4, ""},
        // any other mode reads the first cell
        ModeCase{9, "", "", 2, 2, 0, 0, 1, "v00"}, ModeCase{-1, "", "", 2, 2, 0, 0, 1, "v00"}));

TEST_F(RulesTables, NamesAndKeysAreComparedExactly)
{
    // Matching is case-sensitive for table names, row keys and column keys alike. Each find
    // function returns a zero-based index, or -1 when nothing matches.
    EXPECT_EQ(find_table("grid"), 0);
    EXPECT_EQ(find_table("Grid"), -1);
    EXPECT_EQ(get_table_results("GRID", "r0", "c0", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_UNKNOWN);
    EXPECT_EQ(find_table_row(0, "R0"), -1);
    EXPECT_EQ(find_table_column(0, "C0"), -1);
    EXPECT_EQ(find_table_row(0, "r2"), 2);
    EXPECT_EQ(find_table_column(0, "c1"), 1);
    // The numbers 10..12 and 20..22 are labels, not positions: 12 is the third row number and so
    // gives index 2.
    EXPECT_EQ(find_table_row_number(0, 12), 2);
    EXPECT_EQ(find_table_column_number(0, 20), 0);
    EXPECT_EQ(find_table_row_number(0, 99), -1);
}

TEST_F(RulesTables, AnEmptyNameOrKeyNamesNothing)
{
    // Keys 3..59 of the grid are empty, and so are the names of tables 1..49.
    EXPECT_EQ(find_table(""), -1);
    EXPECT_EQ(find_table(nullptr), -1);
    EXPECT_EQ(find_table_row(0, ""), -1);
    EXPECT_EQ(find_table_column(0, ""), -1);
    // Table 7 exists but has no keys; -1 and 50 below lie just outside the slots 0..49 and must
    // give -1 without indexing the store.
    EXPECT_EQ(find_table_row(7, "r0"), -1);
    EXPECT_EQ(find_table_row(-1, "r0"), -1);
    EXPECT_EQ(find_table_column(50, "c0"), -1);
}

TEST_F(RulesTables, RowStepMultipliesTheKeyRowAndSetsTheLayersRead)
{
    RulesTableBuilder t = table("stepped", 2);
    t.rows({"k0", "k1", "k2", "k3", "k4", "k5"}).columns({"x"});
    // The last argument is the layer. Three layers are filled though the step is 2, so a lookup
    // that read one too many would show up as 9.
    t.cell(10, 0, "7", 0).cell(10, 0, "8", 1).cell(10, 0, "9", 2);
    // "k5" is key 5, and 5 times the step of 2 is row 10.
    EXPECT_EQ(find_table_row(t.index(), "k5"), 10);

    // Stale values in the third result slot. A step of 2 fills slots 0 and 1 and must leave slot 2
    // alone, so callers cannot take slot 2 as belonging to the latest lookup.
    table_results.values[2] = 55;
    set_text(table_results.texts[2], "old");
    ASSERT_EQ(get_table_results("stepped", "k5", "x", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
    EXPECT_EQ(table_results.values[0], 7);
    EXPECT_EQ(table_results.values[1], 8);
    EXPECT_EQ(table_results.values[2], 55);
    EXPECT_STREQ(table_results.texts[2], "old");
}

TEST_F(RulesTables, AKeyWhoseRowLiesOutsideTheTableIsNotFound)
{
    RulesTableBuilder t = table("deep", 3);
    // With a step of 3, key 19 starts at row 57, inside the 60 rows, and key 20 at row 60, one
    // past the end. The key text itself matches in both cases; the row it leads to decides.
    t.row_key(19, "last inside").row_key(20, "first outside").columns({"x"}).counts(60, 1);
    EXPECT_EQ(find_table_row(t.index(), "last inside"), 57);
    EXPECT_EQ(find_table_row(t.index(), "first outside"), -1);
    EXPECT_EQ(get_table_results("deep", "first outside", "x", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_ROW_KEY_UNKNOWN);
}

TEST_F(RulesTables, ARowStepOutsideOneToThreeReadsAsTheNearestOfThem)
{
    // The step 7 counts as 3, so key 1 lies at row 3. Steps 0 and -4 count as 1, which puts the
    // same key at row 1.
    RulesTableBuilder t = table("odd", 7);
    t.row_key(1, "one").columns({"x"}).counts(60, 1);
    EXPECT_EQ(find_table_row(t.index(), "one"), 3);
    t.record().row_step = 0;
    EXPECT_EQ(find_table_row(t.index(), "one"), 1);
    t.record().row_step = -4;
    // The cell at that row was never filled. An empty cell is still a found cell, so the lookup
    // succeeds.
    ASSERT_EQ(get_table_results("odd", "one", "x", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
}

struct NumberCase {
    const char* text;
    int value;
    float real;
};

void PrintTo(const NumberCase& c, std::ostream* os) { print_fields(os, "text", c.text); }

class TableCellNumbers : public RulesTables, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TableCellNumbers, ReadAsIntegerRealAndText)
{
    const NumberCase& c = GetParam();
    // Writes over the fixture's grid in slot 0, so the lookup by name below reaches this one cell.
    RulesTableBuilder(0, "grid").rows({"r"}).columns({"c"}).cell(0, 0, c.text);
    ASSERT_EQ(get_table_results("grid", "r", "c", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
    EXPECT_EQ(table_results.values[0], c.value);
    EXPECT_FLOAT_EQ(table_results.reals[0], c.real);
    EXPECT_STREQ(table_results.texts[0], c.text);
}

// The integer stops at the first character that is not a digit, after optional blanks and a sign,
// while the real also takes a fraction and an exponent: " 1e2" is 1 as an integer but 100 as a
// real. Text with no leading number gives 0. An integer too large is held at INT_MAX or INT_MIN,
// and the real keeps its size.
INSTANTIATE_TEST_SUITE_P(
    Texts, TableCellNumbers,
    ::testing::Values(NumberCase{"12abc", 12, 12.0f}, NumberCase{"  -7x", -7, -7.0f}, NumberCase{"+3", 3, 3.0f},
                      NumberCase{"2.5", 2, 2.5f}, NumberCase{" 1e2", 1, 100.0f}, NumberCase{"", 0, 0.0f},
                      NumberCase{"abc", 0, 0.0f}, NumberCase{"-0.25", 0, -0.25f},
                      NumberCase{"99999999999999", INT_MAX, 99999999999999.0f},
                      NumberCase{"-99999999999999", INT_MIN, -99999999999999.0f}));

// The row key is good and the column key is not, so the failure comes with half the lookup
// resolved. The whole results record must still hold what the earlier lookup left.
TEST_F(RulesTables, AFailedLookupChangesNothing)
{
    ASSERT_EQ(get_table_results("grid", "r1", "c1", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_FOUND);
    const TABLE_RESULTS before = table_results;
    EXPECT_EQ(get_table_results("grid", "r1", "cx", 0, 0, 0, 0, TABLE_BY_KEYS), TABLE_COLUMN_KEY_UNKNOWN);
    EXPECT_EQ(std::memcmp(&before, &table_results, sizeof before), 0);
}

TEST_F(RulesTables, SetTableCellByKeysOrByRowAndColumn)
{
    // Keys win over the given place: "r2" and "c0" lead to row 2, column 0, and the -1 and 5 are
    // ignored.
    EXPECT_EQ(set_table_cell("grid", "r2", "c0", -1, 5, "by keys"), TABLE_FOUND);
    EXPECT_STREQ(rules_tables[0].cells[0][2][0], "by keys");
    EXPECT_EQ(set_table_cell("grid", "", "", 1, 1, "by place"), TABLE_FOUND);
    EXPECT_STREQ(rules_tables[0].cells[0][1][1], "by place");
    // A cell holds 19 characters and a terminating zero, so the text is cut after "than ".
    EXPECT_EQ(set_table_cell("grid", "", "", 0, 2, "a text longer than nineteen"), TABLE_FOUND);
    EXPECT_STREQ(rules_tables[0].cells[0][0][2], "a text longer than ");

    EXPECT_EQ(set_table_cell("nope", "r0", "c0", -1, -1, "x"), TABLE_UNKNOWN);
    // Both keys are wrong and the row's code is returned, so the row is checked first.
    EXPECT_EQ(set_table_cell("grid", "rx", "cx", -1, -1, "x"), TABLE_ROW_KEY_UNKNOWN);
    EXPECT_EQ(set_table_cell("grid", "r0", "cx", 3, -1, "x"), TABLE_COLUMN_KEY_UNKNOWN);
    // A place outside the table gives the same codes as an unknown key, unlike get_table_results
    // with its separate range codes.
    EXPECT_EQ(set_table_cell("grid", "", "", 60, 0, "x"), TABLE_ROW_KEY_UNKNOWN);
    EXPECT_EQ(set_table_cell("grid", "", "", 0, 60, "x"), TABLE_COLUMN_KEY_UNKNOWN);
    EXPECT_EQ(set_table_cell("grid", "", "", -2, 0, "x"), TABLE_ROW_KEY_UNKNOWN);
}

TEST_F(RulesTables, ListingsCopyTheNonEmptyKeys)
{
    RulesTableBuilder t = table("sparse");
    t.rows({"a", "", "c", "d"}).counts(3, 4);
    t.columns({"w", "", "y", "z"}).counts(3, 3);
    TableKeyList out;
    for (auto& entry : out) set_text(entry, "-");

    // Row keys are packed: the empty second key is skipped and "c" moves up to entry 1.
    list_table_rows("sparse", out);
    EXPECT_STREQ(out[0], "a");
    EXPECT_STREQ(out[1], "c");
    EXPECT_STREQ(out[2], "-");  // "d" lies beyond the row count

    for (auto& entry : out) set_text(entry, "-");
    // Column keys keep their positions, so the empty key leaves entry 1 as it was. The result is
    // the column count of 3, not the two keys copied.
    EXPECT_EQ(list_table_columns("sparse", out), 3);
    EXPECT_STREQ(out[0], "w");
    EXPECT_STREQ(out[1], "-");
    EXPECT_STREQ(out[2], "y");
    EXPECT_STREQ(out[3], "-");

    // A missing table leaves the list untouched, so "w" from the listing above is still there.
    EXPECT_EQ(list_table_columns("missing", out), -1);
    list_table_rows("missing", out);
    EXPECT_STREQ(out[0], "w");
}

TEST_F(RulesTables, ListingsStayWithinTheTable)
{
    RulesTableBuilder t = table("huge");
    // Counts of 1000 are far past the storage. The listing holds them to the table's size, and a
    // negative count below is read as 0.
    t.rows({"a"}).columns({"b"}).counts(1000, 1000);
    TableKeyList out{};
    EXPECT_EQ(list_table_columns("huge", out), kTableColumns);
    list_table_rows("huge", out);
    EXPECT_STREQ(out[0], "a");
    t.counts(-5, -5);
    EXPECT_EQ(list_table_columns("huge", out), 0);
}

TEST_F(RulesTables, ClearingTheNamesLeavesNoTableInUse)
{
    // A table is in use when it has a name, so clearing the names alone is enough to make both
    // tables vanish from searches and from the count.
    table("second");
    clear_table_names();
    EXPECT_EQ(find_table("grid"), -1);
    EXPECT_EQ(find_table("second"), -1);
    EXPECT_EQ(rules_tables.count_used(), 0);
}

}  // namespace
}  // namespace ardensk
