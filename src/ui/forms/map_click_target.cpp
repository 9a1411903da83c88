#include "ui/forms/map_click_target.h"

#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_overview.h"
#include "ui/map_selection.h"

namespace ardensk {

void MapFormClicks::redraw_map_overlays() { ardensk::redraw_map_overlays(); }

void MapFormClicks::refresh_map() { map_.refresh_map(); }

void MapFormClicks::draw_area_units(int area, int flag) { ardensk::draw_area_units(area, flag); }

void MapFormClicks::colour_areas_by_control() { ardensk::colour_areas_by_control(); }

void MapFormClicks::outline_home_province_areas(int unit) { ardensk::outline_home_province_areas(unit); }

void MapFormClicks::show_unit_panel(int unit) { map_.show_unit_panel(unit); }

// Least form until the selected-area panel is built: nothing is shown.
void MapFormClicks::show_area_panel(int) {}

// Least form until the map's own area selection is built: the area becomes
// the selected one and comes into view.
void MapFormClicks::select_map_area(int area)
{
    Edit_Area = area;
    map_.center_map_on_area(area);
}

void MapFormClicks::set_map_cursor(MapCursor cursor)
{
    map_.map_surface->setCursor(cursor == MapCursor::drag ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

}  // namespace ardensk
