// A new game on the demo scenario through the map window, timed from the
// Start button: the scenario loaded with its pictures, the game started
// with every seat played by a person, and the first full redraw of a
// 1920 x 1080 view on Paris. Goal: below 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "demo_windows.h"
#include "started_demo_game.h"

namespace ardensk {
namespace {

void NewGameThroughTheMapWindow(benchmark::State& state)
{
    const bench::DemoWindows windows;
    if (!windows.made) {
        state.SkipWithError("the windows could not be made");
        return;
    }
    TMap& map = windows.map();
    map.map_surface->resize(1920, 1080);
    for (auto _ : state) {
        if (bench::start_demo_game_for_people(map) != 1) {
            state.SkipWithError("the demo game did not start");
            break;
        }
        map.center_map_on_area(bench::kParisArea);
        redraw_map_overlays();
        map.refresh_map();
        QApplication::processEvents();
        benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    }
}
BENCHMARK(NewGameThroughTheMapWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk
