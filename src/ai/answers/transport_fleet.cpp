#include "ai/answers/transport_fleet.h"

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

// Least form until the computer player is built: the transport score only.
int ai_pick_transport_fleet(int nation, int area, int score_mode)
{
    (void)score_mode;  // the transport score is the only one the unit rules ask for
    int best = -1;
    int best_score = -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area != area || unit_kind(i) != UNIT_KIND_FLEET) continue;
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        if (u.intercept_mode != -1 || u.battle_state == 1 || u.battle_state == 2) continue;
        const int score = 2 * u.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] +
                          u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] +
                          u.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] / 2;
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

}  // namespace ardensk
