/*
 * Lays out the tick lists in a grid and carries clicks between them and the rules in dialog_.
 * Showing the form activates the rules and fills the lists from them; a click is worked out by
 * comparing a box with the rules' ticks, handed to dialog_.click(), and followed by a refill of
 * the lists. The boxes only display: what counts is dialog_, so a change made to a box alone is
 * lost at the next refill. OK calls dialog_.ok() before closing, Cancel closes without it.
 */
#include "ui/forms/reactions_form.h"

#include <string>

#include "platform/gui/fonts.h"
#include "platform/gui/parchment_inks.h"
#include "ui/forms/dialog_frame.h"

namespace ardensk {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 720;
constexpr int kListWidth = 230;
constexpr int kListHeight = 160;
constexpr int kColumnStep = 244;
constexpr int kRowStep = 206;
constexpr int kFirstTop = 76;
// Where each list stands: its column and row, the row lists beside the
// lists of the rows they choose.
struct Place {
    int column;
    int row;
};
// Indexed by list number; entry 0 is a filler, as the lists count from 1.
constexpr Place kPlaces[kReactionLists + 1] = {
    {0, 0}, {0, 0}, {1, 0}, {0, 1}, {2, 1}, {1, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {2, 0}, {3, 0},
};
// The lists' colour, red 122, green 93, blue 45, with white text.
const QColor kReactionListColour(122, 93, 45);

}  // namespace

Treactions::Treactions() : Form("reactions")
{
    reactionsbkgnd = gui::make_component<gui::ImageBox>(*this, this, "reactionsbkgnd");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    for (int n = 1; n <= kReactionLists; ++n) {
        const std::string caption_name = "ListCaption" + std::to_string(n);
        const std::string list_name = "CheckListBox" + std::to_string(n);
        captions[n] = gui::make_component<gui::Label>(*this, this, caption_name.c_str());
        CheckListBox[n] = gui::make_component<gui::CheckListBox>(*this, this, list_name.c_str());
    }
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    setWindowTitle("reactions");
    lay_play_dialog(*this, *reactionsbkgnd, kWidth, kHeight, "reactionsbkgnd");
    // Centres the four columns: (1000 - 3 * 244 - 230) / 2 = 19. List 4, in column 2 and row 1,
    // then has its caption at x 507, y 282 and its box 24 pixels lower, at y 306.
    const int left = (kWidth - 3 * kColumnStep - kListWidth) / 2;
    for (int n = 1; n <= kReactionLists; ++n) {
        const Place place = kPlaces[n];
        const int x = left + place.column * kColumnStep;
        const int y = kFirstTop + place.row * kRowStep;
        style_caption(*captions[n], ReactionsDialog::caption(n), 9, gui::kParchmentInk);
        captions[n]->move(x, y);
        CheckListBox[n]->setGeometry(x, y + 24, kListWidth, kListHeight);
        CheckListBox[n]->set_colours(Qt::white, kReactionListColour);
        CheckListBox[n]->setFont(gui::game_font(kDialogFont, 11));
        CheckListBox[n]->on_click = [this, n] { CheckListBoxClick(n); };
    }
    QObject::connect(CheckListBox[REACTION_ACCEPT_CONTROL], &QListWidget::itemDoubleClicked, this, [this] {
        dialog_.invert_accept_control();
        show_lists();
    });
    // Both buttons stand 10 pixels above the bottom edge.
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp", true);
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp", true);
    SpeedButton1->move(kWidth / 2 - SpeedButton1->width() - 12, kHeight - SpeedButton1->height() - 10);
    SpeedButton2->move(kWidth / 2 + 12, kHeight - SpeedButton2->height() - 10);
    SpeedButton1->on_click = [this] {
        dialog_.ok();
        close_modal(gui::MODAL_OK);
    };
    SpeedButton2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

void Treactions::FormActivate()
{
    dialog_.activate();
    // Left of the heading the background draws at the top's middle.
    style_caption(*Label3, dialog_.title, 14, Qt::yellow);
    Label3->move(20, 16);
    show_lists();
}

void Treactions::CheckListBoxClick(int list)
{
    gui::CheckListBox& box = *CheckListBox[list];
    const ReactionsList& shown = dialog_.lists[list];
    const std::vector<int> ticks = box.ticks();
    for (std::size_t i = 0; i < ticks.size() && i < shown.ticks.size(); ++i) {
        if (ticks[i] == shown.ticks[i]) continue;
        dialog_.click(list, static_cast<int>(i), ticks[i] == 1);
        return show_lists();
    }
    // A click on a line's text: the lists that choose a row follow it.
    const int row = box.currentRow();
    const bool chooses_row = list == REACTION_ALLIES_TO_CALL || list == REACTION_ANSWER_CALLS ||
                             list == REACTION_MINOR_SUPPORT || list == REACTION_WITHDRAW_DOWS;
    // currentRow() is -1 when no line is current, and a row the rules already have selected needs
    // no refill.
    if (chooses_row && row >= 0 && row != shown.selected) {
        // The tick goes along unchanged here, since the loop above found no difference.
        dialog_.click(list, row, ticks[static_cast<std::size_t>(row)] == 1);
        show_lists();
    }
}

// Refills the twelve lists, not just the clicked one, because a row chosen in one list decides
// what another shows.
void Treactions::show_lists()
{
    for (int n = 1; n <= kReactionLists; ++n) {
        const ReactionsList& list = dialog_.lists[n];
        CheckListBox[n]->set_items(list.items, list.ticks, list.selected);
        CheckListBox[n]->setEnabled(list.enabled);
    }
}

}  // namespace ardensk
