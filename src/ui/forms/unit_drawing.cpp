#include "ui/forms/unit_drawing.h"

#include <QImage>
#include <cstdio>
#include <string>

#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "model/util/version.h"
#include "rules/nations/nation_queries.h"
#include "rules/phases/game_clock.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/map_selection.h"

namespace ardensk {

namespace {

const QColor kTeal(0, 128, 128);
const QColor kFuchsia(255, 0, 255);
const QColor kSilver(192, 192, 192);

const gui::Bitmap* counter_picture(int unit)
{
    const int k = unit_info[unit].class_index;
    if (k < 0 || k >= kUnitClassCount) return nullptr;
    const gui::Bitmap& b = map_graphics().counter_bitmaps[k];
    return b.empty() ? nullptr : &b;
}

// Whether the unit carries units other than depots, and whether it carries
// a depot.
struct Cargo {
    bool units = false;
    bool depot = false;
};

Cargo cargo_of(int unit)
{
    Cargo cargo;
    for (int i = 0; i < kCargoEntries; ++i) {
        const int carried = unit_info[unit].cargo[i];
        if (!unit_info.used(carried)) continue;
        if (unit_kind(carried) == UNIT_KIND_DEPOT)
            cargo.depot = true;
        else
            cargo.units = true;
    }
    return cargo;
}

void draw_cargo_disc(gui::Canvas& canvas, const Cargo& cargo, int x, int y, int w)
{
    if (!cargo.units && !cargo.depot) return;
    const QRect disc(QPoint(x + w - 20, y + 3), QPoint(x + w - 3 - 1, y + 20 - 1));
    canvas.set_pen(Qt::black, 1);
    canvas.set_brush(Qt::red);
    canvas.ellipse(disc);
    if (!cargo.depot) return;
    canvas.set_brush(Qt::white);
    canvas.left_half_ellipse(disc);
}

// The white or black square of a unit in a port or blockade box.
void draw_box_marker(gui::Canvas& canvas, int unit, int x, int y)
{
    const int area = unit_info[unit].area;
    if (!ainfo.used(area) || ainfo[area].is_sea) return;
    const int slot = unit_info[unit].slot;
    if (slot != AREALOC_PORT && slot != AREALOC_BLOCKADE) return;
    canvas.set_pen(Qt::red, 1);
    canvas.set_brush(slot == AREALOC_PORT ? Qt::white : Qt::black);
    canvas.polygon({QPoint(x + 1, y + 1), QPoint(x + 8, y + 1), QPoint(x + 8, y + 8), QPoint(x + 1, y + 8)});
}

// A foreign unit in the disguising style: neither the local nation's nor
// one it controls, and neither a garrison nor a leader.
bool disguised(int unit, int style)
{
    if (is_dev_build() || style == UNIT_DRAW_NAMED || style == UNIT_DRAW_DETAILED) return false;
    const int nation = unit_info[unit].nation;
    const int local = get_local_nation();
    if (nation == local || controlling_power(nation) == local) return false;
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_GARRISON && kind != UNIT_KIND_LEADER;
}

// The text cut from its end one character at a time until it fits.
std::string fitted(gui::Canvas& canvas, std::string text, int width)
{
    while (!text.empty() && canvas.text_width(text) > width) text.pop_back();
    return text;
}

void write_movement_points(gui::Canvas& canvas, int unit, const QRect& strip, bool centred)
{
    const int points = unit_info[unit].movement_points;
    if (points <= 0) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", points);
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::black);
    const int width = canvas.text_width(text);
    const int left = centred ? strip.left() + (strip.width() - width) / 2 : strip.right() + 1 - 2 - width;
    canvas.text_out(left, strip.top(), text);
}

void write_strip(gui::Canvas& canvas, int unit, int style, const QRect& strip)
{
    canvas.fill_rect(strip, kSilver);
    canvas.set_text_background(true);
    const int nation = unit_info[unit].nation;
    const int kind = unit_kind(unit);
    const int reserve = kind == UNIT_KIND_LEADER ? 0 : canvas.text_width("7") + 2;
    if (disguised(unit, style)) {
        if (is_major_power(nation)) {
            write_movement_points(canvas, unit, strip, true);
            return;
        }
        canvas.set_font(kCounterFont, kCounterFontSize, Qt::blue);
        const std::string name = nation_info.used(nation) ? nation_info[nation].name : "";
        canvas.text_out(strip.left() + 1, strip.top(), fitted(canvas, name, strip.width() - reserve));
        write_movement_points(canvas, unit, strip, false);
        return;
    }
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::blue);
    const std::string name = unit_info[unit].name;
    const std::string text = kind == UNIT_KIND_GARRISON ? fitted(canvas, name, strip.width())
                                                   : fitted(canvas, name.substr(0, 3), strip.width() - reserve);
    canvas.text_out(strip.left() + 1, strip.top(), text);
    write_movement_points(canvas, unit, strip, false);
}

