// The program's start on the demo data, up to the main menu on the screen:
// the windows opened (the main menu made; the others are made when first
// used), the main menu activated and shown, the events that showing it
// posts handled; then everything taken down again.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "gui_bench_support.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {
namespace {

void StartUpToTheMainMenu(benchmark::State& state)
{
    bench::ensure_offscreen_application();
    bench::DemoGameFolder folder;
    ScriptedSeam seam;
    for (auto _ : state) {
        reset_store();
        if (!create_shell_windows()) {
            state.SkipWithError("the windows could not be made");
            break;
        }
        TMainmenu& menu = *shell_windows().Mainmenu;
        menu.FormActivate();
        menu.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(menu.ending());
        state.PauseTiming();
        destroy_shell_windows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk
