#include "model/areas/map_hit_tests.h"

#include <algorithm>
#include <iterator>

#include "model/areas/path_buffer.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {

namespace {

// The box-size entries the hit tests read: one for the land boxes 0..3,
// one for the fleet boxes and the rest.
constexpr int kLandBoxSizeEntry = 0;
constexpr int kFleetBoxSizeEntry = 5;

// Modes in which a hit on a square that shows a unit counts and selects it.
bool mode_selects_shown_unit(int mode)
{
    switch (mode) {
    case MAP_MODE_SELECT:
    case MAP_MODE_MOVE:
    case MAP_MODE_LOAD:
    case MAP_MODE_ATTACH_LEADER:
    case MAP_MODE_REMOVE_CORPS:
    case MAP_MODE_REMOVE_FLEETS:
    case MAP_MODE_TRANSFER:
    case MAP_MODE_VIEW_ONLY:
    case MAP_MODE_REMOVE_LEADER:
        return true;
    default:
        return false;
    }
}

// Modes in which only the outlines decide and the selection stays.
bool mode_tests_outlines_only(int mode)
{
    return mode == MAP_MODE_PLACE_BUILDS || mode == MAP_MODE_PICKED_UP || mode == MAP_MODE_MOVE ||
           mode == MAP_MODE_UNLOAD;
}

// Whether a hit on box `box` of `a` counts in the current mode; in the
// selecting modes it takes the unit shown on top of the box.
bool take_hit(const AINFO& a, int box)
{
    if (map_action_mode == MAP_MODE_PLACE_BUILDS) return true;
    if (!mode_selects_shown_unit(map_action_mode)) return false;
    const int top = a.loc_top[box];
    if (top < 0 || top >= AREALOC_BOX_CAPACITY) return false;
    const int unit = a.loc_units[box][top];
    if (unit >= 0 && unit < kUnitCount) unit_selected = unit;
    return true;
}

// +1 or -1 when the edge from p to q crosses the ray from (x, y) toward
// growing x, by the edge's direction; 0 when it does not. An edge holds its
// lower end and not its upper one, and a crossing exactly at x is not
// counted, so that of two areas sharing an edge exactly one holds its
// points.
int ray_crossing(MAP_POINT p, MAP_POINT q, int x, int y)
{
    const bool upward = p.y <= y && y < q.y;
    const bool downward = q.y <= y && y < p.y;
    if (!upward && !downward) return 0;
    const MAP_POINT low = upward ? p : q;
    const MAP_POINT high = upward ? q : p;
    // The crossing lies right of x when (x - low.x) / (high.x - low.x) is
    // below (y - low.y) / (high.y - low.y); kept in integers.
    const long long right = static_cast<long long>(high.x - low.x) * (y - low.y);
    const long long left = static_cast<long long>(x - low.x) * (high.y - low.y);
    if (right <= left) return 0;
    return upward ? 1 : -1;
}

}  // namespace

void reset_map_selection()
{
    click_map_x = click_map_y = -1;
    Edit_Area = previous_edit_area = -1;
    unit_selected = -1;
    action_arg1 = action_arg2 = -1;
    map_action_mode = MAP_MODE_SELECT;
    map_list_screen = 0;
    battle_slot = 0;
    std::fill(std::begin(path_buffer), std::end(path_buffer), -1);
    // The grid is held by column, two rows each: cell column x 2 + row.
    int* grid = &game_context.area_panel.stack_grid[0][0];
    std::fill(grid, grid + kResetGridCells, -1);
}

bool counter_square_holds(const AINFO& area, int box, int x, int y)
{
    if (box < 0 || box >= AREALOC_BOX_COUNT) return false;
    const MAP_POINT corner = area.loc_pos[box];
    if (corner.x == -1 || corner.y == -1) return false;
    const BOX_SIZE size = map_settings.loc_box_size[box <= AREALOC_CITY_OPPOSING ? kLandBoxSizeEntry : kFleetBoxSizeEntry];
    return corner.x < x && x < corner.x + size.width && corner.y - size.height < y && y < corner.y;
}

bool outline_holds_point(const AINFO& area, int x, int y)
{
    const int count = std::clamp<int>(area.outline_count, 0, static_cast<int>(std::size(area.outline)));
    if (count < 3) return false;
    int winding = 0;
    for (int i = 0, j = count - 1; i < count; j = i++) winding += ray_crossing(area.outline[j], area.outline[i], x, y);
    return winding != 0;
}

int hit_box_of_area(int area, int x, int y)
{
    picked_stack_slot = -1;
    if (!ainfo.valid_index(area)) return -1;
    for (int box = 0; box < AREALOC_BOX_COUNT; ++box) {
        if (!counter_square_holds(ainfo[area], box, x, y)) continue;
        picked_stack_slot = box;
        return box;
    }
    return -1;
}

int hit_box_any_area(int x, int y, int /*button*/)
{
    picked_stack_slot = -1;
    // Every area is searched, used or not: an unused one has no boxes.
    for (int area = 0; area < kAreaCount; ++area) {
        const AINFO& a = ainfo[area];
        bool counted = false;
        // Every box is tested even after a hit: of two overlapping squares
        // the later box decides.
        for (int box = 0; box < AREALOC_BOX_COUNT; ++box) {
            if (valid_unit_box(box) == -1 || !counter_square_holds(a, box, x, y)) continue;
            picked_stack_slot = box;
            previous_unit_selected = unit_selected;
            if (take_hit(a, box)) counted = true;
        }
        if (!counted) continue;
        const COUNTER* unit = unit_info.find(unit_selected);
        if (unit != nullptr && ainfo.valid_index(unit->area)) return unit->area;
        return area;
    }
    return -1;
}

int area_at_point(int x, int y, int button)
{
    if (!mode_tests_outlines_only(map_action_mode)) {
        const int hit = hit_box_any_area(x, y, button);
        if (hit >= 0) return hit;
        unit_selected = -1;
    }
    for (int area : ainfo.used_indices()) {
        if (!outline_holds_point(ainfo[area], x, y)) continue;
        (void)hit_box_of_area(area, x, y);
        return area;
    }
    return -1;
}

}  // namespace ardensk
