// The peak memory of a process that starts a new game on the demo scenario
// as a player starts it: the main menu painted, a click on New Game, the
// players screen painted, a click on Start (the seats as the screen offers
// them), the map window shown with the game; then a full redraw of a
// 1920 x 1080 view on Paris, a scroll and its redraw. A program of its own,
// measured once; the figure is the counter PeakMiB (2^20 bytes; PeakMB in
// millions of bytes). Goal: at most 100 MiB.
#include <benchmark/benchmark.h>

#include "demo_windows.h"
#include "peak_memory.h"
#include "player_start.h"

namespace ardensk {
namespace {

void StartedDemoGamePeakMemory(benchmark::State& state)
{
    const bench::DemoWindows windows;
    if (!windows.made) {
        state.SkipWithError("the windows could not be made");
        return;
    }
    for (auto _ : state) {
        TMap* map = bench::start_game_by_clicks();
        if (map == nullptr) {
            state.SkipWithError("the demo game did not start from the players screen");
            break;
        }
        bench::show_view_on_paris(*map);
    }
    bench::report_peak_memory(state);
}
BENCHMARK(StartedDemoGamePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardensk
