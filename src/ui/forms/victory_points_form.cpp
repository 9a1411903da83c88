/*
 * Shows the victory point status twice over, as labels and as bars painted into the background
 * picture. FormActivate takes one VictoryPointStatus, writes the labels from it and hands the same
 * one to draw_chart, so that figures and bars agree. The labels are made once in the constructor
 * and only get new text and places afterwards. The bars become part of the picture itself, which
 * is why each drawing starts from a freshly loaded one.
 */
#include "ui/forms/victory_points_form.h"

#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "platform/gui/picture_painter.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

// A little wider than the seven columns of 80 pixels, so that the last
// column's "Needed" stands inside the window.
constexpr int kWidth = 580;
constexpr int kHeight = 297;
constexpr int kTitleTop = 6;
constexpr int kTitleSize = 14;
constexpr int kLabelSize = 8;
constexpr int kCaptionTop = 194;
constexpr int kNameTop = 208;
constexpr int kPointsTop = 224;
constexpr int kStatusTop = 256;
// The second bar starts 32 pixels right of the first; with bars 20 wide that leaves a gap of 12,
// and the pair takes 52 of a column's 80 pixels.
constexpr int kNeededOffset = 32;
constexpr int kBarWidth = 20;
const char* const kPicture = ".\\Graphics\\ui\\windows\\gpbkgnd.bmp";
// The button face behind the bars' figures.
const QColor kFigureBox(212, 208, 200);

gui::Label* numbered_label(gui::Form& form, const std::string& name)
{
    return gui::make_component<gui::Label>(form, &form, name.c_str());
}

void place(gui::Label& label, const std::string& text, int left, int top, QColor ink = gui::kParchmentInk)
{
    style_caption(label, text, kLabelSize, ink);
    label.move(left, top);
}

// A bar from the base line up, filled and outlined white, and its figure
// in a box just above it.
void bar_with_figure(gui::Canvas& canvas, int left, int height, QColor fill, const std::string& figure, int extra)
{
    // A height of zero draws no bar, but its figure still appears, standing just above the base
    // line.
    if (height > 0) {
        canvas.set_pen(Qt::white);
        canvas.set_brush(fill);
        canvas.fill_rect(QRect(left, kVictoryPointBaseLine - height, kBarWidth, height), fill);
        canvas.frame_rect(QRect(left, kVictoryPointBaseLine - height, kBarWidth, height), Qt::white);
    }
    const int top = kVictoryPointBaseLine - height;
    const QSize text = canvas.text_extent(figure);
    // The box leaves one pixel on each side of the text, and extra widens it on the right only:
    // text 14 wide gives a box of 16, or 17 with an extra of 1. For text 12 high the box starts 13
    // above the bar's top, which leaves one row free between them.
    const QRect box(left - 1, top - text.height() - 1, text.width() + 2 + extra, text.height());
    canvas.fill_rect(box, kFigureBox);
    canvas.frame_rect(box, Qt::black);
    // The text is drawn last, because the filled box would cover it.
    canvas.text_out(left, top - text.height() - 1, figure);
}

}  // namespace

Tgps::Tgps() : Form("gps")
{
    gpbkgnd = gui::make_component<gui::ImageBox>(*this, this, "gpbkgnd");
    Label22 = numbered_label(*this, "Label22");
    for (int i = 0; i < kVictoryPointColumns; ++i) {
        const auto at = static_cast<std::size_t>(i);
        vp_captions[at] = numbered_label(*this, "vpcaption" + std::to_string(i + 1));
        needed_captions[at] = numbered_label(*this, "neededcaption" + std::to_string(i + 1));
        // With seven columns the names run Label3, Label6 up to Label21 and the points Label23 to
        // Label29, clear of Label22 and of Label30 to Label32. A change in the number of columns
        // has to keep these names apart.
        names[at] = numbered_label(*this, "Label" + std::to_string(3 * i + 3));
        points[at] = numbered_label(*this, "Label" + std::to_string(23 + i));
    }
    Label30 = numbered_label(*this, "Label30");
    Label31 = numbered_label(*this, "Label31");
    Label32 = numbered_label(*this, "Label32");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    setWindowTitle("gps");
    lay_play_dialog(*this, *gpbkgnd, kWidth, kHeight, "gpbkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    place_bottom_button(*this, *SpeedButton1, "ok", 0);
    // Right-aligned 8 pixels from the edge, once the button has been placed and its width can be
    // used.
    SpeedButton1->move(kWidth - SpeedButton1->width() - 8, SpeedButton1->y());
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void Tgps::FormActivate()
{
    const VictoryPointStatus status = victory_point_status();
    centre_title(*this, *Label22, status.title, kTitleTop, kTitleSize);
    for (int i = 0; i < kVictoryPointColumns; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The column's left edge comes with the status, so even the fixed captions are placed
        // again at each opening.
        const VictoryPointColumn& column = status.columns[at];
        place(*vp_captions[at], "VPs", column.left, kCaptionTop, gui::kParchmentTitleInk);
        place(*needed_captions[at], "Needed", column.left + kNeededOffset, kCaptionTop, gui::kParchmentTitleInk);
        place(*names[at], column.name, column.left, kNameTop);
        place(*points[at], column.vp, column.left, kPointsTop);
    }
    place(*Label30, "Game Status", 8, kStatusTop, gui::kParchmentTitleInk);
    // The status line is a chain: each label starts where the one before it ends, so the three
    // must be set from left to right. A longer progress figure pushes the "%" along.
    place(*Label31, status.progress, Label30->x() + Label30->width() + 8, kStatusTop);
    place(*Label32, "%", Label31->x() + Label31->width(), kStatusTop);
    draw_chart(status);
}

void Tgps::draw_chart(const VictoryPointStatus& status)
{
    // A fresh picture at every opening wipes the chart drawn before.
    gpbkgnd->load(kPicture);
    // A reference to the box's own bitmap: assigning to it replaces the picture that the box
    // shows.
    gui::Bitmap& picture = gpbkgnd->picture();
    // The chart's coordinates are meant for a picture of the window's size, 580 by 297, so one of
    // another size is scaled before anything is drawn on it.
    if (picture.width() != kWidth || picture.height() != kHeight) picture = gui::scaled_copy(picture, kWidth, kHeight);
    {
        // The inner block ends the canvas before the picture is refreshed below.
        gui::Canvas canvas(picture);
        canvas.set_font(gui::game_font(kDialogFont, kLabelSize), Qt::black);
        canvas.set_text_background(true);
        for (const VictoryPointColumn& column : status.columns) {
            // A column that is not a major power keeps its labels but gets no bars.
            if (!column.major) continue;
            // The points stand in green at the column's left edge, what is needed in red 32 pixels
            // to the right.
            bar_with_figure(canvas, column.left, column.vp_height, QColor(0, 128, 0), column.share, 0);
            bar_with_figure(canvas, column.left + kNeededOffset, column.needed_height, Qt::red, column.needed, 1);
        }
    }
    // The drawing went straight into the bitmap, so the box has to be told to take it up.
    gpbkgnd->refresh_picture();
}

}  // namespace ardensk
