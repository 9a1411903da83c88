#include "ui/forms/dialog_frame.h"

#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"

namespace ardensk {

namespace {

constexpr int kButtonMargin = 8;

}  // namespace

void lay_play_dialog(gui::Form& form, gui::ImageBox& background, int width, int height, const char* picture)
{
    gui::lay_dialog_background(form, background, width, height,
                               std::string(".\\Graphics\\ui\\windows\\") + picture + ".bmp");
}

void place_bottom_button(gui::Form& form, gui::SpeedButton& button, const char* picture, int left)
{
    button.load_picture(std::string(".\\Graphics\\ui\\buttons\\") + picture + ".bmp", true);
    button.move(left, form.height() - button.height() - kButtonMargin);
}

void style_caption(gui::Label& label, const std::string& text, int point_size, QColor colour)
{
    label.setFont(gui::game_font(kDialogFont, point_size));
    label.set_colours(colour, Qt::black, true);
    label.set_caption(text);
    label.auto_size();
    // A pixel or two to spare, so that no font's descent is cut off.
    label.resize(label.width() + 2, label.height() + 2);
}

void centre_title(gui::Form& form, gui::Label& title, const std::string& text, int top, int point_size)
{
    // A long title (two long nation names) takes a smaller size to fit.
    constexpr int kSmallest = 8;
    constexpr int kMargin = 16;
    for (int size = point_size; size >= kSmallest; --size) {
        style_caption(title, text, size, gui::kParchmentTitleInk);
        if (title.width() <= form.width() - kMargin) break;
    }
    title.move((form.width() - title.width()) / 2, top);
}

}  // namespace ardensk
