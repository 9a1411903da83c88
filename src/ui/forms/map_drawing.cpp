/*
 * Paints what lies over the plain map: hatching, outlines, markers, planned moves and counter
 * piles. redraw_map_overlays starts afresh for the whole view, while draw_overlays_into_view adds
 * just the parts scrolled into sight. Both set drawn_region and rely on draw_overlays, which keeps
 * one fixed order so that the counters end on top. Area drawing goes through draw_on_area or
 * draw_on_tiles_under, which hand over a canvas and the tile's origin, ox and oy, to be taken off
 * map coordinates.
 */
#include "ui/forms/map_drawing.h"

#include <QRegion>
#include <algorithm>

#include "model/areas/area_record.h"
#include "model/areas/fleet_refit.h"
#include "model/areas/free_state_builds.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/rule_options.h"
#include "model/queries/rules_library.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/units/unit_entry_rules.h"
#include "ui/forms/area_coverage.h"
#include "ui/forms/map_area_tiles.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/map_overview.h"
#include "ui/forms/planned_move_arrows.h"
#include "ui/map_battle_start.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

const QColor kSilver(192, 192, 192);

int current_nation() { return game_state.current_nation; }

// Off while a part of the map that scrolled into view is drawn: the
// overview keeps the shading of the last full redraw.
bool shading_overview = true;

bool current_nation_attacks(int area)
{
    for (int slot = 0; slot < kBattleSlots; ++slot)
        if (battles[area].used(slot) && battles[area][slot].attacker == current_nation()) return true;
    return false;
}

// A hatch in a colour with no pen, shading the overview alike.
void hatch_area(int area, QColor colour, gui::BrushStyle style)
{
    // The coverage is in map pixels and looked up once, then shifted by (-ox, -oy) on each tile.
    // The overview is shaded once, outside the tile drawing.
    const gui::Coverage& coverage = area_map_coverage(area);
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>&, int ox, int oy) {
        canvas.fill(coverage, QPoint(-ox, -oy), colour, style);
    });
    if (shading_overview) shade_area_on_overview(area, colour);
}

// The area's nation must be in use, which draw_area_state checks first. A major nation's area is
// judged by its province's owner and controller, others by political_status. A major's area
// without a province in use counts as owned and controlled by its own nation, so it cannot come
// out as conquered.
void draw_political_hatching(int area)
{
    const AINFO& a = ainfo[area];
    int partner = -1;
    int status = 0;
    if (nation_info[a.nation].kind == NATION_KIND_MAJOR) {
        const int owner = province_info.used(a.province) ? province_info[a.province].owner : a.nation;
        const int controller = province_info.used(a.province) ? province_info[a.province].controller : a.nation;
        if (controller != owner) {
            partner = controller;
            status = RELATION_CONQUERED;
        } else if (map_switch(MapSwitch::home) == 1 && nation_info.used(owner)) {
            hatch_area(area, record_colour(nation_info[owner].color), gui::BrushStyle::diagonal_cross);
        }
    } else {
        political_status(a.nation, partner, status);
    }
    if (nation_info.used(partner)) {
        if (status == RELATION_CONQUERED && map_switch(MapSwitch::conquered) == 1)
            hatch_area(area, record_colour(nation_info[partner].color), gui::BrushStyle::backward_diagonal);
        if (status == RELATION_FREE_STATE && map_switch(MapSwitch::free_states) == 1)
            hatch_area(area, record_colour(nation_info[partner].free_state_color), gui::BrushStyle::forward_diagonal);
    }
    const int local = get_local_nation();
    if (!nation_info.used(local) || is_computer_player(local)) return;
    if (nation_special_rule(local, SPECIAL_RULE_INSURRECTION) != 0) {
        for (int i = 0; i < 3; ++i)
            if (nation_info[local].insurrection_areas[i] == area) {
                hatch_area(area, Qt::white, gui::BrushStyle::backward_diagonal);
                break;
            }
    }
    // The local nation's marked areas (area mark 10) are hatched white once
    // the nation records carry those marks.
}

// The code counts from 1 and picks slot code - 1, so code 0 draws nothing. The box position is the
// marker's bottom left corner: at y = 200 a marker 24 pixels high is drawn from 176.
void draw_nation_marker(int nation, int code, int area)
{
    if (nation < 0 || nation >= kPlayerCount || code < 1 || code > kMarkerSlots || !ainfo.used(area) || ainfo[area].is_sea) return;
    const int x = ainfo[area].loc_pos[AREALOC_MARKERS].x;
    const int y = ainfo[area].loc_pos[AREALOC_MARKERS].y;
    const gui::Bitmap& marker = map_graphics().nation_marker_bitmaps[nation][code - 1];
    if (x < 0 || y < 0 || marker.empty()) return;
    draw_on_tiles_under(x, y - marker.height(), marker.width(), marker.height(),
                        [&](gui::Canvas& canvas, int ox, int oy) { canvas.draw(x - ox, y - oy - marker.height(), marker); });
}

