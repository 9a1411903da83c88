/*
 * Checks how nation_special_rule reads a nation's rule text, one digit per rule number, and that a
 * leading 0 turns the rules off.
 */
#include <gtest/gtest.h>

#include "model/layout/record_layout.h"
#include "model/queries/rules_library.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;
using RulesLibrary = PlacementScenario;

TEST_F(RulesLibrary, SpecialRulesAreOffWhenTheTextStartsWithZero)
{
    // The rule number is the index into the text: index 2 holds 2, index 5 holds 1, index 15 holds
    // 2, and 16 lies past the end and gives 0.
    set_text(nation_info[MAJOR_FRANCE].special_rules, "1020010000000002");
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 1), 0);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 2), 2);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 5), 1);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 15), 2);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 16), 0);
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 17), 0);
    set_text(nation_info[MAJOR_FRANCE].special_rules, "0020010000000002");
    EXPECT_EQ(nation_special_rule(MAJOR_FRANCE, 2), 0);
    EXPECT_EQ(nation_special_rule(-1, 2), 0);
}

}  // namespace
}  // namespace ardensk
