/*
 * Builds the widgets of a fixed-layout window and keeps them in step with a dialog model that
 * holds the settings. A click handler copies the widget's change into the model or passes it to a
 * model function, and show_model then redraws from the result; the two buttons close the window
 * instead. The constructor creates the widgets and connects their clicks, FormCreate places and
 * styles them, and FormActivate reloads the model at each showing. Two tables tie names and widget
 * numbers to positions and model lists, so a handler needs only its number.
 */
#include "rules/peace/forms/surrender_parms_form.h"

#include <QFont>

#include "platform/gui/fonts.h"

namespace ardensk {

namespace {

constexpr int kWidth = 1016;
constexpr int kHeight = 731;
constexpr int kMarginY = 10;  ///< the buttons stand this far above the bottom edge
constexpr int kButtonWidth = 78;
constexpr int kButtonHeight = 54;
const QColor kListColour(122, 93, 45);
const QColor kLabelColour(0, 255, 255);
const QColor kTitleColour(255, 255, 0);

struct LabelPlace {
    const char* name;
    int left;
    int top;
    const char* caption;
};

// The constructor creates one label per row and FormCreate finds it again by the same name, so a
// new row gives a placed and captioned label without further code.
constexpr LabelPlace kLabels[] = {
    {"Label1", 10, 40, "If Loser Is:"},
    {"Label8", 146, 56, "Give Conditional:"},
    {"Label11", 146, 104, "Accept Informal"},
    {"Label2", 276, 37, "Conditions:"},
    {"Label4", 375, 40, "Units To Remove:"},
    {"Label6", 543, 40, "Leaders To Remove:"},
    {"Label7", 703, 40, "Fleets To Remove:"},
    {"Label5", 854, 37, "Provinces To Annex:"},
    {"Label10", 10, 192, "Deny Separate Peace To :"},
    {"Label9", 10, 344, "If Conditional Offered:"},
    {"Label12", 10, 496, "Offer Conditional If Ally Also Sued:"},
};

// Row n of kLists belongs to CheckListBox n, and row 0 is a filler so that the widget's number is
// the index. A row holding kPeaceListCount must not index dialog_.lists, as it lies one past the
// end; loops and handlers therefore stop at 8 or turn 9 into 6 first.
struct ListPlace {
    int left;
    int top;
    int width;
    int height;
    PeaceList list;  ///< the model's list; kPeaceListCount for the list without one
};

// CheckListBox1 .. CheckListBox9.
constexpr ListPlace kLists[10] = {
    {0, 0, 0, 0, kPeaceListCount},
    {239, 56, 129, 209, PEACE_LIST_CONDITIONS},
    {375, 56, 161, 209, PEACE_LIST_CORPS},
    {543, 56, 153, 209, PEACE_LIST_LEADERS},
    {703, 56, 145, 209, PEACE_LIST_FLEETS},
    {855, 56, 153, 209, PEACE_LIST_PROVINCES},
    {10, 360, 129, 129, PEACE_LIST_OFFER},
    {10, 208, 129, 129, PEACE_LIST_DENY_PEACE},
    {375, 16, 161, 209, PEACE_LIST_CORPS_NAMES},
    {10, 512, 129, 129, kPeaceListCount},
};

// UpDown1 .. UpDown5, beside the first five lists.
constexpr int kUpDownLefts[6] = {0, 276, 423, 584, 745, 905};
// The first five lists end at 56 + 209 = 265, which leaves 7 pixels above the arrows.
constexpr int kUpDownTop = 272;
constexpr int kUpDownWidth = 17;
constexpr int kUpDownHeight = 25;

// The size given to game_font is replaced by setPixelSize, so that the text fits the fixed pixel
// coordinates of the layout.
QFont pixel_font(const char* name, int pixels)
{
    QFont font = gui::game_font(name, 9);
    font.setPixelSize(pixels);
    return font;
}

// Sets several roles because widgets paint from different ones: a list view draws on Base with
// Text, a check box label uses WindowText.
void colour_box(QWidget& box)
{
    QPalette p = box.palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, kListColour);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    box.setPalette(p);
    box.setAutoFillBackground(true);
}

}  // namespace

