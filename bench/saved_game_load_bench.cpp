// Loading a saved game of the demo scenario, paired with the raw read of
// its two files (the record and the state) in the same iterations. Goal: at
// most 2 times the raw read. The table project the game names is the one
// loaded, so that it is not read again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "demo_database.h"
#include "games/saved_games.h"
#include "gui_bench_support.h"
#include "paired_timing.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "raw_file_read.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

void BM_SavedGameLoad(benchmark::State& state)
{
    load_demo_database();
    const DemoGameFolder folder;
    ScriptedSeam seam;
    const std::string path = saved_game_path("Bench Game");
    if (path.empty() || save_game(path.c_str()) != SAVE_OK) std::abort();
    const fs::path record = resolve_game_path(path);
    const fs::path saved_state = resolve_game_path(saved_game_state_path(path));
    // The table project of the copied folder was written just now; in play
    // it is older than the few seconds in which the loader does not trust
    // a file's times alone and compares its bytes.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (load_game(path.c_str()) != SAVE_OK) std::abort();
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] {
            raw_read(record);
            raw_read(saved_state);
        });
        timing.own([&] {
            if (load_game(path.c_str()) != SAVE_OK) std::abort();
        });
    }
    timing.report("to_raw_read");
}
BENCHMARK(BM_SavedGameLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace ardensk::bench
