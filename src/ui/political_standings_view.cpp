/*
 * Builds the report in two passes over one lookup: first the values for every point column of the
 * strip, then a bar for each nation in use, with the values at that nation's points. Points are
 * clamped to the table's columns before they are used as a lookup key or a width.
 */
#include "ui/political_standings_view.h"

#include <algorithm>

#include "model/lookups/lookups_politics.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kPointWidth = 11;

int within_range(int points) { return std::clamp(points, 0, kPoliticalPointColumns - 1); }

// The three values the report shows; a failed read leaves the last ones.
struct StatusValues {
    int vp = 0;
    int psa = 0;
    int eln = 0;
    // The lookup also gives two values that the report does not show; they go into locals and are
    // dropped.
    void read(int points)
    {
        int sm = 0;
        int zone = 0;
        get_gps_at(points, vp, psa, eln, sm, zone);
    }
};

}  // namespace

// One column's width is added so that zero points still give a visible bar: 0 points are 11 wide
// and 5 points are 66.
int political_bar_width(int points) { return within_range(points) * kPointWidth + kPointWidth; }

PoliticalStandings political_standings()
{
    PoliticalStandings report;
    // Both loops share this object, so a failed read in the second may repeat values from the
    // first.
    StatusValues values;
    for (int p = 0; p < kPoliticalPointColumns; ++p) {
        values.read(p);
        const auto column = static_cast<std::size_t>(p);
        report.strip[0][column] = bounded_text("%d", p);
        report.strip[1][column] = bounded_text("%d", values.vp);
        report.strip[2][column] = bounded_text("%d", values.psa);
        report.strip[3][column] = bounded_text("%d", values.eln);
    }
    const int local = get_local_nation();
    for (int n = 0; n < kPoliticalStandingBars; ++n) {
        PoliticalStandingBar& bar = report.bars[static_cast<std::size_t>(n)];
        // A nation not in use keeps its default bar, and so its place in the array, as the index
        // is the nation's number.
        if (!nation_info.used(n)) continue;
        const NATION& nation = nation_info[n];
        bar.shown = true;
        bar.name = nation.name;
        // The width, hint, lookup and estimate all use the clamped value, so they agree even when
        // the stored points are out of range.
        bar.points = within_range(nation.pp);
        bar.width = political_bar_width(bar.points);
        bar.hint = bounded_text("%d", bar.points);
        values.read(bar.points);
        bar.text = bounded_text("VP:%2d PSA:%d ELN:%d", values.vp, values.psa, values.eln);
        // Only the player's own nation sees where its points are going.
        if (n == local) bar.text += bounded_text(" [EST PS:%d]", bar.points + nation.pp_adjustment);
    }
    return report;
}

}  // namespace ardensk