QColor frame_colour(int unit)
{
    if (unit == unit_selected) return Qt::red;
    if (current_phase_type() != PHASE_LAND_MOVE) return Qt::black;
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_FLEET) return Qt::black;
    // A depot that started the phase in the force pool was bought this turn.
    if (kind == UNIT_KIND_DEPOT) return unit_info[unit].start_area == LOCATION_FORCE_POOL ? QColor(Qt::yellow) : kTeal;
    switch (unit_info[unit].supply_state) {
    case -1: return Qt::yellow;
    case 1: return kTeal;
    case 2:
    case 4: return Qt::green;
    case 3: return kFuchsia;
    default: return Qt::black;
    }
}

void write_detail_lines(gui::Canvas& canvas, int unit, int x, int top)
{
    static const char kLetters[FACTOR_TYPE_COUNT] = {'G', 'I', 'M', 'C', 'A', 'H', 'L', 'T'};
    canvas.set_font(kCounterFont, kCounterFontSize, Qt::white);
    canvas.set_text_background(true);
    const int line = counter_strip_height();
    const COUNTER& u = unit_info[unit];
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int maximum = u.factors[t][COUNTER::factor_maximum];
        if (maximum == 0) continue;
        char text[24];
        std::snprintf(text, sizeof text, "%c>%d/%d", kLetters[t], static_cast<int>(u.factors[t][COUNTER::factor_current]),
                      maximum);
        canvas.text_out(x, top, text);
        top += line;
    }
}

}  // namespace

int counter_strip_height()
{
    // The font never changes while the program runs: measured once.
    static const int height = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        gui::Canvas canvas(probe);
        canvas.set_font(kCounterFont, kCounterFontSize, Qt::black);
        return canvas.text_height("I");
    }();
    return height;
}

void draw_unit_info(int unit, int style, int x, int y, gui::Canvas& canvas)
{
    if (!unit_info.used(unit)) return;
    const gui::Bitmap* picture = counter_picture(unit);
    if (picture == nullptr) return;
    const int w = picture->width();
    const int h = picture->height();
    canvas.draw(x, y, *picture);
    const int lender = unit_info[unit].lender;
    if (lender != -1 && nation_info.used(unit_info[unit].nation))
        canvas.frame_rect(QRect(x + 1, y + 1, w - 2, h - 2), record_colour(nation_info[unit_info[unit].nation].color));
    draw_cargo_disc(canvas, cargo_of(unit), x, y, w);
    draw_box_marker(canvas, unit, x, y);
    if (style == UNIT_DRAW_PLAIN) {
        canvas.frame_rect(QRect(x, y, w, h), Qt::black);
        return;
    }
    const QRect strip(x, y + h, w, counter_strip_height());
    write_strip(canvas, unit, style, strip);
    canvas.frame_rect(QRect(x, y, w, h + strip.height()), frame_colour(unit));
    if (style == UNIT_DRAW_DETAILED) write_detail_lines(canvas, unit, x, strip.bottom() + 1);
}

}  // namespace ardensk