void draw_capital_marker(int area)
{
    const AINFO& a = ainfo[area];
    if (!nation_info.used(a.nation) || nation_info[a.nation].kind == NATION_KIND_MAJOR) return;
    if (nation_info[a.nation].capital_area != area) return;
    int partner = -1;
    int status = 0;
    political_status(a.nation, partner, status);
    if (!nation_info.used(partner) || nation_info[partner].kind == NATION_KIND_MINOR) return;
    // The relation code doubles as the marker code, so these four must stay within 1 to
    // kMarkerSlots to be drawn.
    if (status == RELATION_INFLUENCED || status == RELATION_ALLIED || status == RELATION_FREE_STATE ||
        status == RELATION_CONQUERED)
        draw_nation_marker(partner, status, area);
}

void draw_port_marker(int area)
{
    const int state = port_ship_build_state(area);
    if (state == 0) return;
    const gui::Bitmap& marker = map_graphics().counter_bitmaps[state == 2 ? kShipsReadyMarker : kShipsBuildingMarker];
    if (marker.empty()) return;
    MapPoint centre;
    area_centroid(area, centre.x, centre.y);
    // The marker starts at the centroid and runs right and down, so it can stand out of a small
    // area; the rectangle passed last makes draw_on_area reckon with that part too.
    draw_on_area(
        area,
        [&](gui::Canvas& canvas, const std::vector<QPoint>&, int ox, int oy) {
            canvas.draw(centre.x - ox, centre.y - oy, marker);
        },
        QRect(centre.x, centre.y, marker.width(), marker.height()));
}

}  // namespace

bool in_movement_phase()
{
    const int type = current_phase_type();
    return type == PHASE_NAVAL_MOVE || type == PHASE_LAND_MOVE;
}

// Red is in the lowest byte: 0x804020 gives red 32, green 64 and blue 128.
QColor record_colour(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

void highlight_area(int area, QColor colour)
{
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>& outline, int, int) {
        canvas.set_pen(colour, 2);
        canvas.polyline(outline);
    });
}

void outline_selected_area(int area)
{
    if (ainfo.used(area)) highlight_area(area, Qt::red);
}

void highlight_area_and_refresh(int area, QColor colour)
{
    highlight_area(area, colour);
    // The new outline can run across what was drawn on marked areas, so those are drawn again over
    // it.
    refresh_marked_areas();
}

void show_received_battle_files()
{
    for (int area : scan_received_battles()) highlight_area_and_refresh(area, Qt::yellow);
}

void fill_area_polygon(int area, QColor colour, gui::BrushStyle style)
{
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>& outline, int, int) {
        canvas.set_pen(colour, 1);
        canvas.set_brush(colour, style);
        canvas.polygon(outline);
        // Leaves the canvas with a solid brush, so that the hatch does not carry over into later
        // drawing on it.
        canvas.set_brush(colour, gui::BrushStyle::solid);
    });
}

void outline_reachable_areas()
{
    if (is_computer_player(current_nation()) || !in_movement_phase()) return;
    for (int area = 0; area < kAreaCount; ++area)
        if (reach_of(area) >= 0) highlight_area(area, Qt::white);
}

void outline_landing_areas(int unit, int from_area)
{
    if (!unit_info.used(unit) || !ainfo.used(from_area)) return;
    for (int i = 0; i < kAreaNeighbourSlots; ++i) {
        const int area = ainfo[from_area].neighbours[i];
        if (area == from_area || !ainfo.used(area) || ainfo[area].is_sea) continue;
        if (unit_may_enter_area(unit, area) >= 0) highlight_area(area, Qt::white);
    }
}

void outline_home_province_areas(int unit)
{
    if (!unit_info.used(unit)) return;
    const int province = unit_info[unit].home_provinces[0];
    // Just the first home province counts, and nothing is outlined while another nation controls
    // it.
    if (!province_info.used(province) || province_info[province].controller != unit_info[unit].nation) return;
    for (int area : ainfo.used_indices())
        if (ainfo[area].province == province) highlight_area(area, Qt::white);
}

void draw_area_state(int area)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    // A sea area goes on from here only with a battle pending. The outlines below come before the
    // hatching, which therefore lies over them.
    if (a.is_sea && a.battle_pending == 0) return;
    if (a.battle_pending == 1 && current_nation_attacks(area)) highlight_area(area, Qt::yellow);
    if (free_state_builds_due_in(area)) highlight_area(area, Qt::yellow);
    if (nation_info.used(a.nation) && is_political_shading_on()) draw_political_hatching(area);
}

