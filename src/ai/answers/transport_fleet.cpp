// The computer player's fleet pickers: which free fleet in an area carries a
// corps, and which warship fleet escorts it, by a score the caller chooses.
#include "ai/answers/transport_fleet.h"

#include "model/areas/area_unit_sums.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

int ships(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

// A minor's fleet serves only while no other major power is at war with the
// nation without being at war with the minor's controller too.
bool minor_fleet_free_to_serve(int nation, int fleet_nation)
{
    if (is_major_power(fleet_nation)) return true;
    const int controller = controlling_power(fleet_nation);
    for (int major = 0; major < kMajorPowerCount; ++major) {
        if (major == nation || !at_war_either_way(major, nation)) continue;
        if (!at_war_either_way(major, controller)) return false;
    }
    return true;
}

// In 1805 Great Britain keeps a small fleet home to guard the army gathered
// in area 122 (grand strategy 1) or 80 (grand strategy 2).
bool kept_home_by_britain(int nation, int area, const COUNTER& fleet)
{
    if (nation != MAJOR_GREAT_BRITAIN || game_state.year != k1805) return false;
    if (ships(fleet, FACTOR_HEAVY_SHIPS) > 10) return false;
    const int strategy = ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy;
    const bool guarded = (area == 122 && strategy == 1) || (area == 80 && strategy == 2);
    return guarded && count_plain_corps(MAJOR_GREAT_BRITAIN, area) != 0 &&
           sum_field_infantry_militia(MAJOR_GREAT_BRITAIN, area) >= 6;
}

bool may_serve(int nation, int area, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != nation && controlling_power(u.nation) != nation && u.nation != game_state.current_nation)
        return false;
    if (u.area != area || unit_kind(unit) != UNIT_KIND_FLEET || u.intercept_mode != -1) return false;
    // A fleet fighting a battle is not free either.
    if (u.battle_state == 1 || u.battle_state == 2) return false;
    if (!minor_fleet_free_to_serve(nation, u.nation)) return false;
    if (carries_units(unit) == 1) return false;
    return !kept_home_by_britain(nation, area, u);
}

// The serving fleet with the strictly highest score above 0 (the first wins
// ties); -1 when none.
template <class Score>
int best_fleet(int nation, int area, Score&& score_of)
{
    int best = -1;
    int best_score = 0;
    for (int i : unit_info.used_indices()) {
        if (!may_serve(nation, area, i)) continue;
        const int score = score_of(unit_info[i]);
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

}  // namespace

int ai_pick_transport_fleet(int nation, int area, int score_mode)
{
    return best_fleet(nation, area, [score_mode](const COUNTER& u) {
        if (ships(u, FACTOR_TRANSPORTS) <= 0 && ships(u, FACTOR_HEAVY_SHIPS) <= 0) return 0;
        if (score_mode == 0) return static_cast<int>(u.movement);
        return 2 * ships(u, FACTOR_TRANSPORTS) + ships(u, FACTOR_HEAVY_SHIPS) + ships(u, FACTOR_LIGHT_SHIPS) / 2;
    });
}

int ai_pick_escort_fleet(int nation, int area, int score_mode)
{
    return best_fleet(nation, area, [score_mode](const COUNTER& u) {
        if (ships(u, FACTOR_HEAVY_SHIPS) <= 0 || ships(u, FACTOR_TRANSPORTS) > 0) return 0;
        if (score_mode == 0) return static_cast<int>(u.movement);
        return ships(u, FACTOR_HEAVY_SHIPS) + ships(u, FACTOR_LIGHT_SHIPS) / 2;
    });
}

}  // namespace ardensk
