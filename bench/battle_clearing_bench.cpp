// Emptying the battle table on the demo scenario, which the rules do at
// every phase start, before the battles of a move are created and at every
// month's end: with no battle stored, and with two battles that list units.
#include <benchmark/benchmark.h>

#include "combat/battle_lists.h"
#include "demo_database.h"
#include "model/store/store.h"

namespace ardensk::bench {
namespace {

constexpr int kParis = 107;
constexpr int kNeisse = 712;

// A battle in slot 0 of the area listing the first `count` used units on
// its two sides.
void store_battle(int area, int count)
{
    BATTLE& b = battles[area][0];
    b.in_use_flag = 1;
    b.undecided = 1;
    b.attacker = 0;
    b.defender = 1;
    int listed = 0;
    for (int unit : unit_info.used_indices()) {
        if (listed == count) break;
        b.units[listed % 2][unit] = 1;
        unit_info[unit].battle_state = 1;
        ++listed;
    }
}

void BM_ClearAllBattlesWithNoneStored(benchmark::State& state)
{
    load_demo_database();
    clear_all_battles();
    for (auto _ : state) {
        clear_all_battles();
        benchmark::DoNotOptimize(battles[kParis][0].in_use_flag);
    }
}
BENCHMARK(BM_ClearAllBattlesWithNoneStored)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClearAllBattlesWithTwoStored(benchmark::State& state)
{
    load_demo_database();
    clear_all_battles();
    for (auto _ : state) {
        state.PauseTiming();
        store_battle(kParis, 20);
        store_battle(kNeisse, 10);
        state.ResumeTiming();
        clear_all_battles();
        benchmark::DoNotOptimize(battles[kParis][0].in_use_flag);
    }
}
BENCHMARK(BM_ClearAllBattlesWithTwoStored)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk::bench