void draw_area_markers(int area)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    if (!a.is_sea) {
        draw_capital_marker(area);
        draw_port_marker(area);
        return;
    }
    const int month = game_state.month;
    // Months count from 0, so 11, 0 and 1 are three in a row across the turn of the year.
    if (a.weather_zone == WEATHER_ZONE_1 && (month == 11 || month == 0 || month == 1))
        fill_area_polygon(area, kSilver, gui::BrushStyle::diagonal_cross);
}

namespace {

// Everything a full redraw puts on the clean picture, within the drawn
// region.
void draw_overlays()
{
    // Later drawing covers earlier. The separate loops finish one layer on all areas before the
    // next begins, so a neighbour's hatching cannot cover a marker or pile that reaches over the
    // border.
    outline_reachable_areas();
    outline_selected_area(Edit_Area);
    for (int area = 0; area < kAreaCount; ++area) draw_area_state(area);
    for (int area = 0; area < kAreaCount; ++area) draw_area_markers(area);
    draw_planned_moves();
    for (int area = 0; area < kAreaCount; ++area) draw_area_stacks(area);
}

}  // namespace

void redraw_map_overlays(int)
{
    MapGraphics& g = map_graphics();
    const QRect view(map_scroll_x, map_scroll_y, g.view_size.width(), g.view_size.height());
    // Until the view has a size the whole map is drawn; after that a view hanging over the edge is
    // cut to the map.
    const QRect region = g.view_size.isEmpty() ? whole_map_rect() : view & whole_map_rect();
    g.drawn_region = QRect();  // all of it is drawn afresh: nothing to keep
    cover_with_working_picture(region);
    g.drawn_region = region;
    reset_map_picture();
    colour_areas_by_control();
    draw_overlays();
}

void draw_overlays_into_view(int left, int top, int width, int height)
{
    MapGraphics& g = map_graphics();
    g.view_size = QSize(width, height);
    g.touched = QRect();  // the whole view is copied next
    const QRect view = QRect(left, top, width, height) & whole_map_rect();
    if (view.isEmpty()) return;
    cover_with_working_picture(view);
    // Tiles built afresh are up to date everywhere; what is drawn from now
    // on goes only into the view, the rest when it comes into view.
    if (g.drawn_region.contains(view)) {
        // What lies outside the view is given up as not drawn, so it is drawn again when it is
        // scrolled back in.
        g.drawn_region = view;
        return;
    }
    // Only the parts that were not drawn: what was drawn on the rest of the
    // view since the last full redraw stays.
    const QRegion missing = QRegion(view) - QRegion(g.drawn_region);
    shading_overview = false;
    // With 800 by 600 drawn from (0, 0) and the view moved 100 to the right, the missing part is
    // the strip from x = 800 to 899. A slanted scroll leaves an L shape, which the region yields
    // as several rectangles.
    for (const QRect& part : missing) {
        g.drawn_region = part;
        // Puts the clean picture back before the overlays go on; otherwise anything drawn there
        // earlier would show through the gaps of the hatching.
        restore_map_rect(part.left(), part.top(), part.bottom(), part.right());
        draw_overlays();
    }
    // Must be set back before leaving, or later full redraws would leave the overview unshaded.
    shading_overview = true;
    g.drawn_region = view;
    g.touched = QRect();
}

// right and bottom lie just outside the box, hence the - 1 for QRect's inclusive corners. The
// frame, two rectangles one inside the other, ends 3 pixels above the bottom of the fill, while
// the text is centred on the full height.
void draw_caption_box(gui::Canvas& canvas, int left, int top, int right, int bottom, QColor frame, QColor fill,
                      const char* font_name, int font_size, QColor text_colour, const char* text)
{
    canvas.fill_rect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), fill);
    const QRect outer(QPoint(left, top), QPoint(right - 1, bottom - 3 - 1));
    canvas.frame_rect(outer, frame);
    canvas.frame_rect(outer.adjusted(1, 1, -1, -1), frame);
    canvas.set_font(font_name, font_size, text_colour);
    canvas.set_text_background(false, fill);
    // Measured after set_font, as the extent depends on the font. A text 40 pixels wide between 10
    // and 110 starts at 10 + 50 - 20 = 40.
    const QSize extent = canvas.text_extent(text);
    canvas.text_out(left + (right - left) / 2 - extent.width() / 2, top + (bottom - top) / 2 - extent.height() / 2,
                    text);
}

}  // namespace ardensk
