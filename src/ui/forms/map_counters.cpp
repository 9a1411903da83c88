// The counter piles of the map's areas and the partial redraws built on
// them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/reach_table.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/map_area_tiles.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/unit_drawing.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

constexpr int kPositionedBoxes = 10;

// Counts the filled slots one by one, so a negative entry between two units does no harm; box must
// be a valid index.
int listed_units_in_box(const AINFO& a, int box)
{
    int n = 0;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (a.loc_units[box][i] >= 0) ++n;
    return n;
}

// Null when the class index is out of range or its bitmap is empty. The pointer goes into the
// shared map graphics and is not the caller's to free.
const gui::Bitmap* counter_of(int unit)
{
    const int k = unit_info[unit].class_index;
    if (k < 0 || k >= kUnitClassCount || map_graphics().counter_bitmaps[k].empty()) return nullptr;
    return &map_graphics().counter_bitmaps[k];
}

int counter_height(int unit, int fallback)
{
    const gui::Bitmap* counter = counter_of(unit);
    return counter ? counter->height() : fallback;
}

// All that the pile of a box anchored at (x, y) may touch: its largest
// counter with its strip, fanned out 2 pixels right and down per unit.
QRect pile_reach(const AINFO& a, int box, int x, int y, const gui::Bitmap& shown)
{
    int width = shown.width();
    int height = shown.height();
    int units = 0;
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        const int unit = a.loc_units[box][i];
        if (unit < 0) continue;
        ++units;
        if (const gui::Bitmap* counter = unit_info.used(unit) ? counter_of(unit) : nullptr) {
            width = std::max(width, counter->width());
            height = std::max(height, counter->height());
        }
    }
    const int th = counter_strip_height();
    // y is the bottom of the top counter, so the rectangle starts above it by counter and strip.
    // With x = 100, y = 200, a 30 by 30 counter, a strip of 8 and 3 units it is 36 wide and 44
    // high from (100, 162), before kDrawingReach is added on every side.
    return QRect(x, y - height - th, width + 2 * units, height + th + 2 * units)
        .adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach, kDrawingReach);
}

void draw_stacks(int area, bool once_per_area)
{
    if (!ainfo.used(area)) return;
    std::vector<int> drawn;
    for (int box = 0; box < AREALOC_BOX_COUNT; ++box) {
        // loc_top is a slot number within the box, not a unit; a box where it is out of range is
        // skipped.
        const int top = ainfo[area].loc_top[box];
        if (top < 0 || top >= AREALOC_BOX_CAPACITY) continue;
        const int unit = ainfo[area].loc_units[box][top];
        // A unit on top of several boxes is drawn in the first of them only when once_per_area is
        // set.
        if (once_per_area && std::find(drawn.begin(), drawn.end(), unit) != drawn.end()) continue;
        drawn.push_back(unit);
        draw_box_stack(unit, area, box);
    }
}

}  // namespace

AreaBounds area_outline_bounds(const AINFO& a)
{
    // At most 40 points are read whatever the record's count says, and a negative count is taken
    // as none.
    const int n = std::clamp(static_cast<int>(a.outline_count), 0, 40);
    if (n == 0) return {};
    int x0 = a.outline[0].x, x1 = x0, y0 = a.outline[0].y, y1 = y0;
    for (int p = 1; p < n; ++p) {
        x0 = std::min(x0, static_cast<int>(a.outline[p].x));
        x1 = std::max(x1, static_cast<int>(a.outline[p].x));
        y0 = std::min(y0, static_cast<int>(a.outline[p].y));
        y1 = std::max(y1, static_cast<int>(a.outline[p].y));
    }
    // One pixel more on each side: x from 10 to 20 gives left 9 and width 13, covering 9 to 21.
    return AreaBounds{x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3};
}

std::vector<QPoint> area_outline_in_tile(const AINFO& a, int ox, int oy)
{
    std::vector<QPoint> points;
    const int n = std::clamp(static_cast<int>(a.outline_count), 0, 40);
    for (int p = 0; p < n; ++p) points.emplace_back(a.outline[p].x - ox, a.outline[p].y - oy);
    return points;
}

