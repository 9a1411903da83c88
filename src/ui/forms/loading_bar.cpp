/*
 * Draws a progress picture straight onto a paint box and later restores what was there.
 * loading_bar_init must come first: it loads the picture, fixes the layout and saves the covered
 * pixels in the one shared state. Each mode 0 update then builds a whole frame in a work bitmap
 * and copies it to the surface, and mode 1 puts the saved pixels back and clears the state.
 */
#include "ui/forms/loading_bar.h"

#include "platform/gui/canvas.h"
#include "ui/loading_bar_layout.h"

namespace ardensk {

namespace {

struct LoadingBarState {
    gui::Bitmap work;
    gui::Bitmap background;
    gui::Bitmap picture;  // the picture as loaded, under every new frame
    LoadingBarLayout layout;
    QColor bar_colour;
    QColor fill_colour;
    gui::PaintBox* window = nullptr;
};

LoadingBarState bar;

}  // namespace

void loading_bar_init(int x, int y, int width, int height, gui::PaintBox* window, const std::string& picture_file,
                      QColor bar_colour, QColor fill_colour)
{
    // Clearing first means a failed start leaves the window null, which turns later updates into
    // no-ops.
    bar = LoadingBarState{};
    if (window == nullptr || !bar.picture.load(picture_file)) return;
    bar.work = bar.picture;
    bar.window = window;
    QImage& surface = window->surface();
    bar.layout = loading_bar_layout(x, y, width, height, surface.width(), surface.height(), bar.picture.width(),
                                    bar.picture.height());
    bar.bar_colour = bar_colour;
    bar.fill_colour = fill_colour;
    // Must be taken before the first update draws, or the bar itself would be saved as the
    // background.
    bar.background.image() =
        surface.copy(bar.layout.x, bar.layout.y, bar.picture.width(), bar.picture.height());
}

void loading_bar_update(int mode, double percent, const std::string& caption)
{
    // Kept in a local because mode 1 clears the shared state, while the repaint at the end still
    // needs the window.
    gui::PaintBox* const window = bar.window;
    if (window == nullptr) return;
    QImage& surface = window->surface();
    if (mode == 1) {
        gui::Canvas canvas(surface);
        canvas.copy_rect(QRect(bar.layout.x, bar.layout.y, bar.background.width(), bar.background.height()),
                         bar.background.image(), bar.background.image().rect());
        bar = LoadingBarState{};
    } else {
        // Each frame starts from the untouched picture, so an earlier caption or a longer fill
        // never shows through.
        bar.work = bar.picture;
        {
            gui::Canvas work(bar.work);
            const LoadingBarLayout& l = bar.layout;
            // A bar box without width or height is skipped, which leaves the caption alone on the
            // picture.
            if (l.bar_width > 0 && l.bar_height > 0) {
                work.fill_rect(QRect(l.bar_left, l.bar_top, l.bar_width, l.bar_height), bar.bar_colour);
                const int filled = loading_bar_fill_width(percent, l.bar_width);
                if (filled > 0) work.fill_rect(QRect(l.bar_left, l.bar_top, filled, l.bar_height), bar.fill_colour);
            }
            work.set_font("Quixley LET", 22, Qt::white);
            work.set_text_background(true);
            const QSize extent = work.text_extent(caption);
            // Centres the caption on the picture: 400 pixels wide with a 100 pixel caption gives
            // 200 - 50 = 150 as the left edge.
            work.text_out(bar.work.width() / 2 - extent.width() / 2, bar.work.height() / 2 - extent.height() / 2,
                          caption);
        }
        gui::Canvas canvas(surface);
        canvas.draw(bar.layout.x, bar.layout.y, bar.work);
    }
    window->update();
}

}  // namespace ardensk
