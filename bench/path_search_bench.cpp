// The route search on the demo map: the computer's land route from Paris to
// Moscow, and the reach table of a French corps in Paris. Both run for every
// unit of every computer-played nation each phase.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::bench {
namespace {

constexpr const char* kDatabase = "Data\\databases\\wqmnw001.ged";
constexpr int kParis = 107;
constexpr int kMoscow = 311;

void load_demo()
{
    set_game_folder(ARDENSK_GAME_FOLDER);
    if (read_scenario_database(kDatabase) != DB_OK) std::abort();
}

int french_corps_in_paris()
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area == kParis && u.nation == MAJOR_FRANCE && u.land_flag != 0 && u.movement > 0) return unit;
    }
    std::abort();
}

void BM_FindPathParisToMoscow(benchmark::State& state)
{
    load_demo();
    int length = 0;
    for (auto _ : state) {
        path_clear();
        path_append(kParis);
        benchmark::DoNotOptimize(find_path(kParis, kMoscow, PATH_AI_LAND, MAJOR_FRANCE, -1, length));
    }
    state.counters["route_areas"] = length;
}
BENCHMARK(BM_FindPathParisToMoscow);

void BM_ReachTableOfACorpsInParis(benchmark::State& state)
{
    load_demo();
    const int corps = french_corps_in_paris();
    unit_info[corps].movement_points = unit_info[corps].movement;
    for (auto _ : state) benchmark::DoNotOptimize(compute_reachable_areas(corps));
    state.counters["movement_points"] = unit_info[corps].movement;
}
BENCHMARK(BM_ReachTableOfACorpsInParis);

}  // namespace
}  // namespace ardensk::bench
