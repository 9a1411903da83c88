// The map window on the demo data in a 1920 x 1080 view: a full redraw
// centred on Paris; the slowest full redraw among the views that a sweep of
// every land area found the slowest, on the loaded scenario and on a
// started game; the slowest redraw of one area's counters with the copy of
// what changed, among the areas the sweep found the slowest; and the sweep
// itself, which fails when a view or an area outside those lists has become
// slower than the lists' slowest, so that the figures cannot flatter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "gui_bench_support.h"
#include "map_sweep.h"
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
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;

// The land areas whose centred views took the longest full redraws in
// sweeps of all of them, on the loaded scenario and on a started game (the
// sweep's benchmark below checks that they still do): the crowded views of
// northern Germany, Saxony, Bohemia and the Baltic coast, and Novgorod.
constexpr std::array kWorstViews = {153, 154, 157, 420, 444, 442, 411, 413, 416, 421, 140, 719, 279, 405};
// Each area's redraw is timed after a full redraw of its view, which the
// figure leaves out: a fixed count of rounds, as the time that counts is a
// small part of the time taken.
constexpr int kAreaRedrawRounds = 20;
// The land areas whose counters took the longest to redraw with their copy
// to the view, each in the view centred on it: on the loaded scenario the
// wide Russian areas, whose neighbours are hatched again, Amsterdam and
// Bergen; on a started game the crowded areas of Bohemia, Moravia, Hungary
// and northern Germany.
constexpr std::array kWorstAreaRedraws = {264, 286, 243, 251, 275, 268, 274, 258, 250, 278, 246, 245,
                                          676, 404, 206, 181, 192, 177, 190, 445, 436, 406};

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

void FullRedrawOfTheViewOnParis(benchmark::State& state)
{
    TMap& map = *demo_map().map;
    map.center_map_on_area(kParis);
    for (auto _ : state) {
        redraw_map_overlays();
        map.refresh_map();
        benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    }
}
BENCHMARK(FullRedrawOfTheViewOnParis)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each iteration times `measure` on every area of the list; the iteration's
// time is the slowest, and the counters give each area's mean in
// milliseconds.
template <std::size_t N, class Measure>
void slowest_of(benchmark::State& state, const std::array<int, N>& areas, Measure&& measure)
{
    std::array<double, N> seconds{};
    for (auto _ : state) {
        double worst = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double taken = measure(areas[i]);
            seconds[i] += taken;
            worst = std::max(worst, taken);
        }
        state.SetIterationTime(worst);
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    for (std::size_t i = 0; i < N; ++i)
        state.counters[bench::area_label(areas[i]) + "_ms"] = 1000.0 * seconds[i] / iterations;
}

void SlowestOfTheWorstViewsOnTheLoadedScenario(benchmark::State& state)
{
    TMap& map = *demo_map().map;
    slowest_of(state, kWorstViews, [&](int area) { return bench::time_full_redraw(map, area); });
}
BENCHMARK(SlowestOfTheWorstViewsOnTheLoadedScenario)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void SlowestAreaRedrawWithItsBlit(benchmark::State& state)
{
    TMap& map = *demo_map().map;
    slowest_of(state, kWorstAreaRedraws, [&](int area) { return bench::time_area_redraw(map, area); });
}
BENCHMARK(SlowestAreaRedrawWithItsBlit)
    ->UseManualTime()
    ->Iterations(kAreaRedrawRounds)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The sweep of every land area's view: fails when one outside a list is
// slower than the list's slowest by more than the sweep's own noise, also
// when both are timed again.
template <std::size_t V, std::size_t A>
void sweep_against_the_lists(benchmark::State& state, TMap& map, const std::array<int, V>& views,
                             const std::array<int, A>& areas)
{
    for (auto _ : state) {
        std::vector<bench::AreaTimes> times = bench::sweep_land_views(map);
        bench::SweepVerdict full = bench::judge_sweep(times, views, &bench::AreaTimes::full_redraw);
        bench::SweepVerdict area = bench::judge_sweep(times, areas, &bench::AreaTimes::area_redraw);
        // A view that only looked slower is timed again with the lists'
        // before the lists are judged out of date.
        if (!full.failure("").empty()) bench::time_again(map, times, views, full.suspects(views));
        if (!area.failure("").empty()) bench::time_again(map, times, areas, area.suspects(areas));
        full = bench::judge_sweep(times, views, &bench::AreaTimes::full_redraw);
        area = bench::judge_sweep(times, areas, &bench::AreaTimes::area_redraw);
        state.counters["views"] = static_cast<double>(times.size());
        state.counters["listed_full_ms"] = 1000.0 * full.listed_worst;
        state.counters["other_full_ms"] = 1000.0 * full.other_worst;
        state.counters["listed_area_us"] = 1e6 * area.listed_worst;
        state.counters["other_area_us"] = 1e6 * area.other_worst;
        const std::string failure = full.failure("full redraw") + area.failure("area redraw");
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

void NoLandViewIsSlowerThanTheListsOnTheLoadedScenario(benchmark::State& state)
{
    sweep_against_the_lists(state, *demo_map().map, kWorstViews, kWorstAreaRedraws);
}
BENCHMARK(NoLandViewIsSlowerThanTheListsOnTheLoadedScenario)->Iterations(1)->Unit(benchmark::kMillisecond);

void SlowestOfTheWorstViewsOnAStartedGame(benchmark::State& state)
{
    TMap& map = started_map();
    slowest_of(state, kWorstViews, [&](int area) { return bench::time_full_redraw(map, area); });
}
BENCHMARK(SlowestOfTheWorstViewsOnAStartedGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void SlowestAreaRedrawWithItsBlitOnAStartedGame(benchmark::State& state)
{
    TMap& map = started_map();
    slowest_of(state, kWorstAreaRedraws, [&](int area) { return bench::time_area_redraw(map, area); });
}
BENCHMARK(SlowestAreaRedrawWithItsBlitOnAStartedGame)
    ->UseManualTime()
    ->Iterations(kAreaRedrawRounds)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void NoLandViewIsSlowerThanTheListsOnAStartedGame(benchmark::State& state)
{
    sweep_against_the_lists(state, started_map(), kWorstViews, kWorstAreaRedraws);
}
BENCHMARK(NoLandViewIsSlowerThanTheListsOnAStartedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ardensk
