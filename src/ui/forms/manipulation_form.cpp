/*
 * Sets up a modal dialog in two stages: the constructor creates and places what stays the same,
 * and FormActivate, hooked to on_show_modal, fills in the title, the figures and the marked level.
 * The level buttons and OK both work on dialog_, so FormActivate must have opened it before a
 * click means anything. A click changes the level there, and OK hands it to
 * store_manipulation_level.
 */
#include "ui/forms/manipulation_form.h"

#include <algorithm>
#include <string>

#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

// Wider than the background picture, so that the row captions fit left of
// the seven levels.
constexpr int kWidth = 620;
constexpr int kHeight = 309;
constexpr int kLevelLeft = 170;
// Level n has its column at 170 + 64 * n: the last of seven, n = 6, starts at 554 and its 33 pixel
// button ends at 587, inside the width of 620.
constexpr int kLevelStep = 64;
constexpr int kButtonTop = 188;
// Tied to the button row: it lies 4 above kButtonTop, and the size of 41 is the button's 33 plus 4
// on either side, so these change together.
constexpr int kMarkerTop = 184;
constexpr int kMarkerSize = 41;
constexpr int kFigureWidth = 40;
constexpr int kRowTops[3] = {92, 116, 140};
constexpr const char* kRowCaptions[3] = {"Money Adjustment:", "Political Status Mod:", "Manpower Mod:"};

gui::Label* make_label(gui::Form& form, int number)
{
    const std::string name = "Label" + std::to_string(number);
    return gui::make_component<gui::Label>(form, &form, name.c_str());
}

}  // namespace

Tgov::Tgov() : Form("gov")
{
    govbkgnd = gui::make_component<gui::ImageBox>(*this, this, "govbkgnd");
    Label1 = make_label(*this, 1);
    for (int level = 0; level < kManipulationLevels; ++level) {
        // The first numbers 2, 9 and 16 lie seven apart, so another number of levels would make
        // the names overlap or leave gaps.
        money_labels[level] = make_label(*this, 2 + level);
        psa_labels[level] = make_label(*this, 9 + level);
        manpower_labels[level] = make_label(*this, 16 + level);
    }
    for (int row = 0; row < 3; ++row) row_captions[row] = make_label(*this, 23 + row);
    Shape1 = gui::make_component<QFrame>(*this, this, "Shape1");
    for (int level = 0; level < kManipulationLevels; ++level) {
        const std::string name = "SpeedButton" + std::to_string(level + 1);
        level_buttons[level] = gui::make_component<gui::SpeedButton>(*this, this, name.c_str());
    }
    SpeedButton8 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton8");
    SpeedButton9 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton9");
    setWindowTitle("gov");
    lay_play_dialog(*this, *govbkgnd, kWidth, kHeight, "govbkgnd");
    for (int row = 0; row < 3; ++row) {
        style_caption(*row_captions[row], kRowCaptions[row], 11, gui::kParchmentInk);
        row_captions[row]->move(std::max(4, kLevelLeft - 12 - row_captions[row]->width()), kRowTops[row]);
    }
    for (int level = 0; level < kManipulationLevels; ++level) {
        gui::SpeedButton* button = level_buttons[level];
        button->load_picture(".\\Graphics\\ui\\buttons\\govbutton" + std::to_string(level + 1) + ".bmp");
        button->setGeometry(kLevelLeft + kLevelStep * level, kButtonTop, 33, 33);
        // The level is captured by value because the loop variable is gone by the time of a click;
        // dialog_ is reached through this, so the click works on the dialog opened last.
        button->on_click = [this, level] {
            if (choose_manipulation_level(dialog_, level)) place_level_marker(level);
        };
    }
    // The marker stands behind the buttons: its frame shows round the
    // button chosen, and the button stays where a click reaches it.
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(3);
    Shape1->setStyleSheet("QFrame#Shape1 { border: 3px solid red; background: transparent; }");
    Shape1->resize(kMarkerSize, kMarkerSize);
    Shape1->lower();
    // Lowered after the marker, so the picture ends up beneath it; the other way round it would
    // cover the frame.
    govbkgnd->lower();
    place_bottom_button(*this, *SpeedButton8, "ok", 8);
    place_bottom_button(*this, *SpeedButton9, "cancel", 104);
    SpeedButton8->on_click = [this] {
        // A level that could not be stored closes the dialog as a cancel does, so the caller gets
        // MODAL_OK just for a stored one.
        close_modal(store_manipulation_level(dialog_) ? gui::MODAL_OK : gui::MODAL_CANCEL);
    };
    SpeedButton9->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

void Tgov::FormActivate()
{
    dialog_ = open_manipulation_dialog();
    style_caption(*Label1, dialog_.title, 16, Qt::yellow);
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    Label1->auto_size();
    Label1->resize(Label1->width() + 2, Label1->height() + 2);
    Label1->move((kWidth - Label1->width()) / 2, kTitleBelowHeading);
    // Set here too, because place_level_marker leaves Tag and the frame alone for a level outside
    // the range.
    Tag = dialog_.level;
    place_level_marker(dialog_.level);
    for (int level = 0; level < kManipulationLevels; ++level) {
        const int left = kLevelLeft + kLevelStep * level;
        gui::Label* figures[3] = {money_labels[level], psa_labels[level], manpower_labels[level]};
        const std::string* texts[3] = {&dialog_.money[level], &dialog_.psa[level], &dialog_.manpower[level]};
        for (int row = 0; row < 3; ++row) {
            style_caption(*figures[row], *texts[row], 11, gui::kParchmentInk);
            figures[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            figures[row]->setGeometry(left - 4, kRowTops[row], kFigureWidth, figures[row]->height());
        }
    }
}

void Tgov::place_level_marker(int level)
{
    if (level < 0 || level >= kManipulationLevels) return;
    Tag = level;
    // The frame stands 4 pixels round the level's button.
    Shape1->move(kLevelLeft + kLevelStep * level - 4, kMarkerTop);
}

}  // namespace ardensk
