/*
 * Reads each numbered rule as one character of the nation's text, character 0 being able to switch
 * all off.
 */
#include "model/queries/rules_library.h"

#include "model/store/store.h"

namespace ardensk {

int nation_special_rule(int nation, int rule)
{
    if (!nation_info.valid_index(nation)) return 0;
    constexpr int kRuleChars = static_cast<int>(sizeof(NATION::special_rules));
    if (rule < 1 || rule >= kRuleChars) return 0;
    const NATION& n = nation_info[nation];
    if (n.special_rules[0] == '0') return 0;
    const char c = n.special_rules[rule];
    // Any other character counts as 0.
    return c == '1' ? 1 : c == '2' ? 2 : 0;
}

}  // namespace ardensk
