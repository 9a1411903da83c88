// The peak memory of a process that shows the demo scenario in the map
// window: load, a full redraw of a 1920 x 1080 view on Paris, a scroll and
// its redraw. A program of its own, measured once, so that no other
// benchmark's memory counts; the figure is the counter PeakMB (the
// process's peak resident size in millions of bytes). Goal: below 150 MB.
#include <benchmark/benchmark.h>

#include "demo_windows.h"
#include "peak_memory.h"

namespace ardensk {
namespace {

void DemoMapWindowPeakMemory(benchmark::State& state)
{
    const bench::DemoWindows windows;
    if (!windows.made) {
        state.SkipWithError("the windows could not be made");
        return;
    }
    for (auto _ : state) {
        if (windows.map().load_scenario(0) != 1) {
            state.SkipWithError("the demo scenario did not load");
            break;
        }
        bench::show_view_on_paris(windows.map());
    }
    bench::report_peak_memory(state);
}
BENCHMARK(DemoMapWindowPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardensk
