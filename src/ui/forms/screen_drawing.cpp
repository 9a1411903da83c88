/*
 * Paints the layout that active_screen names, or nothing when that entry is not in use. The frames
 * come first, so that labels and units lie over them, and the page buttons last. Which page of a
 * list shows is kept in control_layer, read from the control its name leads to. Painting changes
 * the layout in one respect only: the measured label widths are written back.
 */
#include "ui/forms/screen_drawing.h"

#include <string>

#include "model/session/config_file.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "ui/forms/unit_drawing.h"

namespace ardensk {

namespace {

// Pursuit switched on for the unit in the battle window.
constexpr std::uint8_t kPursuitMarked = 1;

SCREEN* current_screen() { return screens.used(active_screen) ? &screens[active_screen] : nullptr; }

// Labels and controls share the same index range, so both the index and the kind must match: a
// selection of 5 with is_label 1 turns label 5 red but not control 5.
bool selected_as(const SCREEN& s, int index, int is_label)
{
    for (int k = 0; k < 2; ++k)
        if (s.selection[k] == index && s.selection_is_label[k] == is_label) return true;
    return false;
}

void draw_label(gui::Canvas& canvas, SCREEN& s, int i)
{
    if (s.label_text[i][0] == '\0' || s.label_visible[i] == 0) return;
    canvas.set_font(kScreenLabelFont, kScreenLabelFontSize, selected_as(s, i, 1) ? QColor(Qt::red) : QColor(Qt::white));
    canvas.set_text_background(true);
    canvas.text_out(s.label_pos[i].x, s.label_pos[i].y, s.label_text[i]);
    // Measured with the font just set, so this must stay after set_font(). It is why the layout is
    // not const here.
    s.label_size[i][0] = canvas.text_width(s.label_text[i]);
}

void draw_control(gui::Canvas& canvas, const SCREEN& s, int i)
{
    const int first = screen_control_index(s.control_name[i]);
    if (first == -1 || s.control_visible[i] == 0) return;
    // The layer comes from the control found under this one's name, not from the control itself,
    // so controls sharing a name turn their pages together.
    const int unit = screen_unit_in(s, i, s.control_layer[first]);
    if (!unit_info.used(unit)) return;
    const int x = s.control_pos[i].x + 1;
    const int y = s.control_pos[i].y + 1;
    draw_unit_info(unit, screen_draw_styles[i], x, y, canvas);
    if (unit_info[unit].attack_chit == kPursuitMarked) {
        canvas.set_font(config_block.font2_name, config_block.font2_size, Qt::black);
        canvas.set_text_background(true);
        canvas.text_out(x, y, "->");
    }
}

}  // namespace

void screen_draw(gui::Canvas& canvas)
{
    SCREEN* s = current_screen();
    if (s == nullptr) return;
    screen_draw_unit_frames(canvas);
    for (int i = 0; i < kScreenElements; ++i) {
        draw_label(canvas, *s, i);
        draw_control(canvas, *s, i);
    }
    screen_draw_scroll_buttons(canvas, kScrollButtonFolder);
}

void screen_draw_unit_frames(gui::Canvas& canvas)
{
    const SCREEN* s = current_screen();
    if (s == nullptr) return;
    for (int i = 0; i < kScreenElements; ++i) {
        const int unit = screen_unit_in(*s, i, s->control_layer[i]);
        if (s->control_pos[i].x == -1 || s->control_visible[i] == 0 || unit == -1) continue;
        QColor colour = Qt::black;
        // Red wins over green: a marked or selected unit that is not yet placed is framed red.
        if (s->control_mark[i] != -1 || selected_as(*s, i, 0)) colour = Qt::red;
        else if (unit_info.used(unit) && unit_info[unit].area == -1) colour = Qt::green;
        const QRect box(s->control_pos[i].x, s->control_pos[i].y, s->control_size[i][0], s->control_size[i][1]);
        canvas.frame_rect(box, colour);
    }
}

void screen_draw_scroll_buttons(gui::Canvas& canvas, std::string_view folder)
{
    const SCREEN* s = current_screen();
    if (s == nullptr) return;
    for (int box = 0; box < 2; ++box) {
        if (s->scroll_list[box][0] == '\0') continue;
        const int first = screen_control_index(s->scroll_list[box]);
        // A list with a single page has nothing to turn to and gets no button.
        if (first == -1 || screen_layer_count(s->scroll_list[box]) == 1) continue;
        const int page = s->control_layer[first];
        if (page != 0 && page != 1) continue;
        // Two pictures for each page, one for each box: page 0 uses entries 0 and 1, page 1
        // entries 2 and 3. The check above keeps other pages from reading past them.
        const char* picture = s->scroll_picture[page * 2 + box];
        const QRect area(s->scroll_pos[box].x, s->scroll_pos[box].y, s->scroll_size[box][0], s->scroll_size[box][1]);
        if (picture[0] == '\0') {
            canvas.frame_rect(area, Qt::black);
            continue;
        }
        const std::string path = std::string(folder) + "\\" + picture;
        gui::Bitmap button;
        if (gui::game_file_exists(path) && button.load(path)) canvas.draw(area.left(), area.top(), button);
    }
}

}  // namespace ardensk
