/*
 * Builds the modal unit report and keeps its grid in step with a mode held in the form's Tag. The
 * constructor sizes the window to the grid's columns, wires the buttons and fills the grid once.
 * Each later showing and each mode button run FormActivate again, which works out report_ from the
 * Tag and refills the grid from it. At closing the Tag has a second use, as the answer: -1 from
 * OK, or the area to go to. A mode therefore has to be back in the Tag before the form is shown
 * again.
 */
#include "ui/forms/unit_report_form.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/window_seam.h"
#include "ui/forms/dialog_frame.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/report_grid.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

constexpr int kHeight = 560;
constexpr int kLeastWidth = 640;
constexpr int kMargin = 16;
constexpr int kTitleTop = 10;
constexpr int kTitleSize = 16;
constexpr int kGridTop = 48;
constexpr int kCellSize = 9;
constexpr int kRowHeight = 28;
constexpr int kButtonStep = 96;
// Each column is as wide as its sample text in the grid's font.
const char* const kColumnSamples[kUnitReportColumns] = {
    "XXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXX", "XXXXXX", "XXXXXX", "XXXXXX",
    "XXXXXX",                "XXXXXX",              "XXXXXX",              "XXXXXX", "XXXXXX"};

// Measures in the font the grid has at the moment of the call, so the grid must be styled before
// its widths are asked for.
std::vector<int> sample_widths(const QTableWidget& grid)
{
    const QFontMetrics metrics(grid.font());
    std::vector<int> widths;
    for (const char* sample : kColumnSamples) widths.push_back(metrics.horizontalAdvance(sample));
    return widths;
}

int window_width(const QTableWidget& grid)
{
    // The columns, the grid's frame and its scroll bar.
    int columns = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int width : sample_widths(grid)) columns += width;
    // With columns of 900 pixels on a 1280 wide screen the window is 932 wide; columns of 500 give
    // the least width, 640, and columns of 1300 are cut to 1264.
    return std::clamp(columns + 2 * kMargin, kLeastWidth, gui::screen_size().width() - kMargin);
}

}  // namespace

Tunitview::Tunitview() : Form("unitview")
{
    unitviewbkgnd = gui::make_component<gui::ImageBox>(*this, this, "unitviewbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    StringGrid1 = gui::make_component<QTableWidget>(*this, this, "StringGrid1");
    // The addresses of the members let one loop create and name them: index 0 fills SpeedButton1,
    // index 4 SpeedButton5.
    gui::SpeedButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4, &SpeedButton5};
    for (int i = 0; i < 5; ++i)
        *buttons[i] = gui::make_component<gui::SpeedButton>(*this, this, ("SpeedButton" + std::to_string(i + 1)).c_str());
    setWindowTitle("unitview");
    style_report_grid(*StringGrid1, kCellSize, kRowHeight, true);
    const int width = window_width(*StringGrid1);
    lay_play_dialog(*this, *unitviewbkgnd, width, kHeight, "unitviewbkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - width) / 2, (screen.height() - kHeight) / 2);
    place_bottom_button(*this, *SpeedButton2, "unitviewbutton2", kMargin);
    place_bottom_button(*this, *SpeedButton3, "unitviewbutton3", kMargin + kButtonStep);
    place_bottom_button(*this, *SpeedButton4, "unitviewbutton4", kMargin + 2 * kButtonStep);
    place_bottom_button(*this, *SpeedButton5, "unitviewbutton5", kMargin + 3 * kButtonStep);
    place_bottom_button(*this, *SpeedButton1, "ok", 0);
    // OK is placed at the left first and moved after, because its place at the right edge depends
    // on its own width.
    SpeedButton1->move(width - SpeedButton1->width() - kMargin, SpeedButton1->y());
    // The grid ends 8 pixels above the buttons, so this has to follow the placing of SpeedButton1,
    // whose top it reads.
    StringGrid1->setGeometry(kMargin, kGridTop, width - 2 * kMargin, SpeedButton1->y() - kMargin / 2 - kGridTop);
    SpeedButton1->set_hint("Close The Report", true);
    SpeedButton2->set_hint("The Units In Play", true);
    SpeedButton3->set_hint("The Enemy Leaders And Units Held Prisoner", true);
    SpeedButton4->set_hint("The Units Not Yet Available", true);
    SpeedButton5->set_hint("Go To The Selected Unit On The Map", true);
    SpeedButton1->on_click = [this] {
        // The answer goes into the Tag before the modal loop is told to end.
        Tag = -1;
        close_modal(gui::MODAL_OK);
    };
    SpeedButton2->on_click = [this] { show_mode(UNIT_REPORT_IN_PLAY); };
    SpeedButton3->on_click = [this] { show_mode(UNIT_REPORT_PRISONERS); };
    SpeedButton4->on_click = [this] { show_mode(UNIT_REPORT_NOT_AVAILABLE); };
    SpeedButton5->on_click = [this] { SpeedButton5Click(); };
    QObject::connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
                     [this](int row, int) { StringGrid1DblClick(row); });
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void Tunitview::FormActivate()
{
    // The report is kept as a member because the jump and the double click look their row up in
    // it; it must stay the one the grid was filled from.
    report_ = unit_report(Tag);
    centre_title(*this, *Label1, report_.title, kTitleTop, kTitleSize);
    std::vector<std::vector<std::string>> cells = {
        std::vector<std::string>(kUnitReportHeaders.begin(), kUnitReportHeaders.end())};
    for (const UnitReportRow& row : report_.rows) cells.emplace_back(row.cells.begin(), row.cells.end());
    fill_report_grid(*StringGrid1, cells, 1, 0);
    const std::vector<int> widths = sample_widths(*StringGrid1);
    for (int c = 0; c < kUnitReportColumns; ++c) StringGrid1->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    StringGrid1->clearSelection();
    // With no current cell, currentRow() is -1 until the player picks a row, and a row chosen in
    // an earlier list does not carry over to the new one.
    StringGrid1->setCurrentCell(-1, -1);
}

void Tunitview::show_mode(int mode)
{
    Tag = mode;
    FormActivate();
}

void Tunitview::SpeedButton5Click()
{
    const int area = unit_report_jump_area(report_, StringGrid1->currentRow());
    // A negative area means there is nowhere to go: the form beeps and stays open, and the Tag
    // still holds the mode.
    if (area < 0) {
        window_seam().beep();
        return;
    }
    Tag = area;
    close_modal(gui::MODAL_OK);
}

void Tunitview::StringGrid1DblClick(int row)
{
    // Only a release that took place goes on from here. The report is worked out again first, then
    // the map overlays, and the map window is refreshed if there is one.
    if (!release_prisoner_row(report_, row)) return;
    FormActivate();
    redraw_map_overlays();
    if (TMap* map = shell_windows().Map) map->refresh_map();
}

}  // namespace ardensk
