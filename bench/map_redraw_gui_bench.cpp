// The map window on the demo data in a 1920 x 1080 view: a full redraw
// centred on Paris, the slowest of eight views across the map on the loaded
// scenario and on a started game, and one area's counters redrawn with the
// copy of what changed to the view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "gui_bench_support.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "started_demo_game.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;

// The views of the worst-view figures: the capitals and Neisse, whose
// crowded corner of Silesia was the slowest view measured.
struct View {
    int area;
    const char* name;
};
constexpr std::array kViews = {View{kParis, "Paris"},    View{712, "Neisse"}, View{147, "Berlin"},
                               View{169, "Vienna"},     View{70, "Madrid"},  View{311, "Moscow"},
                               View{572, "Constantinople"}, View{122, "London"}};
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

// Every iteration centres the view on each of kViews and times its full
// redraw; the figure is the slowest view of the iteration, and the
// counters give each view's mean in milliseconds.
void redraw_the_views(benchmark::State& state, TMap& map)
{
    using Clock = std::chrono::steady_clock;
    std::array<double, kViews.size()> seconds{};
    for (auto _ : state) {
        double worst = 0;
        for (std::size_t i = 0; i < kViews.size(); ++i) {
            map.center_map_on_area(kViews[i].area);
            const auto start = Clock::now();
            redraw_map_overlays();
            map.refresh_map();
            benchmark::DoNotOptimize(map.map_surface->surface().constBits());
            const double taken = std::chrono::duration<double>(Clock::now() - start).count();
            seconds[i] += taken;
            worst = std::max(worst, taken);
        }
        state.SetIterationTime(worst);
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    for (std::size_t i = 0; i < kViews.size(); ++i)
        state.counters[std::string(kViews[i].name) + "_ms"] = 1000.0 * seconds[i] / iterations;
}

void SlowestOfEightViewsOnTheLoadedScenario(benchmark::State& state) { redraw_the_views(state, *demo_map().map); }
BENCHMARK(SlowestOfEightViewsOnTheLoadedScenario)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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

// The demo map once a game is started on it with every seat played by a
// person, so that the start plays no computer turns; after the figures of
// the loaded scenario, since the start changes the game in the store.
TMap& started_map()
{
    static TMap* map = [] {
        TMap* shown = demo_map().map;
        if (bench::start_demo_game_for_people(*shown) != 1) std::abort();
        shown->map_surface->resize(kViewWidth, kViewHeight);
        return shown;
    }();
    return *map;
}

void SlowestOfEightViewsOnAStartedGame(benchmark::State& state) { redraw_the_views(state, started_map()); }
BENCHMARK(SlowestOfEightViewsOnAStartedGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk
