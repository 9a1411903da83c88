// Creating a naval battle on the demo scenario as a fleet's move does: the
// battle table emptied, then the battle built in slot 0 of the area where a
// fleet of one nation has sailed to a fleet of another. Goal: well below a
// millisecond, the emptying no longer most of it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "combat/battle_creation.h"
#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "demo_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/unit_moves.h"

namespace ardensk::bench {
namespace {

struct Meeting {
    int area = -1;
    int first = -1;   ///< the nation of the fleet that was there
    int second = -1;  ///< the nation of the fleet that came
};

// The first placed fleet, joined by the first placed fleet of another
// nation: the demo starts with no two nations' fleets in one area.
Meeting fleets_meeting()
{
    for (int a : unit_info.used_indices()) {
        if (!unit_is_kind(a, UNIT_KIND_FLEET) || !ainfo.used(unit_info[a].area)) continue;
        for (int b : unit_info.used_indices()) {
            const COUNTER& u = unit_info[b];
            if (!unit_is_kind(b, UNIT_KIND_FLEET) || !ainfo.used(u.area) || u.nation == unit_info[a].nation) continue;
            if (move_unit(b, unit_info[a].area, unit_info[a].slot) != 1) continue;
            return {unit_info[a].area, unit_info[a].nation, u.nation};
        }
    }
    return {};
}

void BM_NavalBattleCreation(benchmark::State& state)
{
    load_demo_database();
    const Meeting m = fleets_meeting();
    if (m.area == -1) std::abort();
    int created = 0;
    for (auto _ : state) {
        clear_all_battles();
        created = setup_battle(m.area, m.first, m.second, BATTLE_TYPE_NAVAL);
        benchmark::DoNotOptimize(battles[m.area][0].in_use_flag);
    }
    clear_all_battles();
    state.counters["created"] = created;
    state.counters["area"] = m.area;
}
BENCHMARK(BM_NavalBattleCreation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk::bench
