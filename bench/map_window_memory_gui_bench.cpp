// The peak memory of a process that shows the demo scenario in the map
// window: load, a full redraw of a 1920 x 1080 view on Paris, a scroll and
// its redraw. A program of its own, so that no other benchmark's memory
// counts; the figure is the counter PeakMB (the process's peak resident
// size).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "gui_bench_support.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;

double peak_resident_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void DemoMapWindowPeakMemory(benchmark::State& state)
{
    bench::ensure_offscreen_application();
    bench::DemoGameFolder folder;
    ScriptedSeam seam;
    reset_store();
    if (!create_shell_windows()) {
        state.SkipWithError("the windows could not be made");
        return;
    }
    TMap& map = *shell_windows().Map;
    for (auto _ : state) {
        if (map.load_scenario(0) != 1) {
            state.SkipWithError("the demo scenario did not load");
            break;
        }
        map.map_surface->resize(1920, 1080);
        map.center_map_on_area(kParis);
        redraw_map_overlays();
        map.refresh_map();
        map_scroll_x += 400;
        map.refresh_map();
    }
    state.counters["PeakMB"] = peak_resident_megabytes();
    destroy_shell_windows();
}
BENCHMARK(DemoMapWindowPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardensk
