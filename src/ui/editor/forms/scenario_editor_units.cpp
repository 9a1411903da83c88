// The unit half of the scenario editor's lower panel: the unit list and its
// menu, the unit panel's edits and the place buttons.
#include <QKeyEvent>
#include <QMenu>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "ui/editor/editor_nations.h"
#include "ui/editor/editor_units.h"
#include "ui/editor/forms/scenario_editor_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

// Pixel positions inside Panel1. Factor row k starts at kFactorTop + kFactorStep * k, so the
// eighth row (k = 7) starts at 124 + 26 * 7 = 306 and ends at 330. The ratings follow at 124 + 208
// + 4 = 336, the attribute row runs from 366 to 390, and the place buttons start at 396: a larger
// step or a ninth row would run into them.
constexpr int kLeft = 610;
constexpr int kRowHeight = 24;
constexpr int kFactorTop = 124;
constexpr int kFactorStep = 26;
constexpr int kCurrentLeft = 730;
constexpr int kMaximumLeft = 820;
constexpr int kPlaceTop = 396;

// The pairs in the panel's order, and their names and captions.
constexpr int kPanelTypes[8] = {FACTOR_GUARD,      FACTOR_INFANTRY,   FACTOR_MILITIA,     FACTOR_CAVALRY,
                                FACTOR_ARTILLERY,  FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS};
// Index k means the same factor in this table, in kPanelTypes, in the two tables below and in the
// widget arrays current, maximum and factor_labels, so a reordering must touch them together. The
// five land factors must stay first, because arrange_unit_panel splits the rows at kLandPairs.
const char* const kCurrentNames[8] = {"gd", "inf", "mil", "cav", "art", "hvy", "lt", "trn"};
const char* const kMaximumNames[8] = {"maxgd", "maxinf", "maxmil", "maxcav", "maxart", "maxhvy", "maxlt", "maxtrn"};
const char* const kFactorCaptions[8] = {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Heavy Ship",
                                        "Light Ship", "Transport"};
// The order is a contract: show_unit fills its values array in it, the rating handler passes the
// index to editor_store_rating, and arrange_unit_panel treats index 3 (move) apart from the first
// three.
const char* const kRatingNames[4] = {"tr", "sr", "tmr", "move"};
const char* const kRatingCaptions[4] = {"TR", "SR", "TMR", "Move"};
constexpr int kRatingHighest[4] = {6, 6, 10, 10};
constexpr int kLandPairs = 5;

// The label must get its caption before auto_size, since callers may read its width straight
// afterwards to set a box beside it. The 3 pixels added to y lower the text against a box placed
// at the same y.
void place_label(gui::Label* label, const char* caption, int x, int y)
{
    label->set_caption(caption);
    label->set_colours(Qt::white, Qt::transparent, true);
    label->auto_size();
    label->move(x, y + 3);
}

// Changes two roles in a copy of the control's own palette, so the remaining roles keep their
// colours.
void colour(QWidget* control)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, QColor(148, 129, 86));
    p.setColor(QPalette::Text, Qt::white);
    control->setPalette(p);
}

}  // namespace