Tsurrenderparms::Tsurrenderparms() : Form("surrenderparms")
{
    surrenderparmsbkgnd = gui::make_component<gui::ImageBox>(*this, this, "surrenderparmsbkgnd");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    // No pointer is kept for these labels.
    for (const LabelPlace& place : kLabels) gui::make_component<gui::Label>(*this, this, place.name);
    ListBox1 = gui::make_component<gui::ListBox>(*this, this, "ListBox1");
    CheckBox2 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox2");
    CheckBox1 = gui::make_component<gui::CheckBox>(*this, this, "CheckBox1");
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "CheckListBox" + std::to_string(n);
        CheckListBox[n] = gui::make_component<gui::CheckListBox>(*this, this, name.c_str());
        // n is captured by value, so each handler keeps its own number after the loop variable is
        // gone.
        CheckListBox[n]->on_click = [this, n] { CheckListBoxClick(n); };
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "UpDown" + std::to_string(n);
        UpDown[n] = gui::make_component<gui::UpDown>(*this, this, name.c_str());
        UpDown[n]->on_click = [this, n] { UpDownClick(n); };
    }
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton2 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton2");
    ListBox1->on_click = [this] { ListBox1Click(); };
    CheckBox1->on_click = [this] { CheckBox1Click(); };
    CheckBox2->on_click = [this] { CheckBox2Click(); };
    SpeedButton1->on_click = [this] { SpeedButton1Click(); };
    SpeedButton2->on_click = [this] { SpeedButton2Click(); };
    on_show_modal = [this] { FormActivate(); };
}

void Tsurrenderparms::FormCreate()
{
    setWindowFlag(Qt::FramelessWindowHint);
    move(0, 0);
    // This size stays in force when the background picture cannot be loaded.
    resize(kWidth, kHeight);
    // The window takes the size of its background.
    if (surrenderparmsbkgnd->load(".\\Graphics\\ui\\windows\\surrenderparmsbkgnd.bmp"))
        resize(surrenderparmsbkgnd->width(), surrenderparmsbkgnd->height());
    surrenderparmsbkgnd->move(0, 0);
    // At the bottom of the stacking order the picture covers none of the controls.
    surrenderparmsbkgnd->lower();
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\ok.bmp");
    SpeedButton2->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp");
    // height() is read only after the background has settled the window's size. With the default
    // height the buttons start at 731 - 54 - 10 = 667.
    SpeedButton1->setGeometry(412, height() - kButtonHeight - kMarginY, kButtonWidth, kButtonHeight);
    SpeedButton2->setGeometry(512, height() - kButtonHeight - kMarginY, kButtonWidth, kButtonHeight);

    // The headings are set a little narrow, so that the longest of them
    // ends before the list beside it.
    QFont label_font = pixel_font("MS Sans Serif", 12);
    label_font.setStretch(88);
    for (const LabelPlace& place : kLabels) {
        gui::Label* label = named<gui::Label>(place.name);
        label->set_caption(place.caption);
        label->setFont(label_font);
        label->set_colours(kLabelColour, Qt::transparent, true);
        // The label's size depends on its caption and font, so both are set before this.
        label->auto_size();
        label->move(place.left, place.top);
    }
    QFont title_font = pixel_font("Quixley LET", 27);
    title_font.setUnderline(true);
    Label3->setFont(title_font);
    // The title's caption and position are left to show_model, because the text names the local
    // nation.
    Label3->set_colours(kTitleColour, Qt::transparent, true);

    ListBox1->setGeometry(10, 56, 129, 129);
    colour_box(*ListBox1);
    CheckBox2->setGeometry(146, 72, 80, 20);
    CheckBox1->setGeometry(146, 120, 80, 20);
    for (gui::CheckBox* box : {CheckBox1, CheckBox2}) {
        box->setText("Yes");
        box->setFont(label_font);
        colour_box(*box);
    }
    for (int n = 1; n <= 9; ++n) {
        const ListPlace& place = kLists[n];
        CheckListBox[n]->setGeometry(place.left, place.top, place.width, place.height);
        CheckListBox[n]->setFont(label_font);
        colour_box(*CheckListBox[n]);
    }
    for (int n = 1; n <= 5; ++n) {
        // The counter's own value is not read in this form; UpDownClick asks for last_step
        // instead.
        UpDown[n]->set_range(-1000, 1000);
        UpDown[n]->setGeometry(kUpDownLefts[n], kUpDownTop, kUpDownWidth, kUpDownHeight);
    }
    // The twin of the corps list only keeps their names in order; the ninth
    // list and its label have no use.
    CheckListBox[8]->hide();
    CheckListBox[9]->hide();
    named<gui::Label>("Label12")->hide();
}

