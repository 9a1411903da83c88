/*
 * Checks the conversions between version numbers and their texts, Roman numerals, and the
 * comparison of version texts. A version is a single int whose last two pairs of digits are the
 * second and third parts, and version_text and digits_to_int undo each other for the numbers from
 * zero up tried here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/util/number_text.h"
#include "model/util/version.h"

namespace ardensk {
namespace {

TEST(NumberText, VersionNumbersGetTheirDots)
{
    struct Case {
        int number;
        const char* text;
    };
    // 12704 splits into 1, 27 and 04. Below 10000 the first part is left empty rather than written
    // as 0, so 704 gives ".07.04".
    const Case cases[] = {
        {12704, "1.27.04"}, {1270, ".12.70"}, {704, ".07.04"}, {5, ".00.05"},  {0, ".00.00"},
        {10000, "1.00.00"}, {123456, "12.34.56"}, {-12704, "-1.27.04"}, {-1270, "-.12.70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(version_text(c.number), c.text);
        // Negative numbers do not survive the round trip, because digits_to_int skips the minus
        // sign: "-1.27.04" would come back as 12704.
        if (c.number >= 0) {
            EXPECT_EQ(digits_to_int(version_text(c.number).c_str()), c.number);
        }
    }
    // INT_MIN has no positive counterpart in an int, so code that negates the number first would
    // overflow. The test asks for some text, not for its exact form.
    EXPECT_FALSE(version_text(INT_MIN).empty());
}

TEST(NumberText, DigitsAreGatheredAndEverythingElseSkipped)
{
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"1.27.04", 12704},
        {"x1,2", 12},
        {"no digits", 0},
        {"", 0},
        {"0007", 7},
        {std::string(254, 'x') + "7", 7},
        {std::string(255, 'x') + "7", 0},  // only the first 255 characters count
        {"99999999999", INT_MAX},
        {"-5", 5},
    };
    for (const Case& c : cases) {
        // The trace is cut to 20 characters because two of the texts are over 250 long.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(digits_to_int(c.text.c_str()), c.value);
    }
    EXPECT_EQ(digits_to_int(nullptr), 0);
}

TEST(NumberText, RomanNumeralsOneToTen)
{
    const char* expected[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    for (int n = 1; n <= 10; ++n) EXPECT_STREQ(roman_numeral(n), expected[n - 1]) << n;
    for (int n : {0, 11, -1, 100, INT_MIN}) EXPECT_STREQ(roman_numeral(n), "NA") << n;
}

TEST(Version, TextsCompareAsNumbersPartByPart)
{
    // Parts compare by value, so 1.10 ranks above 1.9 although it sorts lower as text, and 04
    // equals 4. A missing part counts as 0, letters are skipped, and a part too large for an int
    // still ranks above a small one.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1},      {"1.9", "1.10", -1},     {"1.27.04", "1.27.4", 0}, {"1.27", "1.27.0", 0},
        {"1.27.1", "1.27", 1},   {"2", "1.99.99", 1},     {"", "", 0},              {"", "0.1", -1},
        {"v1.2b", "1.2", 0},     {"1.2", "1.2", 0},       {"99999999999.1", "1.1", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(compare_version_texts(c.a, c.b), c.order) << c.a << " / " << c.b;
}

TEST(Version, ProgramVersionAndType)
{
    EXPECT_STREQ(kProgramVersion, "1.27.04");
    EXPECT_EQ(digits_to_int(kProgramVersion), 12704);
    // The constant must be in the exact form version_text produces, or converting it to a number
    // and back would change it.
    EXPECT_EQ(version_text(digits_to_int(kProgramVersion)), kProgramVersion);
#ifdef ARDENSK_VERSION_TYPE_DEV
    EXPECT_STREQ(version_type(), "DEV");
    EXPECT_TRUE(is_dev_build());
#else
    EXPECT_STREQ(version_type(), "FULL");
    EXPECT_FALSE(is_dev_build());
#endif
}

}  // namespace
}  // namespace ardensk
