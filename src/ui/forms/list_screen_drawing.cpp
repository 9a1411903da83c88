#include "ui/forms/list_screen_drawing.h"

#include <string>

#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"
#include "ui/builds_screen.h"
#include "ui/forms/unit_drawing.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

constexpr int kUnitsDrawStyle = 2;

struct ListScreenGraphics {
    gui::Bitmap bmp_buildscreen;
    gui::Bitmap bmp_piracy;
    gui::Bitmap bmp_antipiracy;
    gui::Bitmap scroll_button_bitmaps[2];
};

ListScreenGraphics& graphics()
{
    static ListScreenGraphics g;
    return g;
}

const gui::Bitmap& background_of(int list_screen)
{
    ListScreenGraphics& g = graphics();
    if (list_screen == kListScreenPiracy) return g.bmp_piracy;
    if (list_screen == kListScreenAntipiracy) return g.bmp_antipiracy;
    return g.bmp_buildscreen;
}

void draw_controls(const SCREEN& s, gui::Canvas& canvas)
{
    for (int c = 0; c < kScreenElements; ++c) {
        if (s.control_name[c][0] == '\0' || s.control_visible[c] == 0 || s.control_pos[c].x < 0) continue;
        const QRect box(s.control_pos[c].x, s.control_pos[c].y, s.control_size[c][0], s.control_size[c][1]);
        const int first = screen_control_index(s.control_name[c]);
        const int unit = screen_unit_in(s, c, first == -1 ? 0 : s.control_layer[first]);
        if (unit != -1) draw_unit_info(unit, screen_draw_styles[c], box.x() + 2, box.y() + 2, canvas);
        // A marked unit waits for a click on the map: its box is red.
        canvas.frame_rect(box, s.control_mark[c] != -1 ? QColor(220, 30, 30) : QColor(20, 20, 20));
    }
}

void draw_labels(const SCREEN& s, gui::Canvas& canvas)
{
    canvas.set_font("Quixley LET", 16, QColor(245, 240, 225));
    canvas.set_text_background(true);
    for (int l = 0; l < kScreenElements; ++l) {
        if (s.label_visible[l] == 0 || s.label_text[l][0] == '\0') continue;
        canvas.text_out(s.label_pos[l].x + 4, s.label_pos[l].y + 4, s.label_text[l]);
    }
}

void draw_page_buttons(const SCREEN& s, gui::Canvas& canvas)
{
    for (int b = 0; b < 2; ++b) {
        if (s.scroll_list[b][0] == '\0') continue;
        const QRect box(s.scroll_pos[b].x, s.scroll_pos[b].y, s.scroll_size[b][0], s.scroll_size[b][1]);
        const int page = screen_layer_count(s.scroll_list[b]) > 1 ? 1 : 0;
        gui::Bitmap picture;
        if (s.scroll_picture[b + 2 * page][0] != '\0' &&
            picture.load(std::string(".\\Graphics\\ui\\windows\\") + s.scroll_picture[b + 2 * page]))
            canvas.stretch_draw(box, picture);
        else
            canvas.frame_rect(box, QColor(20, 20, 20));
    }
}

}  // namespace

void load_list_screen_graphics()
{
    ListScreenGraphics& g = graphics();
    g.bmp_buildscreen.load(".\\Graphics\\ui\\windows\\buildscreen.bmp");
    g.bmp_piracy.load(".\\Graphics\\ui\\windows\\piracy.bmp");
    g.bmp_antipiracy.load(".\\Graphics\\ui\\windows\\antipiracy.bmp");
    for (gui::Bitmap& button : g.scroll_button_bitmaps) button.release();
}

void draw_list_screen(QImage& view)
{
    const int list_screen = map_list_screen;
    if (list_screen == kListScreenBuilds)
        screen_set_label_text(active_screen_name, "Depots", builds_screen_depots_text());
    else if (list_screen == kListScreenMinorCorps)
        screen_set_label_text(active_screen_name, "Depots", "");
    screen_reset_control_states("");
    screen_set_control_state("", "Units", kUnitsDrawStyle);
    gui::Canvas canvas(view);
    canvas.fill_rect(view.rect(), Qt::black);
    const gui::Bitmap& background = background_of(list_screen);
    if (!background.empty()) canvas.draw(0, 0, background);
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr) return;
    draw_controls(*s, canvas);
    draw_labels(*s, canvas);
    draw_page_buttons(*s, canvas);
}

}  // namespace ardensk
