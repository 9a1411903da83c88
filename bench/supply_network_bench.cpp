// The depot supply network and the supply states on the demo scenario: the
// network of each of the seven major powers, and the supply cost check of
// all their corps, which the rules run for every nation every phase; the
// scenario is loaded with its table project, as the game loads it.
#include <benchmark/benchmark.h>

#include "demo_database.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/supply_network.h"

namespace ardensk::bench {
namespace {

int placed_depots()
{
    int count = 0;
    for (int major = MAJOR_FRANCE; major <= MAJOR_AUSTRIA; ++major) {
        rebuild_supply_network(major);
        for (int row = 0; row < kSupplyRows; ++row)
            if (supply_network().depot_links[row][0] != -1) ++count;
    }
    return count;
}

void BM_SupplyNetworksOfTheSevenMajors(benchmark::State& state)
{
    load_demo_database();
    for (auto _ : state) {
        for (int major = MAJOR_FRANCE; major <= MAJOR_AUSTRIA; ++major) {
            rebuild_supply_network(major);
            benchmark::DoNotOptimize(supply_network().depot_links[0][1]);
        }
    }
    state.counters["depots"] = placed_depots();
}
BENCHMARK(BM_SupplyNetworksOfTheSevenMajors)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SupplyCostOfTheSevenMajors(benchmark::State& state)
{
    load_demo_database();
    int total = 0;
    for (auto _ : state) {
        total = 0;
        for (int major = MAJOR_FRANCE; major <= MAJOR_AUSTRIA; ++major) total += compute_supply_cost(major);
        benchmark::DoNotOptimize(total);
    }
    state.counters["supply_cost"] = total;
}
BENCHMARK(BM_SupplyCostOfTheSevenMajors)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk::bench
