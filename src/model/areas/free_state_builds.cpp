/*
 * Decides whether one area has builds waiting for the current nation, settling phase, relation and
 * capital before it sums the force pool of the nation the area belongs to.
 */
#include "model/areas/free_state_builds.h"

#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

bool free_state_builds_due_in(int area)
{
    if (!ainfo.used(area) || current_phase_type() != PHASE_BUILDS) return false;
    const int holder = game_state.current_nation;
    const int state = ainfo[area].nation;
    if (!nation_info.used(state) || !nation_info.used(holder)) return false;
    if (nation_info[holder].relation[state] != RELATION_FREE_STATE) return false;
    if (nation_info[state].capital_area != area) return false;
    int available = 0;
    // Factors stamped with a later turn are not counted, so a pool holding only future builds
    // gives 0 here and the answer is false.
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) available += force_pool_count(state, game_state.turn, type);
    return available > 0;
}

}  // namespace ardensk
