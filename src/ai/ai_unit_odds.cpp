#include "ai/ai_unit_odds.h"

#include "games/player_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The year from which France's level no longer weighs on the odds.
constexpr int kLevelsEvenYear = 1813;

// How much the level of France's seat strengthens France and frightens
// its enemies; single precision, as the level tables are written.
float french_level_factor()
{
    if (game_state.year >= kLevelsEvenYear) return 1.0f;
    if (!player_info.valid_index(MAJOR_FRANCE)) return 1.0f;
    switch (player_info[MAJOR_FRANCE].type) {
    case PLAYER_TYPE_HUMAN:
    case PLAYER_TYPE_EASY_AI:
        return 1.05f;
    case PLAYER_TYPE_MED_AI:
        return 1.1f;
    case PLAYER_TYPE_HARD_AI:
        return 1.15f;
    default:
        return 1.0f;
    }
}

// The nation's own field and city factors in the area and three quarters
// of its allies' free field factors, added to `base` and truncated.
int with_side_strength_in(int base, int nation, int area)
{
    const int own = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
    return static_cast<int>(static_cast<long double>(base + own) +
                            0.75L * static_cast<long double>(sum_allied_field_factors_free(nation, area)));
}

bool eligible(int nation, const COUNTER& u, int unit)
{
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    if (u.area < 0 || !ainfo.valid_index(u.area)) return false;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_LEADER) return false;
    return unit_has_special_type(unit, SPECIAL_FREIKORPS) == 0 && unit_has_special_type(unit, SPECIAL_GUERRILLA) == 0;
}

}  // namespace

int ai_unit_odds(int nation, int unit)
{
    if (!nation_info.valid_index(nation) || !unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    if (!eligible(nation, u, unit)) return -1;
    const int area = u.area;
    int strength = with_side_strength_in(0, nation, area);
    if (strength == 0) strength = 1;
    // Forces across a sea border can be brought over to help.
    for (int next : ainfo[area].neighbours)
        if (ainfo.valid_index(next) && ainfo[next].is_sea == 1)
            strength = with_side_strength_in(strength, nation, next);
    int threat = ai_friendly_factors_in_range(nation, area);
    const float level = french_level_factor();
    if (nation == MAJOR_FRANCE) strength = truncated_product(strength, level);
    const bool french_enemy = nation != MAJOR_FRANCE && at_war(nation, MAJOR_FRANCE);
    if (nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA || french_enemy)
        threat = truncated_product(threat, level);
    return threat / strength;
}

}  // namespace ardensk
