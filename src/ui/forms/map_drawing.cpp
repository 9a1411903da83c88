#include "ui/forms/map_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/store/store.h"
#include "ui/forms/map_graphics.h"
#include "ui/map_selection.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

constexpr int kBoxes = 20;
constexpr int kBoxCapacity = 30;
constexpr int kKindMajor = 1;
constexpr int kStatusFreeState = 3;
constexpr int kStatusConquered = 5;

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};

int outline_points(const AINFO& a) { return std::clamp(static_cast<int>(a.outline_count), 0, 40); }

// The bounding box of the area's outline grown by one pixel each side.
Bounds outline_bounds(const AINFO& a)
{
    const int n = outline_points(a);
    if (n == 0) return {};
    int x0 = a.outline[0].x, x1 = x0, y0 = a.outline[0].y, y1 = y0;
    for (int p = 1; p < n; ++p) {
        x0 = std::min(x0, static_cast<int>(a.outline[p].x));
        x1 = std::max(x1, static_cast<int>(a.outline[p].x));
        y0 = std::min(y0, static_cast<int>(a.outline[p].y));
        y1 = std::max(y1, static_cast<int>(a.outline[p].y));
    }
    return Bounds{x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3};
}

std::vector<QPoint> outline_in_tile(const AINFO& a, int ox, int oy)
{
    std::vector<QPoint> points;
    for (int p = 0; p < outline_points(a); ++p) points.emplace_back(a.outline[p].x - ox, a.outline[p].y - oy);
    return points;
}

template <class Draw>
void draw_on_area(int area, Draw&& draw)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    const Bounds b = outline_bounds(a);
    if (b.width <= 0) return;
    draw_on_tiles_under(b.left, b.top, b.width, b.height,
                        [&](gui::Canvas& canvas, int ox, int oy) { draw(canvas, outline_in_tile(a, ox, oy), ox, oy); });
}

void outline_on_area(int area, QColor colour)
{
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>& outline, int, int) {
        canvas.set_pen(colour, 2);
        canvas.polyline(outline);
    });
}

// A hatch in a colour with no pen, back to solid afterwards.
void hatch_area(int area, QColor colour, gui::BrushStyle style)
{
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>& outline, int, int) {
        canvas.set_no_pen();
        canvas.set_brush(colour, style);
        canvas.polygon(outline);
        canvas.set_brush(colour, gui::BrushStyle::solid);
    });
}

int current_nation() { return game_state.current_nation; }

bool current_nation_attacks(int area)
{
    for (int slot = 0; slot < kBattleSlots; ++slot)
        if (battles[area].used(slot) && battles[area][slot].attacker == current_nation()) return true;
    return false;
}

struct PoliticalStatus {
    int partner = -1;
    int status = 0;
};

// The major power a nation stands in a status toward: the first major whose
// relation from the nation is influenced, allied, free state or conquered.
PoliticalStatus nation_political_status(int nation)
{
    if (!nation_info.used(nation)) return {};
    for (int major = 0; major < kNationCount; ++major) {
        if (!nation_info.used(major) || nation_info[major].kind != kKindMajor) continue;
        const int code = nation_info[nation].relation[major];
        if (code == 1 || code == 2 || code == kStatusFreeState || code == kStatusConquered) return {major, code};
    }
    return {};
}

int nation_switch(int which)
{
    if (!nation_info.used(current_nation())) return 0;
    const NATION& n = nation_info[current_nation()];
    return which == 0 ? n.show_conquered : which == 1 ? n.show_free_states : n.show_home_nation;
}

