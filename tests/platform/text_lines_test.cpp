/*
 * Checks the two steps of reading name and value text: splitting it into lines, then keeping one
 * value for each name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_lines.h"

namespace ardensk {
namespace {

TEST(TextLines, LinesAreSplitAtEachLineEndAndLoseIt)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // The nul case passes its lengths, 11 and 10, because a plain literal would end at the nul.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\ntwo\n", {"one", "two"}},
        {"\n\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},  // only a carriage return before the line feed ends a line
        {"last\r", {"last"}},
        {std::string("nul\0inside\n", 11), {std::string("nul\0inside", 10)}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_text_lines(c.text), c.lines) << c.text;
}

TEST(TextLines, TheFirstValueOfEachNameCounts)
{
    // Only the first equals sign splits, so "Label1Hint=a=b" gives "a=b". An empty value is kept;
    // an empty name is not.
    const auto values = first_name_values({"Label1Text=Phase", "Label1Text=Later", "=empty name", "no equals",
                                           "Label1Hint=a=b", "Label2Text="});
    const std::map<std::string, std::string> expected{
        {"Label1Text", "Phase"}, {"Label1Hint", "a=b"}, {"Label2Text", ""}};
    EXPECT_EQ(values, expected);
}

}  // namespace
}  // namespace ardensk
