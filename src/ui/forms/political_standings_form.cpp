/*
 * Draws the political standings as bars over four coloured zones, with a small grid of figures
 * below them. The constructor builds and places what does not depend on the game. FormActivate,
 * run at each modal opening, takes one report from political_standings and fills the title, the
 * grid and the bars from it. The zones are painted into the background picture while the captions,
 * bars and grid are widgets laid over it, and only the shared constants keep the two in line.
 */
#include "ui/forms/political_standings_form.h"

#include <QHeaderView>
#include <QPalette>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "platform/gui/picture_painter.h"
#include "ui/forms/dialog_frame.h"
#include "ui/forms/report_grid.h"

namespace ardensk {

namespace {

// The window is a little taller than the band and strip need, so that the
// OK button stands clear below the strip, and its band stands far enough
// right for the longest name before it.
constexpr int kWidth = 584;
constexpr int kHeight = 312;
constexpr int kTitleTop = 4;
constexpr int kTitleSize = 14;
constexpr int kTextSize = 8;
constexpr int kBandLeft = 100;
constexpr int kBandTop = 48;
constexpr int kBandBottom = 217;
// Four zones run from 100 to 100 + 4 * 110 = 540, inside the window's width of 584.
constexpr int kZoneWidth = 110;
constexpr int kNamesRight = kBandLeft - 5;
constexpr int kFirstNameTop = 54;
constexpr int kBarLeft = kBandLeft + 1;
constexpr int kFirstBarTop = 52;
constexpr int kBarHeight = 17;
// With seven bars the last one starts at 52 + 6 * 24 = 196 and ends at 213, just above the band's
// bottom at 217. A larger step or an eighth bar would run into the strip.
constexpr int kRowStep = 24;
constexpr int kBarTextLeft = kBandLeft + 11;
// Four rows of 11 pixels take the strip from 217 to 261, which leaves the rest of the height to
// the OK button.
constexpr int kStripCell = 11;
constexpr int kStripSize = 6;
const char* const kPicture = ".\\Graphics\\ui\\windows\\psabkgnd.bmp";
const char* const kZoneNames[4] = {"Fiasco", "Instability", "Neutral", "Dominant"};
const QColor kZoneColours[4] = {Qt::red, Qt::yellow, Qt::white, Qt::green};

gui::Label* label_named(gui::Form& form, const std::string& name)
{
    return gui::make_component<gui::Label>(form, &form, name.c_str());
}

// The four zones drawn on a fresh copy of the background.
void draw_zones(gui::ImageBox& background)
{
    background.load(kPicture);
    gui::Bitmap& picture = background.picture();
    // The picture is scaled before the zones are painted, because their coordinates are window
    // pixels. Scaling afterwards would shift the zones away from the widgets above them.
    if (picture.width() != kWidth || picture.height() != kHeight) picture = gui::scaled_copy(picture, kWidth, kHeight);
    {
        // The braces end the canvas before the picture is refreshed, so nothing is still drawing
        // on the bitmap by then.
        gui::Canvas canvas(picture);
        for (int z = 0; z < 4; ++z)
            canvas.fill_rect(QRect(kBandLeft + kZoneWidth * z, kBandTop, kZoneWidth, kBandBottom - kBandTop),
                             kZoneColours[z]);
    }
    background.refresh_picture();
}

}  // namespace

Tpsa::Tpsa() : Form("psa")
{
    psabkgnd = gui::make_component<gui::ImageBox>(*this, this, "psabkgnd");
    title = label_named(*this, "Label24");
    for (int z = 0; z < 4; ++z) {
        zone_captions[static_cast<std::size_t>(z)] = label_named(*this, "zonecaption" + std::to_string(z + 1));
        strip_captions[static_cast<std::size_t>(z)] = label_named(*this, "stripcaption" + std::to_string(z + 1));
    }
    // Slot n takes its name label from Label n + 1, its bar from Shape n + 1 and its text from
    // Label n + 17. The last slot, 6, has Label7, Shape7 and Label23, which stays clear of the
    // title's Label24.
    for (int n = 0; n < kPoliticalStandingBars; ++n) {
        const auto at = static_cast<std::size_t>(n);
        names[at] = label_named(*this, "Label" + std::to_string(n + 1));
        bars[at] = gui::make_component<QFrame>(*this, this, ("Shape" + std::to_string(n + 1)).c_str());
        texts[at] = label_named(*this, "Label" + std::to_string(n + 17));
    }
    StringGrid1 = gui::make_component<QTableWidget>(*this, this, "StringGrid1");
    SpeedButton8 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton8");
    setWindowTitle("psa");
    lay_play_dialog(*this, *psabkgnd, kWidth, kHeight, "psabkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    for (int z = 0; z < 4; ++z) {
        gui::Label& caption = *zone_captions[static_cast<std::size_t>(z)];
        style_caption(caption, kZoneNames[z], kTextSize, gui::kParchmentTitleInk);
        // The caption is centred over its zone and stands on the band's top edge. It must be
        // styled first, since its size depends on text and font. A caption 50 wide over zone 1
        // starts at 100 + 110 + 30 = 240.
        caption.move(kBandLeft + kZoneWidth * z + (kZoneWidth - caption.width()) / 2, kBandTop - caption.height());
        gui::Label& row = *strip_captions[static_cast<std::size_t>(z)];
        style_caption(row, kPoliticalStripCaptions[z], kStripSize, gui::kParchmentTitleInk);
        // The row captions end 2 pixels left of the strip and use its cell height as their step,
        // so each stands beside its own row.
        row.move(kBandLeft - row.width() - 2, kBandBottom + kStripCell * z);
    }
    for (QFrame* bar : bars) {
        // Without this a child widget does not paint its palette's window colour, and the bar
        // would not be seen.
        bar->setAutoFillBackground(true);
        QPalette cyan = bar->palette();
        cyan.setColor(QPalette::Window, Qt::cyan);
        bar->setPalette(cyan);
    }
    style_report_grid(*StringGrid1, kStripSize, kStripCell, false);
    // Two figures fit a cell of 10 pixels only in a small, narrow face.
    QFont strip_font = gui::game_font("Small Fonts", kStripSize);
    strip_font.setStretch(QFont::Condensed);
    StringGrid1->setFont(strip_font);
    StringGrid1->setFrameShape(QFrame::NoFrame);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    StringGrid1->setWordWrap(false);
    // The grid is made exactly as large as its cells, so a scroll bar would only cover figures.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kStripCell);
    StringGrid1->setGeometry(kBandLeft, kBandBottom, kStripCell * kPoliticalPointColumns, kStripCell * 4);
    place_bottom_button(*this, *SpeedButton8, "ok", 0);
    // The button is placed first at the left for its height on the window, then moved to the right
    // edge, because the move needs its width.
    SpeedButton8->move(kWidth - SpeedButton8->width() - 8, SpeedButton8->y());
    SpeedButton8->on_click = [this] { close_modal(gui::MODAL_OK); };
    // Filled only when it opens: at the program's start no rules table is
    // read yet, and every lookup would fail aloud.
    on_show_modal = [this] { FormActivate(); };
}

void Tpsa::FormActivate()
{
    const PoliticalStandings report = political_standings();
    draw_zones(*psabkgnd);
    centre_title(*this, *title, report.title, kTitleTop, kTitleSize);
    std::vector<std::vector<std::string>> strip;
    for (const auto& row : report.strip) strip.emplace_back(row.begin(), row.end());
    fill_report_grid(*StringGrid1, strip, 0, 0);
    // The items are used without a null check, so the fill must come first and must give every row
    // kPoliticalPointColumns cells.
    for (int p = 0; p < kPoliticalPointColumns; ++p) {
        StringGrid1->setColumnWidth(p, kStripCell);
        for (int r = 0; r < StringGrid1->rowCount(); ++r) StringGrid1->item(r, p)->setTextAlignment(Qt::AlignCenter);
    }
    for (int n = 0; n < kPoliticalStandingBars; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const PoliticalStandingBar& bar = report.bars[at];
        names[at]->setVisible(bar.shown);
        bars[at]->setVisible(bar.shown);
        texts[at]->setVisible(bar.shown);
        // A bar that is not shown keeps its old contents, but all three of its widgets are hidden.
        // Its row stays empty, as the others keep their places by slot.
        if (!bar.shown) continue;
        style_caption(*names[at], bar.name, kTextSize, gui::kParchmentInk);
        // Names are aligned on the right at 95. In slot 2 a name 40 wide goes to x = 55 and y = 54
        // + 48 = 102.
        names[at]->move(kNamesRight - names[at]->width(), kFirstNameTop + kRowStep * n);
        bars[at]->setGeometry(kBarLeft, kFirstBarTop + kRowStep * n, bar.width, kBarHeight);
        bars[at]->setToolTip(QString::fromStdString(bar.hint));
        style_caption(*texts[at], bar.text, kTextSize, gui::kParchmentInk);
        texts[at]->move(kBarTextLeft, kFirstBarTop + kRowStep * n);
        // The text lies over the bar's area, so it is raised to keep the bar from covering it.
        texts[at]->raise();
    }
}

}  // namespace ardensk