void draw_political_hatching(int area)
{
    const AINFO& a = ainfo[area];
    const int nation = a.nation;
    PoliticalStatus ps;
    if (nation_info.used(nation) && nation_info[nation].kind == kKindMajor) {
        const int province = a.province;
        const int owner = province_info.used(province) ? province_info[province].owner : nation;
        const int controller = province_info.used(province) ? province_info[province].controller : nation;
        if (controller != owner) {
            ps = PoliticalStatus{controller, kStatusConquered};
        } else if (nation_switch(2) == 1 && nation_info.used(owner)) {
            hatch_area(area, record_colour(nation_info[owner].color), gui::BrushStyle::diagonal_cross);
            return;
        }
    } else {
        ps = nation_political_status(nation);
    }
    if (!nation_info.used(ps.partner)) return;
    if (ps.status == kStatusConquered && nation_switch(0) == 1)
        hatch_area(area, record_colour(nation_info[ps.partner].color), gui::BrushStyle::backward_diagonal);
    if (ps.status == kStatusFreeState && nation_switch(1) == 1)
        hatch_area(area, record_colour(nation_info[ps.partner].free_state_color), gui::BrushStyle::forward_diagonal);
}

int box_count(const AINFO& a, int box)
{
    int n = 0;
    for (int i = 0; i < kBoxCapacity; ++i)
        if (a.loc_units[box][i] >= 0) ++n;
    return n;
}

const gui::Bitmap* counter_of(int unit)
{
    if (!unit_info.used(unit)) return nullptr;
    const int k = unit_info[unit].class_index;
    if (k < 0 || k >= kUnitClassCount) return nullptr;
    const gui::Bitmap& b = map_graphics().counter_bitmaps[k];
    return b.empty() ? nullptr : &b;
}

// A unit as the map shows it in a pile: its counter with its name in a
// strip beneath.
void draw_pile_counter(gui::Canvas& canvas, int unit, int x, int y, int text_height)
{
    const gui::Bitmap* counter = counter_of(unit);
    if (counter == nullptr) return;
    canvas.draw(x, y, *counter);
    const QRect strip(x, y + counter->height(), counter->width(), text_height);
    canvas.fill_rect(strip, Qt::white);
    canvas.set_font("Small Fonts", 6, Qt::black);
    canvas.set_text_background(true);
    canvas.text_out(x + 1, strip.top(), unit_info[unit].name);
}

int text_height_of_i(gui::Canvas& canvas)
{
    canvas.set_font("Small Fonts", 6, Qt::black);
    return canvas.text_height("I");
}

void draw_stacks(int area, bool once_per_area)
{
    if (!ainfo.used(area)) return;
    std::vector<int> drawn;
    for (int box = 0; box < kBoxes; ++box) {
        const int top = ainfo[area].loc_top[box];
        if (top < 0 || top >= kBoxCapacity) continue;
        const int unit = ainfo[area].loc_units[box][top];
        if (once_per_area && std::find(drawn.begin(), drawn.end(), unit) != drawn.end()) continue;
        drawn.push_back(unit);
        draw_box_stack(unit, area, box);
    }
}

}  // namespace

QColor record_colour(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

bool political_shading_on()
{
    for (int i : option_table.used_indices()) {
        const OPTION& o = option_table[i];
        if (std::strncmp(o.text + 1, "Political Shading", 17) == 0) return o.on == 1;
    }
    return false;
}

void highlight_area(int area, QColor colour) { outline_on_area(area, colour); }

void fill_area_polygon(int area, QColor colour, gui::BrushStyle style)
{
    draw_on_area(area, [&](gui::Canvas& canvas, const std::vector<QPoint>& outline, int, int) {
        canvas.set_pen(colour, 1);
        canvas.set_brush(colour, style);
        canvas.polygon(outline);
        canvas.set_brush(colour, gui::BrushStyle::solid);
    });
}

void draw_area_state(int area)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    if (a.is_sea && a.battle_pending == 0) return;
    if (a.battle_pending == 1 && current_nation_attacks(area)) outline_on_area(area, Qt::yellow);
    if (a.nation != -1 && political_shading_on()) draw_political_hatching(area);
}

