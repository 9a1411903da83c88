// The peak memory of a process that starts a new game on the demo scenario
// through the map window and shows it, as a player comes to it: the main
// menu painted, the start, the menu hidden, the map window shown, a full
// redraw of a 1920 x 1080 view on Paris, a scroll and its redraw. A program
// of its own, measured once; the figure is the counter PeakMB (millions of
// bytes). Goal: below 150 MB.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "demo_windows.h"
#include "peak_memory.h"
#include "started_demo_game.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {
namespace {

void StartedDemoGamePeakMemory(benchmark::State& state)
{
    const bench::DemoWindows windows;
    if (!windows.made) {
        state.SkipWithError("the windows could not be made");
        return;
    }
    TMap& map = windows.map();
    QApplication::processEvents();  // the main menu painted, as at the program's start
    for (auto _ : state) {
        if (bench::start_demo_game_for_people(map) != 1) {
            state.SkipWithError("the demo game did not start");
            break;
        }
        shell_windows().Mainmenu->hide();  // as New Game leaves the main menu
        map.show();
        QApplication::processEvents();
        bench::show_view_on_paris(map);
    }
    bench::report_peak_memory(state);
}
BENCHMARK(StartedDemoGamePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardensk
