/*
 * Keeps the political colouring of the overview picture. colour_areas_by_control goes through the
 * major powers and picks the areas to shade, and shade_area_on_overview checks each one again with
 * shaded_by_switches before it fills the reduced outline straight into map_graphics().overview.
 * The switches are stored in the current nation's record, so they change with
 * game_state.current_nation. Turning a switch off does not undo a fill: reload_overview_picture
 * has to put the unshaded picture back before the areas are coloured again.
 */
#include "ui/forms/map_overview.h"

#include <algorithm>
#include <vector>

#include "model/queries/nation_queries.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "ui/forms/area_coverage.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

// Judges by the area's own nation. A minor or creatable nation needs a partner from
// political_status, and a switch at 0 blocks only the status it stands for. A major's area meets
// the home switch only while that major controls it. Whatever passes still depends on the
// political shading option.
bool shaded_by_switches(const AINFO& area)
{
    const int n = area.nation;
    if (!nation_info.used(n)) return false;
    const int kind = nation_info[n].kind;
    if (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE) {
        int partner = -1;
        int code = 0;
        political_status(n, partner, code);
        if (partner == -1) return false;
        if (code == RELATION_FREE_STATE && map_switch(MapSwitch::free_states) == 0) return false;
        if (code == RELATION_CONQUERED && map_switch(MapSwitch::conquered) == 0) return false;
    }
    if (kind == NATION_KIND_MAJOR && area.controller == n && map_switch(MapSwitch::home) == 0) return false;
    return is_political_shading_on();
}

}  // namespace

// Without a current nation in use every switch reads 0, which the tests here take as off.
int map_switch(MapSwitch which)
{
    const int c = game_state.current_nation;
    if (!nation_info.used(c)) return 0;
    const NATION& n = nation_info[c];
    switch (which) {
    case MapSwitch::conquered: return n.show_conquered;
    case MapSwitch::free_states: return n.show_free_states;
    case MapSwitch::home: return n.show_home_nation;
    }
    return 0;
}

void set_map_switch(MapSwitch which, bool on)
{
    const int c = game_state.current_nation;
    if (!nation_info.used(c)) return;
    NATION& n = nation_info[c];
    const int value = on ? 1 : 0;
    if (which == MapSwitch::conquered) n.show_conquered = value;
    if (which == MapSwitch::free_states) n.show_free_states = value;
    if (which == MapSwitch::home) n.show_home_nation = value;
}

void shade_area_on_overview(int area, QColor colour)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    if (!shaded_by_switches(a)) return;
    gui::Bitmap& overview = map_graphics().overview;
    if (overview.empty()) return;
    const OverviewScale scale = overview_scale(overview.width(), overview.height(), 0);
    std::vector<QPoint> points;
    // The count comes from the area's record, so it is held to 0 to 40 before it indexes the
    // outline.
    const int count = std::clamp(static_cast<int>(a.outline_count), 0, 40);
    for (int p = 0; p < count; ++p) {
        // Whole-number division brings map coordinates down to the picture: with a ratio of 8, x =
        // 1003 gives 125. The clamp keeps the point inside the picture.
        const int x = std::clamp(a.outline[p].x / scale.x_ratio, 0, overview.width() - 1);
        const int y = std::clamp(a.outline[p].y / scale.y_ratio, 0, overview.height() - 1);
        points.emplace_back(x, y);
    }
    area_overview_coverage(area, points).fill(overview.image(), QPoint(0, 0), overview.image().rect(), colour,
                                              gui::BrushStyle::solid);
}

void colour_areas_by_control()
{
    const bool conquered = map_switch(MapSwitch::conquered) == 1;
    const bool free_states = map_switch(MapSwitch::free_states) == 1;
    const bool home = map_switch(MapSwitch::home) == 1;
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i) || nation_info[i].kind != NATION_KIND_MAJOR) continue;
        const QColor colour = record_colour(nation_info[i].color);
        const QColor free_colour = record_colour(nation_info[i].free_state_color);
        for (int area : ainfo.used_indices()) {
            const AINFO& a = ainfo[area];
            if (a.is_sea) continue;
            // For an area of nation 5 controlled by major 2 this asks for major 2's colour. If
            // nation 5 is also a free state of major 2, the next fill goes over this one.
            if (conquered && a.controller == i && a.nation != i) shade_area_on_overview(area, colour);
            if (free_states && nation_info.used(a.nation) && nation_info[a.nation].relation[i] == RELATION_FREE_STATE)
                shade_area_on_overview(area, free_colour);
            if (home && a.nation == i && a.controller == i) shade_area_on_overview(area, colour);
        }
    }
}

void reload_overview_picture()
{
    MapGraphics& g = map_graphics();
    g.overview = g.overview_picture;
}

}  // namespace ardensk
