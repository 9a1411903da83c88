// The redraw benchmarks' timings of one view and a sweep over the views
// centred on every land area, with the verdict whether the views a
// benchmark keeps as the slowest still are.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/map_view.h"

namespace ardensk::bench {

/// "Neisse_712": an area's name and number, for a counter's name.
inline std::string area_label(int area)
{
    return std::string(ainfo.used(area) ? ainfo[area].name : "none") + "_" + std::to_string(area);
}

/// Seconds of one full redraw of the view centred on the area, the copy to
/// the view included.
inline double time_full_redraw(TMap& map, int area)
{
    using Clock = std::chrono::steady_clock;
    map.center_map_on_area(area);
    const auto start = Clock::now();
    redraw_map_overlays();
    map.refresh_map();
    benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Seconds of the redraw of the area's counters and the copy of what it
/// changed to the view, in the view centred on it after a full redraw
/// (untimed).
inline double time_area_redraw(TMap& map, int area)
{
    using Clock = std::chrono::steady_clock;
    map.center_map_on_area(area);
    redraw_map_overlays();
    map.refresh_map();
    const auto start = Clock::now();
    redraw_area_counters(area);
    const QRect changed = blit_touched_map_part(map.map_surface->surface(), map_scroll_x, map_scroll_y);
    map.map_surface->update(changed);
    benchmark::DoNotOptimize(map.map_surface->surface().constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct AreaTimes {
    int area = -1;
    double full_redraw = 0;  ///< seconds, the best of the sweep's rounds
    double area_redraw = 0;  ///< seconds, the best of the sweep's rounds
};

/// Rounds of each timing in a sweep: its best is kept, so that a moment of
/// the machine's load does not make a view look slow.
inline constexpr int kSweepRounds = 5;

/// Times the view of `t.area` for another kSweepRounds rounds, keeping the
/// best of all.
inline void time_view(TMap& map, AreaTimes& t)
{
    for (int round = 0; round < kSweepRounds; ++round) {
        t.full_redraw = std::min(t.full_redraw, time_full_redraw(map, t.area));
        t.area_redraw = std::min(t.area_redraw, time_area_redraw(map, t.area));
    }
}

/// Both timings for the view centred on each used land area, in area order.
inline std::vector<AreaTimes> sweep_land_views(TMap& map)
{
    std::vector<AreaTimes> times;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea) continue;
        AreaTimes t{area, 1e9, 1e9};
        time_view(map, t);
        times.push_back(t);
    }
    return times;
}

/// Times again the views of the listed areas and of `suspects`, so that a
/// view that looked slow under a moment of load is judged on more rounds.
template <class List>
void time_again(TMap& map, std::vector<AreaTimes>& times, const List& listed, const std::vector<int>& suspects)
{
    for (AreaTimes& t : times)
        if (std::find(listed.begin(), listed.end(), t.area) != listed.end() ||
            std::find(suspects.begin(), suspects.end(), t.area) != suspects.end())
            time_view(map, t);
}

/// How much slower than the listed views' slowest another view may be
/// before the list is taken as out of date: the sweep's own spread.
inline constexpr double kSweepMargin = 0.20;

struct SweepVerdict {
    double listed_worst = 0;  ///< seconds, the slowest listed view
    double other_worst = 0;   ///< seconds, the slowest view not listed
    std::vector<AreaTimes> slowest;  ///< the ten slowest views of the sweep, slowest first

    /// The slowest views that are not listed.
    template <class List>
    std::vector<int> suspects(const List& listed) const
    {
        std::vector<int> areas;
        for (const AreaTimes& t : slowest)
            if (std::find(listed.begin(), listed.end(), t.area) == listed.end()) areas.push_back(t.area);
        return areas;
    }

    /// Empty while the list holds; else what is wrong, and the slowest
    /// views to list instead.
    std::string failure(const char* what) const
    {
        if (other_worst <= listed_worst * (1.0 + kSweepMargin)) return {};
        char line[200];
        std::snprintf(line, sizeof line, "%s: a view not listed takes %.3f ms, the listed %.3f ms; the slowest:", what,
                      1000.0 * other_worst, 1000.0 * listed_worst);
        std::string text = line;
        for (const AreaTimes& t : slowest) text += " " + std::to_string(t.area);
        return text + ". ";
    }
};

/// Compares the slowest of the listed areas with the slowest of the others
/// by one of the sweep's timings.
template <class List>
SweepVerdict judge_sweep(std::vector<AreaTimes> times, const List& listed, double AreaTimes::*timing)
{
    SweepVerdict verdict;
    for (const AreaTimes& t : times) {
        const bool in_list = std::find(listed.begin(), listed.end(), t.area) != listed.end();
        double& worst = in_list ? verdict.listed_worst : verdict.other_worst;
        worst = std::max(worst, t.*timing);
    }
    std::sort(times.begin(), times.end(), [&](const AreaTimes& a, const AreaTimes& b) { return a.*timing > b.*timing; });
    times.resize(std::min<std::size_t>(times.size(), 10));
    verdict.slowest = times;
    return verdict;
}

}  // namespace ardensk::bench