// Creates the widgets but connects none of the edit signals. It has to run before
// connect_unit_handlers, whose handlers copy the spin box pointers set here.
void Tseditor::make_unit_part()
{
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Units"), "Nation Units", kLeft, 1);
    ComboBox2 = gui::make_component<EditorUnitList>(*this, Panel1, "ComboBox2");
    ComboBox2->setGeometry(kLeft, 22, 300, kRowHeight);
    ComboBox2->setPlaceholderText("Unit List");
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_UnitName"), "Name", kLeft, 50);
    Edit4 = gui::make_component<QLineEdit>(*this, Panel1, "Edit4");
    Edit4->setGeometry(660, 50, 250, kRowHeight);
    Edit4->setMaxLength(50);
    place_label(gui::make_component<gui::Label>(*this, Panel1, "Label_Loc"), "Loc", kLeft, 78);
    Edit1 = gui::make_component<QLineEdit>(*this, Panel1, "Edit1");
    Edit1->setGeometry(660, 78, 250, kRowHeight);
    current_heading = gui::make_component<gui::Label>(*this, Panel1, "Label_Current");
    place_label(current_heading, "Current Factors", kCurrentLeft - 20, 102);
    maximum_heading = gui::make_component<gui::Label>(*this, Panel1, "Label_Maximum");
    place_label(maximum_heading, "Max Factors", kMaximumLeft + 4, 102);
    for (std::size_t k = 0; k < 8; ++k) {
        const int top = kFactorTop + kFactorStep * static_cast<int>(k);
        factor_labels[k] = gui::make_component<gui::Label>(*this, Panel1, (std::string("Label_") + kCurrentNames[k]).c_str());
        place_label(factor_labels[k], kFactorCaptions[k], kLeft, top);
        current[k] = gui::make_component<QSpinBox>(*this, Panel1, kCurrentNames[k]);
        current[k]->setGeometry(kCurrentLeft, top, 70, kRowHeight);
        maximum[k] = gui::make_component<QSpinBox>(*this, Panel1, kMaximumNames[k]);
        maximum[k]->setGeometry(kMaximumLeft, top, 70, kRowHeight);
        for (QSpinBox* box : {current[k], maximum[k]}) {
            box->setRange(0, 127);
            colour(box);
        }
    }
    const int rating_top = kFactorTop + kFactorStep * 8 + 4;
    const int rating_left[4] = {kLeft, 686, 762, 842};
    const int rating_width[4] = {44, 44, 40, 44};
    for (std::size_t k = 0; k < 4; ++k) {
        rating_labels[k] = gui::make_component<gui::Label>(*this, Panel1, (std::string("Label_") + kRatingNames[k]).c_str());
        place_label(rating_labels[k], kRatingCaptions[k], rating_left[k], rating_top);
        ratings[k] = gui::make_component<QSpinBox>(*this, Panel1, kRatingNames[k]);
        // The box starts 4 pixels after the measured end of its label, so place_label must already
        // have sized the label.
        const int edit_left = rating_left[k] + rating_labels[k]->width() + 4;
        ratings[k]->setGeometry(edit_left, rating_top, rating_width[k], kRowHeight);
        ratings[k]->setRange(0, kRatingHighest[k]);
        colour(ratings[k]);
    }
    attribute_label = gui::make_component<gui::Label>(*this, Panel1, "Label_Attribute");
    place_label(attribute_label, "Attribute", kLeft, rating_top + 30);
    ComboBox7 = gui::make_component<QComboBox>(*this, Panel1, "ComboBox7");
    ComboBox7->setGeometry(690, rating_top + 30, 140, kRowHeight);
    // The line index doubles as the attribute number: the handler passes it to
    // editor_store_attribute and show_unit selects view.attribute by it. Sorting or filtering this
    // list would store the wrong attribute.
    for (const char* name : kAttributeNames) ComboBox7->addItem(name);
    homes_label = gui::make_component<gui::Label>(*this, Panel1, "Label_Homes");
    place_label(homes_label, "Home Provinces", 430, 178);
    CheckListBox2 = gui::make_component<gui::CheckListBox>(*this, Panel1, "CheckListBox2");
    CheckListBox2->setGeometry(430, 200, 170, 186);
    CheckListBox2->set_colours(Qt::white, QColor(148, 129, 86));
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBox2, Edit4, Edit1, ComboBox7}) colour(control);

    placeonmap = gui::make_component<gui::SpeedButton>(*this, Panel1, "placeonmap");
    placeinready = gui::make_component<gui::SpeedButton>(*this, Panel1, "placeinready");
    placeoutofgame = gui::make_component<gui::SpeedButton>(*this, Panel1, "placeoutofgame");
    placeinreserve = gui::make_component<gui::SpeedButton>(*this, Panel1, "placeinreserve");
    const std::pair<gui::SpeedButton*, const char*> buttons[4] = {
        {placeonmap, "placeonmap"}, {placeinready, "placeinready"}, {placeoutofgame, "placeoutofgame"},
        {placeinreserve, "placeinreserve"}};
    const char* captions[4] = {"On Map", "In Ready", "Out Of Game", "In Reserve"};
    for (int k = 0; k < 4; ++k) {
        gui::SpeedButton* button = buttons[k].first;
        // The button's name is also its picture's file name, as in placeonmap.bmp; the caption
        // stands in when the picture cannot be loaded.
        if (!button->load_picture(std::string(".\\Graphics\\ui\\buttons\\") + buttons[k].second + ".bmp"))
            button->set_caption(captions[k]);
        button->setGeometry(kLeft + 2 + 76 * k, kPlaceTop, 72, 28);
    }

    // Each create action captures its item number by value, because the loop variable is gone by
    // the time the menu is used. That number goes unchanged to editor_create_unit, so the captions
    // must keep the order it expects.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    for (int item = 0; item < kEditorCreateItems; ++item)
        connect(PopupMenu1->addAction(kEditorCreateCaptions[item]), &QAction::triggered, this,
                [this, item] { create_item_click(item); });
    connect(PopupMenu1->addAction(kDeleteUnitCaption), &QAction::triggered, this, [this] { DeleteCurrentUnit1Click(); });
}

