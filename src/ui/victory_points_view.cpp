/*
 * Turns the nation records into the labels and bar heights of the victory point chart. One scale,
 * taken from the largest need among the majors of nations 0 to 9, serves all columns, so bars can
 * be compared although fewer nations are drawn.
 */
#include "ui/victory_points_view.h"

#include <algorithm>

#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The majors that count for the scale: nations 0..9.
constexpr int kScaleNations = 10;
constexpr int kMonthsOfTheWhole = 132;
constexpr int kTallestBar = 150;
constexpr int kColumnStep = 80;
constexpr int kFirstColumn = 8;

bool is_major(int nation)
{
    const NATION* record = nation_info.find(nation);
    return record != nullptr && record->kind == NATION_KIND_MAJOR;
}

// A bar never reaches below the base line nor out of the window's top.
int bar_height(int points, int scale) { return std::clamp(points / scale, 0, kVictoryPointBaseLine); }

}  // namespace

// Rounds up only when the remainder passes 4: 454 gives 3, 455 gives 4. The floor of 1 keeps
// bar_height from dividing by zero.
int victory_point_scale(int largest_need)
{
    int scale = largest_need / kTallestBar;
    if (largest_need % kTallestBar > 4) ++scale;
    return std::max(scale, 1);
}

VictoryPointStatus victory_point_status()
{
    VictoryPointStatus status;
    // Multiplied before the integer division: turn 33 gives 25, where dividing first would give 0.
    status.progress = bounded_text("%d", game_state.turn * 100 / kMonthsOfTheWhole);
    int largest_need = 0;
    for (int n = 0; n < kScaleNations; ++n)
        if (is_major(n)) largest_need = std::max(largest_need, nation_info[n].vp_needed);
    status.scale = victory_point_scale(largest_need);
    for (int n = 0; n < kVictoryPointColumns; ++n) {
        VictoryPointColumn& column = status.columns[static_cast<std::size_t>(n)];
        const NATION& nation = nation_info[n];
        // Set before the unused check, so an empty column still has its place; nation 2 stands at
        // 168.
        column.left = kFirstColumn + kColumnStep * n;
        if (!nation_info.used(n)) continue;
        column.name = nation.name;
        column.vp = bounded_text("%d", nation.vp);
        column.major = is_major(n);
        // A nation that is no major keeps its name and points but gets no bars.
        if (!column.major) continue;
        // A need below 1 counts as a share of 0, which avoids dividing by zero; 30 points of 120
        // give 25%.
        const double share = nation.vp_needed < 1 ? 0.0 : 100.0 * nation.vp / nation.vp_needed;
        column.vp_height = bar_height(nation.vp, status.scale);
        column.share = bounded_text("%2.0f%%", share);
        column.needed_height = bar_height(nation.vp_needed, status.scale);
        column.needed = bounded_text("%d", nation.vp_needed);
    }
    return status;
}

}  // namespace ardensk
