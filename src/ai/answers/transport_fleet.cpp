#include "ai/answers/transport_fleet.h"

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

int ships(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

// The free fleet of the nation or a nation it controls in the area with the
// highest score (the first wins ties); a score below 0 leaves a fleet out.
template <class Score>
int best_free_fleet(int nation, int area, Score&& score_of)
{
    int best = -1;
    int best_score = -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area != area || unit_kind(i) != UNIT_KIND_FLEET) continue;
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        if (u.intercept_mode != -1 || u.battle_state == 1 || u.battle_state == 2) continue;
        const int score = score_of(u);
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

}  // namespace

// Least form until the computer player is built: the transport score only.
int ai_pick_transport_fleet(int nation, int area, int score_mode)
{
    (void)score_mode;  // the transport score is the only one the unit rules ask for
    return best_free_fleet(nation, area, [](const COUNTER& u) {
        return 2 * ships(u, FACTOR_TRANSPORTS) + ships(u, FACTOR_HEAVY_SHIPS) + ships(u, FACTOR_LIGHT_SHIPS) / 2;
    });
}

int ai_pick_escort_fleet(int nation, int area, int score_mode)
{
    (void)score_mode;  // every caller scores warships alone
    return best_free_fleet(nation, area, [](const COUNTER& u) {
        if (ships(u, FACTOR_HEAVY_SHIPS) <= 0 || ships(u, FACTOR_TRANSPORTS) > 0) return -1;
        return ships(u, FACTOR_HEAVY_SHIPS) + ships(u, FACTOR_LIGHT_SHIPS) / 2;
    });
}

}  // namespace ardensk
