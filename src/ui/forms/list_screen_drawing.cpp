/*
 * Composes a list screen in a work bitmap and copies the finished picture to the view in one step.
 * draw_list_screen picks the background by map_list_screen, paints it, and draws the active layout
 * over it. The work bitmap outlives the call, so frame_screen_controls can add frames to the last
 * composed picture; it does not copy them to the view itself. Without a loaded background the
 * layout stands on black.
 */
#include "ui/forms/list_screen_drawing.h"

#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/canvas.h"
#include "ui/builds_screen.h"
#include "ui/forms/screen_drawing.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

constexpr int kUnitsDrawStyle = 2;

struct ListScreenGraphics {
    gui::Bitmap bmp_buffscr;  // the screen work bitmap the list screens are composed in
    gui::Bitmap bmp_buildscreen;
    gui::Bitmap bmp_piracy;
    gui::Bitmap bmp_antipiracy;
};

// Built on the first call and shared by all functions here, so no bitmap exists before it is
// needed.
ListScreenGraphics& graphics()
{
    static ListScreenGraphics g;
    return g;
}

// Any value other than the two piracy screens gets the build screen's picture, the minor corps
// screen included.
const gui::Bitmap& background_of(int list_screen)
{
    ListScreenGraphics& g = graphics();
    if (list_screen == kListScreenPiracy) return g.bmp_piracy;
    if (list_screen == kListScreenAntipiracy) return g.bmp_antipiracy;
    return g.bmp_buildscreen;
}

// The work bitmap as large as the view: a layout reaches as far as the view
// does, beyond the work bitmap's own picture.
gui::Bitmap& work_bitmap_for(const QImage& view)
{
    gui::Bitmap& buffer = graphics().bmp_buffscr;
    // Recreated just when the size differs, so redraws at an unchanged view size reuse the same
    // bitmap.
    if (buffer.width() != view.width() || buffer.height() != view.height()) buffer.create(view.width(), view.height());
    return buffer;
}

}  // namespace

void load_list_screen_graphics()
{
    ListScreenGraphics& g = graphics();
    g.bmp_buildscreen.load(".\\Graphics\\ui\\windows\\buildscreen.bmp");
    g.bmp_piracy.load(".\\Graphics\\ui\\windows\\piracy.bmp");
    g.bmp_antipiracy.load(".\\Graphics\\ui\\windows\\antipiracy.bmp");
    g.bmp_buffscr.load(".\\Graphics\\ui\\windows\\buffscr.bmp");
}

void draw_list_screen(QImage& view)
{
    const int list_screen = map_list_screen;
    if (list_screen == kListScreenBuilds)
        screen_set_label_text(active_screen_name, "Depots", builds_screen_depots_text());
    else if (list_screen == kListScreenMinorCorps)
        screen_set_label_text(active_screen_name, "Depots", "");
    gui::Bitmap& buffer = work_bitmap_for(view);
    {
        gui::Canvas canvas(buffer);
        // Wipes the previous frame, which would otherwise remain wherever the background does not
        // reach.
        canvas.fill_rect(buffer.image().rect(), Qt::black);
        const gui::Bitmap& background = background_of(list_screen);
        if (!background.empty()) canvas.draw(0, 0, background);
        // The reset comes before the "Units" style is set, since it would undo that style if it
        // ran after.
        screen_reset_control_states("");
        screen_set_control_state("", "Units", kUnitsDrawStyle);
        screen_draw(canvas);
    }
    gui::Canvas(view).draw(0, 0, buffer);
}

void frame_screen_controls()
{
    gui::Bitmap& buffer = graphics().bmp_buffscr;
    const SCREEN* s = screens.find(active_screen);
    if (s == nullptr || buffer.empty()) return;
    gui::Canvas canvas(buffer);
    for (int i = 0; i < kScreenElements; ++i) {
        if (s->control_pos[i].x == -1) continue;
        const QRect box(s->control_pos[i].x, s->control_pos[i].y, s->control_size[i][0], s->control_size[i][1]);
        canvas.frame_rect(box, s->control_mark[i] != -1 ? QColor(Qt::red) : QColor(Qt::black));
    }
}

}  // namespace ardensk
