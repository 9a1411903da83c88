/*
 * Shows the nation status table in a fixed-size dialog centred on the screen. The constructor
 * makes and places the controls once, and FormActivate then fills the grid from a fresh overview
 * and sizes it to its content. FormActivate runs at the end of construction and again on each
 * modal showing, so the figures follow the game. It measures from the OK button, which therefore
 * has to be placed first.
 */
#include "ui/forms/nation_status_form.h"

#include <algorithm>

#include "ui/forms/dialog_frame.h"
#include "ui/forms/report_grid.h"
#include "ui/nation_status_view.h"

namespace ardensk {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kTitleTop = 10;
constexpr int kTitleSize = 16;
constexpr int kGridTop = 48;
constexpr int kMargin = 16;
constexpr int kCellSize = 8;
constexpr int kRowHeight = 14;
// The headers' column and the majors' columns at their least.
constexpr int kHeaderColumn = 96;
constexpr int kMajorColumn = 60;

}  // namespace

Tnationsview::Tnationsview() : Form("nationsview")
{
    nationsviewbkgnd = gui::make_component<gui::ImageBox>(*this, this, "nationsviewbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    StringGrid1 = gui::make_component<QTableWidget>(*this, this, "StringGrid1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    setWindowTitle("nationsview");
    lay_play_dialog(*this, *nationsviewbkgnd, kWidth, kHeight, "nationsviewbkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    style_report_grid(*StringGrid1, kCellSize, kRowHeight, false);
    place_bottom_button(*this, *SpeedButton1, "ok", 0);
    // Only the horizontal position changes; the height chosen by place_bottom_button is kept.
    SpeedButton1->move((kWidth - SpeedButton1->width()) / 2, SpeedButton1->y());
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void Tnationsview::FormActivate()
{
    const NationStatusOverview overview = nation_status_overview();
    centre_title(*this, *Label1, overview.title, kTitleTop, kTitleSize);
    fill_report_grid(*StringGrid1, overview.cells, 1, 1);
    // The columns take at least their set widths and grow to their texts,
    // so that a long minor's name and its figures read whole.
    fit_report_columns(*StringGrid1, {kHeaderColumn, kMajorColumn});
    const int room = SpeedButton1->y() - kMargin / 2 - kGridTop;
    // The columns must be fitted before this, as the width is taken from them. A grid 500 wide
    // gets 516 and stands at 142; one 900 wide is held to 768 and stands at 16.
    const int width = std::min(report_grid_width(*StringGrid1) + kMargin, kWidth - 2 * kMargin);
    StringGrid1->setGeometry((kWidth - width) / 2, kGridTop, width, room);
}

}  // namespace ardensk