// The spin boxes' valueChanged also fires when the program sets a value, so those handlers test
// loading_ first. The signals activated, textEdited and returnPressed come from the user alone,
// which is why the handlers of the lists and text boxes need no such test.
void Tseditor::connect_unit_handlers()
{
    ComboBox2->on_menu = [this] { PopupMenu1->popup(QCursor::pos()); };
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });
    for (std::size_t k = 0; k < 8; ++k) {
        const int type = kPanelTypes[k];
        QSpinBox* cur = current[k];
        QSpinBox* max = maximum[k];
        // A pair is stored as a whole, so the handler reads the partner box too; the final true
        // says that the current factor was the one edited. The call answers with the value to
        // show: if 12 is entered and it returns 10, the box is set back to 10. loading_ is held
        // around that setValue, which would otherwise re-enter this handler and store a second
        // time.
        connect(cur, &QSpinBox::valueChanged, this, [this, type, cur, max](int value) {
            if (loading_) return;
            const int shown = editor_store_factor_pair(editor_, type, value, max->value(), true);
            if (shown != value) {
                loading_ = true;
                cur->setValue(shown);
                loading_ = false;
            }
            show_caption();
        });
        connect(max, &QSpinBox::valueChanged, this, [this, type, cur](int value) {
            if (loading_) return;
            editor_store_factor_pair(editor_, type, cur->value(), value, false);
            show_caption();
        });
    }
    for (std::size_t k = 0; k < 4; ++k)
        connect(ratings[k], &QSpinBox::valueChanged, this, [this, k](int value) {
            if (loading_) return;
            // The rating is named by its place in kRatingNames, from 0 for tr to 3 for move.
            editor_store_rating(editor_, static_cast<int>(k), value);
            show_caption();
        });
    connect(ComboBox7, &QComboBox::activated, this, [this](int index) {
        const bool homes = editor_store_attribute(editor_, index);
        homes_label->setVisible(homes);
        CheckListBox2->setVisible(homes);
        // The home provinces are read again after the attribute has been stored, so the lines and
        // ticks shown belong to the unit as it now stands.
        const int unit = editor_picked_unit(editor_);
        if (unit != -1) {
            const EditorUnitView view = editor_show_unit(unit);
            CheckListBox2->set_items(view.home_lines, view.home_ticks, -1);
        }
        show_caption();
    });
    CheckListBox2->on_click = [this] { CheckListBox2Click(); };
    connect(Edit4, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_store_unit_name(editor_, text.toStdString());
        show_caption();
    });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyDown(); });
    placeonmap->on_click = [this] { placeonmapClick(); };
    placeinready->on_click = [this] { place_off_map_click(LOCATION_UNPLACED); };
    placeoutofgame->on_click = [this] { place_off_map_click(LOCATION_OUT_OF_GAME); };
    placeinreserve->on_click = [this] { place_off_map_click(LOCATION_FORCE_POOL); };
}

// Rebuilds the unit list for the picked nation while keeping the picked line. Without a picked
// nation the old list stays as it is.
void Tseditor::show_unit_list()
{
    const int nation = editor_picked_nation(editor_);
    if (nation == -1) return;
    // The line is put back after the fill, so whatever the fill does to unit_line cannot move the
    // user's pick.
    const int line = editor_.unit_line;
    const std::vector<std::string> lines = editor_fill_unit_list(editor_, nation);
    editor_.unit_line = line;
    loading_ = true;
    ComboBox2->clear();
    for (const std::string& text : lines) ComboBox2->addItem(QString::fromStdString(text));
    // The index is set after the lines are in, because clearing and filling a combo box can change
    // it. A line of -1 leaves nothing picked, and the box then shows a text such as "France
    // units".
    ComboBox2->setCurrentIndex(line);
    if (line == -1) ComboBox2->setPlaceholderText(QString::fromStdString(editor_.nation_name + " units"));
    loading_ = false;
}

// The list's index must reach editor_ before editor_picked_unit is asked, since that call knows
// the pick only through editor_. The panel is then arranged for the unit's kind before its values
// are filled in. A line without a unit leaves the panel untouched.
void Tseditor::ComboBox2Change()
{
    editor_.unit_line = ComboBox2->currentIndex();
    const int unit = editor_picked_unit(editor_);
    if (unit == -1) return;
    arrange_unit_panel(unit);
    show_unit(unit);
}