void draw_box_stack(int unit, int area, int box)
{
    if (!ainfo.used(area) || !unit_info.used(unit) || box < 0 || box >= AREALOC_BOX_COUNT) return;
    if (unit_info[unit].area != area) return;
    const AINFO& a = ainfo[area];
    const int x = a.loc_pos[box].x;
    const int y = a.loc_pos[box].y;
    const int k_class = unit_info[unit].class_index;
    if (x < 0 || y < 0 || k_class < 0 || k_class >= kUnitClassCount) return;
    const gui::Bitmap& shown = map_graphics().counter_bitmaps[k_class];
    if (shown.empty()) return;
    const int n = listed_units_in_box(a, box);
    const int top_index = a.loc_top[box];
    const int th = counter_strip_height();
    const int ch = shown.height();
    const QRect reach = pile_reach(a, box, x, y, shown);
    draw_on_tiles_under(x, y - ch - th, shown.width() + n - 2, th + ch + n, reach, [&](gui::Canvas& canvas, int ox,
                                                                                        int oy) {
        // The units beneath are drawn with nothing selected. The selection is put back before the
        // top one is drawn, so that one alone can show as selected, and the global is unchanged
        // afterwards.
        const int kept_selection = unit_selected;
        unit_selected = -1;
        // Drawn back to front, the furthest out first: with 3 units and slot 2 on top, slot 1 goes
        // 4 pixels right and down, slot 0 then 2 pixels, and the top one last at 0. k stops at 1,
        // so nothing beneath lands squarely on the top one's place.
        int k = n - 1;
        for (int i = AREALOC_BOX_CAPACITY - 1; i >= 0; --i) {
            const int beneath = a.loc_units[box][i];
            if (beneath < 0 || i == top_index) continue;
            const int height = counter_height(beneath, ch);
            draw_unit_info(beneath, UNIT_DRAW_DISGUISED, x + 2 * k - ox, y + 2 * k - height - th - oy, canvas);
            if (k > 1) --k;
        }
        unit_selected = kept_selection;
        draw_unit_info(unit, UNIT_DRAW_DISGUISED, x - ox, y - ch - th - oy, canvas);
    });
}

void draw_area_units(int area, int)
{
    if (!ainfo.used(area)) return;
    // Outline and state go first and the counters last, so that the counters lie over them.
    if (in_movement_phase() && reach_of(area) >= 0) highlight_area(area, Qt::white);
    draw_area_state(area);
    draw_stacks(area, false);
}

void draw_area_stacks(int area) { draw_stacks(area, true); }

// Wipes counters by putting the map picture back, then repairs what that cut from the reach
// outline and the neighbours' piles. The area's own piles are left to the caller, which is why
// MapHost calls draw_area_units right after it.
void redraw_area_counters(int area)
{
    if (!ainfo.used(area)) return;
    for (int box = 0; box < kPositionedBoxes; ++box) {
        const int x = ainfo[area].loc_pos[box].x;
        const int y = ainfo[area].loc_pos[box].y;
        if (x < 0 || y < 0) continue;
        const BOX_SIZE size = map_settings.loc_box_size[box];
        // The arguments run left, top, bottom, right. The extra 20 pixels lie to the right and
        // below, where a pile fans out.
        restore_map_rect(x, y - size.height, y + 20, x + size.width + 20);
    }
    if (in_movement_phase() && reach_of(area) >= 0) highlight_area(area, Qt::white);
    redraw_neighbour_stacks(area);
}

void redraw_neighbour_stacks(int area)
{
    if (!ainfo.used(area)) return;
    for (int i = 0; i < kAreaNeighbourSlots; ++i) {
        const int neighbour = ainfo[area].neighbours[i];
        if (neighbour == -1) break;
        draw_area_units(neighbour, 0);
    }
}

namespace {

// What marks an area for refresh_marked_areas other than its named units.
bool area_state_needs_redraw(int area)
{
    const AINFO& a = ainfo[area];
    if (a.controller != a.nation) return true;
    if (nation_info.used(a.nation)) {
        const int kind = nation_info[a.nation].kind;
        if (kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE || nation_info[a.nation].capital_area == area)
            return true;
    }
    return port_ship_build_state(area) != 0;
}

bool has_named_unit(int unit) { return unit_info[unit].name[0] != '\0'; }

}  // namespace

// Makes the same test for one area as refresh_marked_areas does for the whole map, so a new reason
// for redrawing belongs in area_state_needs_redraw, which both use.
bool area_needs_redraw(int area)
{
    if (!ainfo.used(area)) return false;
    if (area_state_needs_redraw(area)) return true;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && has_named_unit(unit)) return true;
    return false;
}

void refresh_marked_areas()
{
    // The areas with a named unit, found in one pass over the units.
    std::vector<bool> named_unit_in(kAreaCount, false);
    for (int unit : unit_info.used_indices()) {
        const int area = unit_info[unit].area;
        if (area >= 0 && area < kAreaCount && has_named_unit(unit)) named_unit_in[area] = true;
    }
    for (int area = 0; area < kAreaCount; ++area)
        if (ainfo.used(area) && (area_state_needs_redraw(area) || named_unit_in[area])) draw_area_units(area);
}

int nearest_box_at_point(int x, int y, int area)
{
    if (!ainfo.used(area)) return -1;
    int best = -1;
    int best_distance = 0;
    for (int box = 0; box < AREALOC_BOX_COUNT; ++box) {
        // Box 6 is left out of the search, so it is never the answer, even for a point right on
        // it.
        if (box == 6) continue;
        const int bx = ainfo[area].loc_pos[box].x;
        const int by = ainfo[area].loc_pos[box].y;
        if (bx < 0) continue;
        // Cut to whole pixels, so offsets of (3, 4) and (4, 4), 5 and about 5.66 away, tie at 5;
        // the strict comparison then keeps the lower-numbered box.
        const int d = static_cast<int>(std::sqrt(double(bx - x) * (bx - x) + double(by - y) * (by - y)));
        if (best == -1 || d < best_distance) {
            best = box;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace ardensk
