/*
 * Expresses two strengths as one signed whole number, and measures a nation that way against its
 * present enemies and against those plus a target.
 */
#include "ai/knowledge/war_force_ratios.h"

#include <algorithm>

#include "model/areas/strength_sums.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kRatioSeats = 10;  // the majors counted as enemies are among the first ten nations

int strength(int nation, bool at_sea_too)
{
    return sum_forces(nation, 0) + (at_sea_too ? sum_forces(nation, 1) : 0);
}

}  // namespace

int ai_signed_strength_ratio(int x, int y)
{
    // Raising both sides to 1 keeps the division defined. The result is never 0: 10 to 4 gives 2,
    // 4 to 10 gives -2, and equal sides give -1.
    x = std::max(x, 1);
    y = std::max(y, 1);
    return x > y ? x / y : -(y / x);
}

void ai_war_force_ratios(int nation, int target, int& now, int& with_target)
{
    // Cleared before the check, so an invalid nation leaves 0 in both, which no computed ratio can
    // be.
    now = with_target = 0;
    if (!nation_info.valid_index(nation)) return;
    const bool at_sea_too = target == MAJOR_GREAT_BRITAIN;
    const int own = std::max(strength(nation, at_sea_too), 1);
    const int other = nation_info.valid_index(target) ? std::max(strength(target, at_sea_too), 1) : 0;
    int enemies = 1;
    for (int major = 0; major < kRatioSeats; ++major) {
        if (major == nation || !nation_info.used(major) || nation_info[major].kind != NATION_KIND_MAJOR) continue;
        if (relation_of(major, nation) == RELATION_WAR) enemies += strength(major, at_sea_too);
    }
    // An own strength of 60 against 21 gives 2; a target of 50 makes that 71, and the ratio
    // becomes -1.
    now = ai_signed_strength_ratio(own, enemies);
    with_target = ai_signed_strength_ratio(own, enemies + other);
}

}  // namespace ardensk