// Decides which controls are visible and writes no values; show_unit does that. A leader gets TR,
// SR and TMR alone. A land unit gets the four ratings, the five land pairs and the attribute, with
// the home provinces if its view asks for them. A naval unit gets Move and the three ship pairs.
void Tseditor::arrange_unit_panel(int unit)
{
    const EditorUnitView view = editor_show_unit(unit);
    const bool ratings_shown = view.leader || view.land;
    for (std::size_t k = 0; k < 3; ++k) {
        ratings[k]->setVisible(ratings_shown);
        rating_labels[k]->setVisible(ratings_shown);
    }
    const bool factors = !view.leader;
    for (QWidget* w : std::initializer_list<QWidget*>{current_heading, maximum_heading, ratings[3], rating_labels[3]})
        w->setVisible(factors);
    for (std::size_t k = 0; k < 8; ++k) {
        // For a land unit this shows rows 0 to 4, for a naval unit rows 5 to 7, and for a leader
        // none.
        const bool shown = factors && (k < kLandPairs ? view.land : view.naval);
        for (QWidget* w : std::initializer_list<QWidget*>{current[k], maximum[k], factor_labels[k]}) w->setVisible(shown);
    }
    attribute_label->setVisible(view.land);
    ComboBox7->setVisible(view.land);
    homes_label->setVisible(view.land && view.homes_shown);
    CheckListBox2->setVisible(view.land && view.homes_shown);
}

// Fills the panel from the unit. loading_ is up throughout, because each setValue can fire
// valueChanged, and the handlers would then store a mixture of this unit's values and those still
// shown for the unit before it.
void Tseditor::show_unit(int unit)
{
    const EditorUnitView view = editor_show_unit(unit);
    loading_ = true;
    Edit4->setText(QString::fromStdString(view.name));
    Edit1->setText(QString::fromStdString(view.location));
    const int values[4] = {view.tr, view.sr, view.tmr, view.move};
    for (std::size_t k = 0; k < 4; ++k) ratings[k]->setValue(values[k]);
    for (std::size_t k = 0; k < 8; ++k) {
        // The view's factor arrays are indexed by factor type, the widgets by panel row, so the
        // row has to be translated through kPanelTypes.
        const std::size_t type = static_cast<std::size_t>(kPanelTypes[k]);
        // Each edit shows the unit's own value, whatever limit the unit
        // before it left.
        current[k]->setValue(view.current[type]);
        maximum[k]->setValue(view.maximum[type]);
    }
    // For other units these controls are hidden by arrange_unit_panel, so their old contents may
    // stay.
    if (view.land) {
        ComboBox7->setCurrentIndex(view.attribute);
        homes_label->setVisible(view.homes_shown);
        CheckListBox2->setVisible(view.homes_shown);
        CheckListBox2->set_items(view.home_lines, view.home_ticks, -1);
    }
    loading_ = false;
}

// Hands over the complete set of ticked provinces, not the one line clicked, so an unticked
// province is dropped by its absence. The provinces are passed by their line text, with ticks and
// items matched by index: ticks 1, 0, 1 send the first and third texts.
void Tseditor::CheckListBox2Click()
{
    std::vector<std::string> ticked;
    const std::vector<int> ticks = CheckListBox2->ticks();
    for (int i = 0; i < CheckListBox2->count(); ++i)
        if (ticks[static_cast<std::size_t>(i)] == 1) ticked.push_back(CheckListBox2->item(i)->text().toStdString());
    editor_store_home_provinces(editor_, ComboBox7->currentIndex(), ticked);
    show_caption();
}

// The outcome of the creation steers the window: without a list change nothing is redrawn, and the
// panel is rearranged only if the outcome asks for it and a unit is picked. The list comes first,
// so that the panel follows the line it shows.
void Tseditor::create_item_click(int item)
{
    const EditorUnitOutcome outcome = editor_create_unit(editor_, item);
    if (!outcome.list_changed) return;
    show_unit_list();
    const int unit = editor_picked_unit(editor_);
    if (!outcome.arrange_panel || unit == -1) return;
    arrange_unit_panel(unit);
    show_unit(unit);
}

void Tseditor::DeleteCurrentUnit1Click()
{
    if (editor_delete_unit(editor_).list_changed) show_unit_list();
}

// The editor hides itself once the placing has begun, which uncovers the map. The map window may
// not exist, hence the test before its panels are updated.
void Tseditor::placeonmapClick()
{
    if (!editor_place_on_map(editor_).hide_editor) return;
    hide();
    if (TMap* map = shell_windows().Map) map->update_nation_panels();
}

// Serves the three buttons that differ only in the location they pass. The unit stays the same, so
// its panel needs no new arrangement, but show_unit must run to bring the new location into Edit1.
void Tseditor::place_off_map_click(int location)
{
    if (!editor_place_off_map(editor_, location).show_unit) return;
    show_caption();
    show_unit(editor_picked_unit(editor_));
}

// Runs on Enter, unlike the name, which is stored at each keystroke. An entry that is not taken
// leaves the typed text and the caption alone; one that is taken is replaced by the text the call
// returns.
void Tseditor::Edit1KeyDown()
{
    const std::optional<std::string> shown = editor_date_entered(editor_, Edit1->text().toStdString());
    if (!shown) return;
    Edit1->setText(QString::fromStdString(*shown));
    show_caption();
}

}  // namespace ardensk
