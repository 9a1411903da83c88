/*
 * Checks the small text helpers the tables use: splitting at a separator, replacing and deleting
 * characters, and extracting between two markers. Each call takes plain C strings and is compared
 * with a literal result, with no state shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/tables/table_text.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

struct SplitCase {
    const char* text;
    const char* separator;
    const char* before;
    const char* after;
};

void PrintTo(const SplitCase& c, std::ostream* os) { print_fields(os, "text", c.text, "separator", c.separator); }

class TableTextSplit : public ::testing::TestWithParam<SplitCase> {};

// Both halves are checked against the same separator, which may be longer than one character and
// is dropped from both.
TEST_P(TableTextSplit, BeforeAndAfterTheFirstSeparator)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(text_before(c.text, c.separator), c.before);
    EXPECT_EQ(text_after(c.text, c.separator), c.after);
}

// When the separator is absent or empty, the whole text counts as before it and nothing as after.
// Only the first match splits, so "1,2,3" gives "1" and "2,3".
INSTANTIATE_TEST_SUITE_P(Cases, TableTextSplit,
                         ::testing::Values(SplitCase{"ab.cd", ".", "ab", "cd"}, SplitCase{"abcd", ".", "abcd", ""},
                                           SplitCase{"xaby", "ab", "x", "y"}, SplitCase{"1,2,3", ",", "1", "2,3"},
                                           SplitCase{".lead", ".", "", "lead"}, SplitCase{"trail.", ".", "trail", ""},
                                           SplitCase{"no sep", "", "no sep", ""}, SplitCase{"", ".", "", ""}));

TEST(TableText, ReplaceEveryMatchingCharacter)
{
    EXPECT_EQ(text_replace_char("Great Britain vs France", ' ', '_'), "Great_Britain_vs_France");
    EXPECT_EQ(text_replace_char("none", 'x', '_'), "none");
}

// Deletion runs from the first character, not from the position: position 2 with count 1 removes
// three characters. A count past the end empties the text, and a negative position leaves it
// unchanged.
TEST(TableText, DeleteFromTheStartUpToThePositionsEnd)
{
    EXPECT_EQ(text_delete_chars("GOption", 0, 1), "Option");
    EXPECT_EQ(text_delete_chars("abcdef", 0, 3), "def");
    EXPECT_EQ(text_delete_chars("abcdef", 2, 1), "def");  // indexes 0..2 go
    EXPECT_EQ(text_delete_chars("abcdef", 2, 0), "def");  // the larger end is the position
    EXPECT_EQ(text_delete_chars("abc", 0, 10), "");
    EXPECT_EQ(text_delete_chars("abc", -3, 1), "abc");
}

// The consumed figure is the extract's length plus both marker lengths, whether or not the markers
// were present: "plain" gives 5 + 1 + 1 = 7, more than the text holds. Characters before the open
// marker are not counted.
struct BetweenCase {
    const char* text;
    const char* open;
    const char* close;
    const char* extract;
    int consumed;
};

void PrintTo(const BetweenCase& c, std::ostream* os)
{
    print_fields(os, "text", c.text, "open", c.open, "close", c.close);
}

class TableTextBetween : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(TableTextBetween, ExtractBetweenTheMarkers)
{
    const BetweenCase& c = GetParam();
    // Starts at -1, a value no case expects, so a call that forgets to set it fails.
    int consumed = -1;
    EXPECT_EQ(text_between(c.text, c.open, c.close, consumed), c.extract);
    EXPECT_EQ(consumed, c.consumed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableTextBetween,
    ::testing::Values(BetweenCase{"x(ab)y", "(", ")", "ab", 4}, BetweenCase{"[12][34]", "[", "]", "12", 4},
                      BetweenCase{"ab)y", "(", ")", "ab", 4},      // no open marker: from the start
                      BetweenCase{"x(ab", "(", ")", "ab", 4},      // no close marker: to the end
                      BetweenCase{"x()y", "(", ")", "", 2},        // nothing between
                      BetweenCase{"<<a<b", "<<", "<", "a", 4},     // a close match inside the open marker is passed over
                      BetweenCase{"plain", "(", ")", "plain", 7}));

TEST(TableText, TextsAreReadUpTo254Characters)
{
    // The text has no separator, so text_before would return all 300 characters if it did not stop
    // at 254. A null text reads as empty.
    const std::string long_text(300, 'a');
    EXPECT_EQ(text_before(long_text.c_str(), ".").size(), 254u);
    EXPECT_EQ(text_replace_char(nullptr, 'a', 'b'), "");
}

}  // namespace
}  // namespace ardensk