void draw_area_markers(int area)
{
    if (!ainfo.used(area)) return;
    const AINFO& a = ainfo[area];
    if (a.is_sea) {
        const int month = game_state.month;
        if (a.weather_zone == 1 && (month == 11 || month == 0 || month == 1))
            fill_area_polygon(area, QColor(192, 192, 192), gui::BrushStyle::diagonal_cross);
    }
    // Port ship markers and the status markers of minor capitals come with
    // the port and politics queries of the rules.
}

void draw_box_stack(int unit, int area, int box)
{
    if (!ainfo.used(area) || !unit_info.used(unit) || box < 0 || box >= kBoxes) return;
    if (unit_info[unit].area != area) return;
    const AINFO& a = ainfo[area];
    const int x = a.loc_pos[box].x;
    const int y = a.loc_pos[box].y;
    const gui::Bitmap* shown = counter_of(unit);
    if (shown == nullptr || x < 0 || y < 0) return;
    const int n = box_count(a, box);
    const int top_index = a.loc_top[box];
    // The text height is that of the tile's font; every tile uses the same.
    QImage probe(1, 1, QImage::Format_RGB32);
    int th = 0;
    {
        gui::Canvas measure(probe);
        th = text_height_of_i(measure);
    }
    const int ch = shown->height();
    draw_on_tiles_under(x, y - ch - th, shown->width() + n - 2, th + ch + n, [&](gui::Canvas& canvas, int ox, int oy) {
        const int kept_selection = unit_selected;
        unit_selected = -1;
        int k = n - 1;
        for (int i = kBoxCapacity - 1; i >= 0; --i) {
            const int beneath = a.loc_units[box][i];
            if (beneath < 0 || i == top_index) continue;
            const gui::Bitmap* counter = counter_of(beneath);
            const int height = counter ? counter->height() : ch;
            draw_pile_counter(canvas, beneath, x + 2 * k - ox, y + 2 * k - height - th - oy, th);
            if (k > 1) --k;
        }
        unit_selected = kept_selection;
        draw_pile_counter(canvas, unit, x - ox, y - ch - th - oy, th);
    });
}

void draw_area_units(int area)
{
    if (!ainfo.used(area)) return;
    draw_area_state(area);
    draw_stacks(area, false);
}

void draw_area_stacks(int area) { draw_stacks(area, true); }

void redraw_map_overlays(int)
{
    reset_map_picture();
    if (ainfo.used(Edit_Area)) outline_on_area(Edit_Area, Qt::red);
    for (int area = 0; area < kAreaCount; ++area) draw_area_state(area);
    for (int area = 0; area < kAreaCount; ++area) draw_area_markers(area);
    for (int area = 0; area < kAreaCount; ++area) draw_area_stacks(area);
}

int nearest_box_at_point(int x, int y, int area)
{
    if (!ainfo.used(area)) return -1;
    int best = -1;
    int best_distance = 0;
    for (int box = 0; box < kBoxes; ++box) {
        if (box == 6) continue;
        const int bx = ainfo[area].loc_pos[box].x;
        const int by = ainfo[area].loc_pos[box].y;
        if (bx < 0) continue;
        const int d = static_cast<int>(std::sqrt(double(bx - x) * (bx - x) + double(by - y) * (by - y)));
        if (best == -1 || d < best_distance) {
            best = box;
            best_distance = d;
        }
    }
    return best;
}

void draw_caption_box(gui::Canvas& canvas, int left, int top, int right, int bottom, QColor frame, QColor fill,
                      const char* font_name, int font_size, QColor text_colour, const char* text)
{
    canvas.fill_rect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), fill);
    const QRect outer(QPoint(left, top), QPoint(right - 1, bottom - 3 - 1));
    canvas.frame_rect(outer, frame);
    canvas.frame_rect(outer.adjusted(1, 1, -1, -1), frame);
    canvas.set_font(font_name, font_size, text_colour);
    canvas.set_text_background(false, fill);
    const QSize extent = canvas.text_extent(text);
    canvas.text_out(left + (right - left) / 2 - extent.width() / 2, top + (bottom - top) / 2 - extent.height() / 2,
                    text);
}

}  // namespace ardensk
