// The map window on the demo data, a 1920 x 1080 view centred on Paris:
// a full redraw of what the view shows, and one area's counters redrawn
// with the copy of what changed to the view.
#include <benchmark/benchmark.h>

#include <memory>

#include "gui_bench_support.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

// The demo scenario loaded into the map window once for every benchmark of
// the program.
struct DemoMap {
    DemoMap()
    {
        bench::ensure_offscreen_application();
        reset_store();
        if (!create_shell_windows()) std::abort();
        map = shell_windows().Map;
        if (map->load_scenario(0) != 1) std::abort();
        map->map_surface->resize(kViewWidth, kViewHeight);
        map->center_map_on_area(kParis);
        redraw_map_overlays();
        map->refresh_map();
    }
    bench::DemoGameFolder folder;
    ScriptedSeam seam;
    TMap* map = nullptr;
};

DemoMap& demo_map()
{
    static DemoMap demo;
    return demo;
}

void FullRedrawOfTheViewOnParis(benchmark::State& state)
{
    TMap& map = *demo_map().map;
    for (auto _ : state) {
        redraw_map_overlays();
        map.refresh_map();
        benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    }
}
BENCHMARK(FullRedrawOfTheViewOnParis)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void AreaCountersRedrawnWithTheirBlit(benchmark::State& state)
{
    TMap& map = *demo_map().map;
    for (auto _ : state) {
        redraw_area_counters(kParis);
        const QRect changed = blit_touched_map_part(map.map_surface->surface(), map_scroll_x, map_scroll_y);
        map.map_surface->update(changed);
        benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    }
}
BENCHMARK(AreaCountersRedrawnWithTheirBlit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk
