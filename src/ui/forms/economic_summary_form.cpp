/*
 * Shows a nation's income statement as rows of caption and figure beside its collected manpower.
 * The constructor makes a fixed set of label pairs once; FormActivate then asks economic_summary
 * for the nation in Tag and refills, moves, shows or hides those pairs. It runs on each modal
 * showing, so Tag must be set before the window is shown.
 */
#include "ui/forms/economic_summary_form.h"

#include <string>
#include <utility>

#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 577;
constexpr int kHeight = 336;
constexpr int kColumnLeft = 232;
constexpr int kFigureLeft = kColumnLeft + 200;
constexpr int kLineSize = 10;
constexpr int kTitleSize = 14;
// The parchment's ink for gains, where the screen's lime cannot be read.
const QColor kGainInk(0, 100, 0);

// Any colour other than the two named ones falls back to the ordinary ink.
QColor ink_of(int colour)
{
    if (colour == SUMMARY_RED) return gui::kParchmentWarningInk;
    if (colour == SUMMARY_LIME) return kGainInk;
    return gui::kParchmentInk;
}

// The text before the line's tabs, and the figure after them.
std::pair<std::string, std::string> split_at_tabs(const std::string& text)
{
    const std::size_t tab = text.find('\t');
    if (tab == std::string::npos) return {text, ""};
    // Skips a whole run of tabs, so their number does not matter: "Taxes \t\t120" has its first
    // tab at 6 and its figure at 8.
    const std::size_t figure = text.find_first_not_of('\t', tab);
    std::string caption = text.substr(0, tab);
    // Drops the spaces before the tab, giving "Taxes". For a caption of spaces alone the search
    // returns npos, npos + 1 wraps to 0, and the caption becomes empty.
    caption.erase(caption.find_last_not_of(' ') + 1);
    return {caption, figure == std::string::npos ? "" : text.substr(figure)};
}

}  // namespace

Tbankstatement::Tbankstatement() : Form("bankstatement")
{
    bankbkgnd = gui::make_component<gui::ImageBox>(*this, this, "bankbkgnd");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label12 = gui::make_component<gui::Label>(*this, this, "Label12");
    Label13 = gui::make_component<gui::Label>(*this, this, "Label13");
    for (int i = 0; i < kLineCount; ++i) {
        const std::string name = "line" + std::to_string(i + 1);
        captions[static_cast<std::size_t>(i)] = gui::make_component<gui::Label>(*this, this, (name + "caption").c_str());
        figures[static_cast<std::size_t>(i)] = gui::make_component<gui::Label>(*this, this, (name + "figure").c_str());
    }
    Shape1 = gui::make_component<QFrame>(*this, this, "Shape1");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    setWindowTitle("bankstatement");
    lay_play_dialog(*this, *bankbkgnd, kWidth, kHeight, "bankbkgnd");
    const QSize screen = gui::screen_size();
    move((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setGeometry(kColumnLeft, 232, 340, 4);
    style_caption(*Label12, "Collected Manpower", kTitleSize, gui::kParchmentTitleInk);
    Label12->move(16, 120);
    // Needs the form's final height to find the bottom edge, so it follows lay_play_dialog.
    place_bottom_button(*this, *SpeedButton1, "ok", 8);
    SpeedButton1->on_click = [this] { close_modal(gui::MODAL_OK); };
    // Fills the labels once at construction too, with whatever Tag holds by then; the hook below
    // replaces that on showing.
    FormActivate();
    on_show_modal = [this] { FormActivate(); };
}

void Tbankstatement::FormActivate()
{
    const EconomicSummary summary = economic_summary(Tag);
    style_caption(*Label1, summary.title, kTitleSize, gui::kParchmentTitleInk);
    Label1->move(kColumnLeft, 8);
    style_caption(*Label13, summary.manpower, kTitleSize, gui::kParchmentInk);
    Label13->move(16, 150);
    for (int i = 0; i < kLineCount; ++i) {
        gui::Label* caption = captions[static_cast<std::size_t>(i)];
        gui::Label* figure = figures[static_cast<std::size_t>(i)];
        // With 12 lines, pairs 12 to 15 are hidden; lines beyond kLineCount are not drawn.
        // Visibility is set both ways, so a pair hidden for one nation returns for another.
        const bool shown = i < static_cast<int>(summary.lines.size());
        caption->setVisible(shown);
        figure->setVisible(shown);
        if (!shown) continue;
        const SummaryLine& line = summary.lines[static_cast<std::size_t>(i)];
        const auto [text, value] = split_at_tabs(line.text);
        style_caption(*caption, text, kLineSize, gui::kParchmentInk);
        // The height comes from the line itself, not from its index, so the summary decides the
        // gaps between groups.
        caption->move(kColumnLeft, line.top);
        style_caption(*figure, value, kLineSize, ink_of(line.colour));
        figure->move(kFigureLeft, line.top);
    }
}

}  // namespace ardensk
