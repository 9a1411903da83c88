/*
 * Checks the table of named rule switches: what init_rule_options leaves in it and how
 * get_rule_option finds a name. Each test starts from a freshly initialised table, may write names
 * and values straight into its slots, and then asks by name. The lookup gives the stored value, or
 * -1 when no slot has the name.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/queries/rule_options.h"
#include "model/store/store.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

class RuleOptions : public ContextTest {
protected:
    void SetUp() override { init_rule_options(); }
};

TEST_F(RuleOptions, FreshStartHasTheFiveSwitchesOff)
{
    const char* names[] = {"wqmnw rules", "air power", "tech index", "dynamic leader attribs", "standard combat"};
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_STREQ(rule_options[slot].name, names[slot]);
        EXPECT_EQ(rule_options[slot].value, 0);
        EXPECT_EQ(get_rule_option(names[slot]), 0);
    }
    EXPECT_EQ(rule_options.count_used(), 5);
}

TEST_F(RuleOptions, NamesAreComparedExactly)
{
    // A value of 1 tells a match from both the initial 0 and the -1 for no match. A capital, a
    // trailing space or a missing last letter is enough for -1.
    rule_options[4].value = 1;
    struct Case {
        const char* name;
        int value;
    };
    const Case cases[] = {
        {"standard combat", 1},
        {"Standard Combat", -1},
        {"STANDARD COMBAT", -1},
        {"standard combat ", -1},
        {"standard comba", -1},
        {"wqmnw rules", 0},
        {"Wqmnw Rules", -1},
        {"no such switch", -1},
        {"", -1},
        {nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name == nullptr ? "(null)" : c.name);
        EXPECT_EQ(get_rule_option(c.name), c.value);
    }
}

TEST_F(RuleOptions, FirstOfTwoSwitchesWithOneNameAnswers)
{
    // The capitals keep slot 4, which holds "standard combat", out of this search.
    set_text(rule_options[40].name, "Standard Combat");
    rule_options[40].value = 1;
    set_text(rule_options[60].name, "Standard Combat");
    rule_options[60].value = 7;
    EXPECT_EQ(get_rule_option("Standard Combat"), 1);
    rule_options[40].value = -3;
    EXPECT_EQ(get_rule_option("Standard Combat"), -3);
}

TEST_F(RuleOptions, NameFillingItsWholeFieldIsComparedWithinTheField)
{
    std::memset(rule_options[9].name, 'z', sizeof rule_options[9].name);  // no zero inside
    rule_options[9].value = 4;
    char name[80];
    std::memset(name, 'z', sizeof name);
    // First 63 letters are looked up, then 64. Neither may match a field without a terminator, and
    // the comparison must not run on into the bytes behind it.
    name[63] = '\0';
    EXPECT_EQ(get_rule_option(name), -1);
    name[64] = '\0';
    name[63] = 'z';
    EXPECT_EQ(get_rule_option(name), -1);
}

TEST_F(RuleOptions, InitialisingEmptiesTheSwitchesOfAnEarlierScenario)
{
    set_text(rule_options[70].name, "scenario switch");
    rule_options[70].value = 2;
    rule_options[1].value = 1;
    EXPECT_EQ(get_rule_option("scenario switch"), 2);
    init_rule_options();
    EXPECT_EQ(get_rule_option("scenario switch"), -1);
    EXPECT_EQ(get_rule_option("air power"), 0);
    EXPECT_EQ(rule_options[70].value, 0);
}

}  // namespace
}  // namespace ardensk