// Changes left in dialog_ by an earlier showing are dropped here, since opening starts from a
// fresh model.
void Tsurrenderparms::FormActivate()
{
    open_peace_conditions(dialog_);
    show_model();
}

void Tsurrenderparms::show_model()
{
    Label3->set_caption(dialog_.title);
    Label3->auto_size();
    // Centring has to follow auto_size, as the width changes with the text: a label 400 wide in a
    // window 1016 wide lands at 308.
    Label3->move((width() - Label3->width()) / 2, 0);
    std::vector<std::string> losers = dialog_.losers;
    // With an unchanged number of losers the texts are replaced in place, so a click on the list
    // does not rebuild the list it came from.
    if (ListBox1->count() != static_cast<int>(losers.size())) {
        ListBox1->set_lines(losers);
    } else {
        for (int i = 0; i < ListBox1->count(); ++i)
            ListBox1->item(i)->setText(QString::fromStdString(losers[static_cast<std::size_t>(i)]));
    }
    // Puts the highlight back when the model turned a row down: select_peace_loser ignores a row
    // out of range and loser_line keeps its old value.
    if (ListBox1->currentRow() != dialog_.loser_line) ListBox1->setCurrentRow(dialog_.loser_line);
    CheckBox1->set_checked(dialog_.accept_informal);
    CheckBox2->set_checked(dialog_.give_conditional);
    // Stops at 8 because list 9 has no model list. The hidden twin is filled as well.
    for (int n = 1; n <= 8; ++n) {
        const PeaceCheckList& list = dialog_.lists[kLists[n].list];
        CheckListBox[n]->set_items(list.items, list.ticks, list.selected);
    }
}

void Tsurrenderparms::take_list(int n)
{
    if (n < 1 || n > 8) return;
    PeaceCheckList& list = dialog_.lists[kLists[n].list];
    const std::vector<int> ticks = CheckListBox[n]->ticks();
    // Ticks are taken only when there is one per model line, which keeps items and ticks the same
    // length. The selection is taken either way.
    if (static_cast<int>(ticks.size()) == list.size()) list.ticks = ticks;
    list.selected = CheckListBox[n]->currentRow();
}

void Tsurrenderparms::ListBox1Click()
{
    select_peace_loser(dialog_, ListBox1->currentRow());
    show_model();
}

void Tsurrenderparms::CheckBox1Click()
{
    click_accept_informal(dialog_, CheckBox1->isChecked());
    show_model();
}

void Tsurrenderparms::CheckBox2Click()
{
    click_give_conditional(dialog_, CheckBox2->isChecked());
    show_model();
}

void Tsurrenderparms::CheckListBoxClick(int n)
{
    // Clicks on the hidden twin are dropped; its order follows the moves made in the corps list.
    if (n < 1 || n > 9 || n == 8) return;
    // The ninth list's click is the offer list's.
    const int clicked = n == 9 ? 6 : n;
    // The model must have the widget's ticks and selection first, because click_peace_list works
    // on the model alone.
    take_list(clicked);
    click_peace_list(dialog_, kLists[clicked].list);
    show_model();
}

void Tsurrenderparms::UpDownClick(int n)
{
    if (n < 1 || n > 5) return;
    // Brings the highlighted row into the model, so that the line moved is the one the player sees
    // selected.
    take_list(n);
    move_peace_item(dialog_, kLists[n].list, UpDown[n]->last_step());
    show_model();
}

void Tsurrenderparms::SpeedButton1Click()
{
    accept_peace_conditions(dialog_);
    close_modal(gui::MODAL_OK);
}

// No model function is called, so check box answers held only in the working copy are lost when
// the next opening reloads it.
void Tsurrenderparms::SpeedButton2Click() { close_modal(gui::MODAL_CANCEL); }

}  // namespace ardensk
