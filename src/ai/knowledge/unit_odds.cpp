// The odds a corps faces where it stands, as the computer's planners and its
// depot and leader choices weigh them.
#include "ai/knowledge/unit_odds.h"

#include "model/areas/area_unit_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kLastLevelledYear = k1812;
constexpr float kAlliedShare = 0.75F;

// France's seat level raises its strength and its enemies' threat; the
// single-precision factors are applied as they are stored.
float french_seat_multiplier()
{
    if (game_state.year > kLastLevelledYear) return 1.0F;
    switch (seat_player_type(MAJOR_FRANCE)) {
    case 0:
    case 1: return 1.05F;
    case 2: return 1.1F;
    case 3: return 1.15F;
    default: return 1.0F;
    }
}

// Adds the area's factors to the running total `before` and drops the fraction at the end: 10 own
// and 2 allied factors make 11.5, returned as 11.
int strength_in(int nation, int area, int before)
{
    const long double allied = static_cast<long double>(sum_allied_field_factors_free(nation, area)) * kAlliedShare;
    const int own = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
    return static_cast<int>(static_cast<long double>(before + own) + allied);
}

bool eligible(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    // A controlled nation's corps is weighed as the nation's own; that of an independent ally is
    // refused.
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    if (!ainfo.valid_index(u.area)) return false;
    const int kind = unit_kind(unit);
    if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_DEPOT) return false;
    return unit_has_special_type(unit, SPECIAL_FREIKORPS) != 1 && unit_has_special_type(unit, SPECIAL_GUERRILLA) != 1;
}

}  // namespace

int ai_unit_odds(int nation, int unit)
{
    if (!nation_info.valid_index(nation) || !unit_info.used(unit) || !eligible(nation, unit)) return -1;
    const int area = unit_info[unit].area;
    int strength = strength_in(nation, area, 0);
    // Raised to 1 before the sea areas are added, so nothing here and 5 own factors at sea count
    // as 6.
    if (strength == 0) strength = 1;
    // The fraction is dropped after each sea area: 10 own and 2 allied factors here make 11, and 2
    // allied ones at sea then make 12, not 13.
    for (int neighbour : ainfo[area].neighbours)
        if (ainfo.used(neighbour) && ainfo[neighbour].is_sea != 0) strength = strength_in(nation, neighbour, strength);
    int threat = ai_friendly_factors_in_range(nation, area);
    const float level = french_seat_multiplier();
    if (nation == MAJOR_FRANCE) strength = truncated_product(strength, level);
    const bool french_enemy = nation != MAJOR_FRANCE && at_war(nation, MAJOR_FRANCE);
    // Prussia and Austria take the raised threat even while at peace with France; other nations
    // only when at war with it.
    if (nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA || french_enemy) threat = truncated_product(threat, level);
    // Whole-number division: 29 against 10 gives 2, and a threat smaller than the strength gives
    // 0.
    return strength > 0 ? threat / strength : threat;
}

}  // namespace ardensk
