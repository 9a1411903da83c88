#include "ai/ai_unit_moves.h"

#include "model/store/store.h"
#include "model/areas/area_record.h"
#include "model/units/unit_classes.h"
#include "rules/movement/unit_moves.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"

namespace ardensk {

// Least form until the computer's move planner is built: the unit goes
// straight to its destination by the placement rules.
int ai_move_unit(int nation, int unit, int destination)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(destination)) return 0;
    if (unit_info[unit].nation != nation) return 0;
    const int box = unit_kind(unit) == UNIT_KIND_FLEET ? AREALOC_PORT : 0;
    return move_unit(unit, destination, box);
}

int both_computer_players(int nation_a, int nation_b)
{
    return is_computer_player(nation_a) == 1 && is_computer_player(nation_b) == 1 ? 2 : 0;
}

int find_nation_unit_at(int nation, int area, int box)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area) || box < 0 || box >= AREALOC_BOX_COUNT) return -1;
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_info.used(unit)) continue;
        const int owner = unit_info[unit].nation;
        if (owner == nation || relation_of(owner, nation) == RELATION_FREE_STATE) return unit;
    }
    return -1;
}

// Least form until the computer's battle resolution is built: the battle
// stays as it is.
void ai_resolve_battle(int /*nation*/, int /*area*/, int /*slot*/) {}

}  // namespace ardensk
