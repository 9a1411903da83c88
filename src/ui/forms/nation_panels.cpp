/*
 * Builds, places and fills the nation panels and the top bar of the map window. Tables of control
 * names and positions drive everything: add_nation_panel_rows turns them into component rows,
 * lay_out_nation_panels gives the controls their places, fonts and fixed captions, and the apply
 * functions later write a prepared view into the same controls. No state is kept here apart from
 * the natural width stored on each top bar button. Controls are found by name on the map form, so
 * they must exist before the layout runs, and a name changed in one table must be changed wherever
 * else it is written out.
 */
#include "ui/forms/nation_panels.h"

#include <QVariant>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/small_controls.h"
#include "ui/forms/map_graphics.h"
#include "ui/phase_buttons.h"

namespace ardensk {

namespace {

// The parent panels under which the component rows place their controls.
constexpr const char* kCurrent = "Panel5";
constexpr const char* kSelected = "Panel4";
constexpr const char* kFreeState = "Panel8";
const QColor kCaptionColour(90, 50, 20);
const QColor kListColour(148, 129, 86);
const QFont kSmallFont("Small Fonts", 7);
constexpr int kLineHeight = 12;

gui::Label* label(const gui::Form& map, const std::string& name) { return map.named<gui::Label>(name); }

// A label of a panel with its place and, for a caption, its fixed text.
struct Place {
    const char* name;
    int x, y, width;
    const char* caption = nullptr;  ///< the fixed text; nullptr for a value label
};

// The current-nation panel: figures on top, ten lists in two rows, the
// reinforcement schedule at the foot.
const Place kCurrentLabels[] = {
    {"Label70", 6, 3, 120, "Current Nation"},
    {"Label71", 6, 16, 110},
    {"Label76", 118, 16, 84},
    {"Label1", 206, 16, 40, " TRADE "},
    {"Label72", 6, 28, 94},
    {"Label73", 100, 28, 94},
    {"Label74", 194, 28, 100},
    {"Label75", 6, 40, 50},
    {"Label134", 58, 40, 58, "Alt Dom Powers"},
    {"Label135", 116, 40, 40},
    {"Label69", 160, 40, 70, "Naval Warnings:"},
};
// The lists and their captions, in their two rows of five.
struct ListPlace {
    const char* list;
    const char* caption_label;
    // An empty text here means that the caption is not fixed and is written with each view, as for
    // Label68.
    const char* caption;
};
// The order matters twice: the index gives the list its place in the grid, and
// apply_current_nation_view pairs its own array of lines with this table by index. A list added or
// moved here needs the same change there.
const ListPlace kCurrentLists[] = {
    {"ListBox1", "Label59", "Ally"},         {"ListBox15", "Label60", "Influenced"}, {"ListBox2", "Label61", "Conq"},
    {"ListBox11", "Label62", "Freestates"},  {"ListBox3", "Label63", "Wars"},        {"ListBox9", "Label68", ""},
    {"ListBox10", "Label97", "To Us"},       {"ListBox12", "Label98", "Marriages"},  {"ListBox13", "Label99", "Restricted"},
    {"ListBox14", "Label100", "Access"},
};
// Five columns of 57 with a gap of 1 start at x = 6, so the last one ends at 6 + 4 * 58 + 57 =
// 295.
constexpr int kListWidth = 57;
constexpr int kListHeight = 34;
constexpr int kListsTop = 54;

// The schedule: its date, the caption of each row, the troop headings.
struct ScheduleNames {
    const char* panel;
    const char* up_down;
    const char* date;
    // This array, current and headings share one index, the troop type in the order of
    // kTroopHeadings.
    const char* upcoming[kScheduleTroops];
    const char* current[kScheduleTroops];
    const char* current_caption;
    const char* upcoming_caption;
    const char* headings[kScheduleTroops];
    int top;
};
// Entry 0 is the current nation's schedule and entry 1 the free state's; schedule_names and
// reset_schedule_positions both rely on this order.
const ScheduleNames kSchedules[] = {
    {kCurrent, "UpDown1", "Label53", {"Label52", "Label54", "Label55", "Label56", "Label57"},
     {"Label83", "Label82", "Label81", "Label80", "Label64"}, "Label58", "Label101",
     {"Label102", "Label103", "Label104", "Label112", "Label113"}, 148},
    {kFreeState, "UpDown2", "Label106", {"Label105", "Label107", "Label108", "Label109", "Label110"},
     {"Label121", "Label120", "Label119", "Label118", "Label117"}, "Label111", "Label114",
     {"Label115", "Label116", "Label122", "Label123", "Label124"}, 148},
};
// The top bar's captions of its three figures.
const Place kFigureCaptions[] = {
    {"Label46", 0, 0, 40, "Funds:"}, {"Label47", 0, 0, 40, "Income:"}, {"Label48", 0, 0, 52, "Manpower:"}};
// The value labels, in the same order as kFigureCaptions: funds, income, manpower.
// apply_top_bar_view repeats these names next to its values, so the two must agree.
const char* const kFigures[] = {"Label94", "Label90", "Label91"};

// The top bar: the shown command buttons in a row from the left, the
// phase help after them; the nation, its phase and its figures at the
// right end of the part of the bar in view.
// The width a button of the top bar has when it has room: its width at
// the first layout, kept on the button.
int natural_width(gui::SpeedButton& button)
{
    // Once a button has been narrowed, its width() no longer tells how wide it should be. The
    // stored value lets it grow back when there is room again.
    const QVariant kept = button.property("natural_width");
    if (kept.isValid()) return kept.toInt();
    // This has to happen before the first resize of the button, which is why lay_out_top_bar adds
    // up the natural widths before it changes any of them.
    button.setProperty("natural_width", button.width());
    return button.width();
}

// Works from right to left for the fixed parts and then from left to right for the buttons: the
// figures take the last 290 pixels in view, the phase help stands before them, and the shown
// buttons share what remains. It can be run again at any time, since every place is worked out
// anew from the natural widths.
void lay_out_top_bar(const gui::Form& map)
{
    const QWidget* bar = map.named<gui::Panel>("toppanel");
    // The bar may be wider than the window, and only the part in view counts. A bar of 1600 in a
    // window of 1024 gives right = 1016 and left = 726.
    const int right = std::min(bar->width(), map.width()) - 8;
    // The figures and the phase help keep their place at the right.
    const int left = std::max(0, right - 290);
    gui::SpeedButton* help = map.named<gui::SpeedButton>("SpeedButton32");
    // With left = 726 and a help button 30 wide, x becomes 688. The bar's content is centred on a
    // height of 44, and neither coordinate goes below 0.
    help->move(std::max(0, left - help->width() - 8), std::max(0, (44 - help->height()) / 2));
    // In a narrow window the places can overlap, and raising the help button keeps it on top.
    help->raise();

    std::vector<gui::SpeedButton*> shown;
    auto take = [&shown](gui::SpeedButton* button) {
        // isHidden() is true only for a button hidden on purpose, so the layout also works while
        // the map window itself is not yet on screen. isVisible() would then leave every button
        // out.
        if (button != nullptr && !button->isHidden()) shown.push_back(button);
    };
    for (int k = 0; k < kToolbarButtons; ++k) take(map.component<gui::SpeedButton>(toolbar_button_name(k)));
    for (int i = 20; i <= 26; ++i) take(map.component<gui::SpeedButton>("SpeedButton" + std::to_string(i)));
    constexpr int kGap = 2;
    constexpr int kNarrowest = 16;
    // The row starts at x = 6 and stops 4 pixels short of the help button: with the help at 688
    // there are 678 pixels of room.
    const int room = help->x() - 4 - 6;
    int needed = 0;
    for (gui::SpeedButton* button : shown) needed += natural_width(*button) + kGap;
    // On a screen too narrow for every shown button before the phase help,
    // the buttons narrow evenly, their pictures with them, so that each
    // stays where a click reaches it.
    const int count = static_cast<int>(shown.size());
    const bool narrow = count > 0 && needed > room;
    // Each button's share of the room includes its gap. Twenty buttons of natural width 40 need
    // 840 pixels where 678 are free, so each gets 678 / 20 - 2 = 31. The result does not fall
    // below 16.
    const int narrowed = narrow ? std::max(kNarrowest, room / count - kGap) : 0;
    int x = 6;
    for (gui::SpeedButton* button : shown) {
        // A button that is naturally narrower than the common width keeps its own, so nothing is
        // stretched.
        const int width = narrow ? std::min(narrowed, natural_width(*button)) : natural_width(*button);
        button->resize(width, button->height());
        const QSize picture = button->picture().image().size();
        // The picture shrinks in proportion to fit 2 pixels inside the button's width: a 40 by 40
        // picture on a button 31 wide and 40 high becomes 29 by 29. An empty picture has no
        // proportions to keep and is left alone.
        if (!picture.isEmpty()) button->setIconSize(picture.scaled(width - 2, button->height(), Qt::KeepAspectRatio));
        button->move(x, std::max(0, (44 - button->height()) / 2));
        x += width + kGap;
    }
    gui::Label* nation = label(map, "Label24");
    gui::Label* phase = label(map, "Label93");
    nation->setGeometry(left, 3, 124, 18);
    phase->setGeometry(left, 21, 124, 18);
    // Three columns of 54 begin 126 pixels after left, just past the nation and phase labels. They
    // end at left + 288, within the 290 pixels set aside above.
    for (int i = 0; i < 3; ++i) {
        // Each figure's column is as wide as its longest caption, "Manpower:".
        const int column = left + 126 + 54 * i;
        label(map, kFigureCaptions[i].name)->setGeometry(column, 5, 54, 14);
        label(map, kFigures[i])->setGeometry(column, 21, 54, 16);
    }
}

// Indexed by troop type, like the label arrays in ScheduleNames and the counts in the schedule
// view.
const char* const kTroopHeadings[kScheduleTroops] = {"Gds", "Inf", "Mil", "Cav", "Art"};

// Entries without a caption are value labels, filled by apply_selected_nation_view.
const Place kSelectedLabels[] = {
    {"Label67", 6, 3, 120, "Selected Nation"},
    {"Label65", 6, 18, 180},
    {"Label66", 6, 30, 288},
    {"Label34", 6, 42, 52, "$ / Men :"},
    {"Label41", 61, 42, 100},
    {"Label127", 6, 54, 90},
    {"Label128", 98, 54, 80},
    {"Label132", 6, 66, 70, "Alt Dom Powers"},
    {"Label133", 78, 66, 60},
    {"Label125", 6, 80, 120, "Relations"},
};
const Place kFreeStateLabels[] = {
    {"Label2", 6, 3, 120, "Free State Status"},
    {"Label4", 6, 18, 180},
    {"Label33", 150, 3, 130},
    {"Label5", 6, 30, 94},
    {"Label6", 100, 30, 94},
    {"Label84", 194, 30, 100},
    {"Label129", 6, 44, 60, "Wars"},
};

// The text is written even when the label is being hidden, so no old value is left in it for the
// next time it is shown.
void show_text(const gui::Form& map, const char* name, const std::string& text, bool shown = true)
{
    gui::Label* l = label(map, name);
    l->set_caption(text);
    l->setVisible(shown);
}

// The presence of a caption decides the look: fixed captions are brown, values black. A control
// that needs another colour must be recoloured after this call.
void place_labels(const gui::Form& map, const Place* places, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        gui::Label* l = label(map, places[i].name);
        l->setGeometry(places[i].x, places[i].y, places[i].width, kLineHeight);
        l->setFont(kSmallFont);
        l->set_colours(places[i].caption ? kCaptionColour : Qt::black, Qt::transparent, true);
        if (places[i].caption) l->set_caption(places[i].caption);
    }
}

void style_list(gui::ListBox* list)
{
    list->setFont(kSmallFont);
    list->set_colour(kListColour);
    list->setFrameShape(QFrame::Box);
    // The narrow lists cut long lines off instead of scrolling sideways; show_list offers the
    // whole text as a hint.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A list shown with its lines, each line's whole text as its hint (the
// lists are narrow).
void show_list(const gui::Form& map, const char* name, const std::vector<std::string>& lines)
{
    gui::ListBox* list = map.named<gui::ListBox>(name);
    list->set_lines(lines);
    for (int row = 0; row < list->count(); ++row) list->item(row)->setToolTip(list->item(row)->text());
    // No row stays current after a refill, so the panel does not appear to have a selected line.
    list->setCurrentRow(-1);
}

// Any kind other than current_nation gets the free state's names.
const ScheduleNames& schedule_names(ScheduleKind kind)
{
    return kSchedules[kind == ScheduleKind::current_nation ? 0 : 1];
}

void lay_out_schedule(const gui::Form& map, const ScheduleNames& s)
{
    const int top = s.top;
    gui::UpDown* up_down = map.named<gui::UpDown>(s.up_down);
    up_down->setGeometry(6, top, 14, 24);
    gui::Label* date = label(map, s.date);
    date->setGeometry(24, top, 92, kLineHeight);
    gui::Label* upcoming = label(map, s.upcoming_caption);
    upcoming->setGeometry(24, top + 14, 92, kLineHeight);
    upcoming->set_caption("Upcoming");
    gui::Label* current = label(map, s.current_caption);
    // From x = 6 with a width of 120 this caption ends at 126, exactly where the first troop
    // column begins.
    current->setGeometry(6, top + 28, 120, kLineHeight);
    current->set_caption("Current Reinforcements");
    current->set_hint("Double Click - Convert ALL Remaining Factors To Infantry", true);
    for (gui::Label* caption : {upcoming, current}) caption->set_colours(kCaptionColour, Qt::transparent, true);
    date->set_colours(Qt::black, Qt::transparent, true);
    for (int t = 0; t < kScheduleTroops; ++t) {
        // Columns of 32 with a gap of 2: the five begin at 126, 160, 194, 228 and 262, and the
        // last ends at 294.
        const int x = 126 + 34 * t;
        gui::Label* heading = label(map, s.headings[t]);
        heading->setGeometry(x, top, 32, kLineHeight);
        heading->set_caption(kTroopHeadings[t]);
        heading->set_colours(kCaptionColour, Qt::transparent, true);
        label(map, s.upcoming[t])->setGeometry(x, top + 14, 32, kLineHeight);
        label(map, s.current[t])->setGeometry(x, top + 28, 32, kLineHeight);
        label(map, s.upcoming[t])->set_colours(Qt::black, Qt::transparent, true);
        label(map, s.current[t])->set_colours(Qt::black, Qt::transparent, true);
    }
    for (const char* name : {s.date, s.upcoming_caption, s.current_caption}) label(map, name)->setFont(kSmallFont);
    for (int t = 0; t < kScheduleTroops; ++t)
        for (const char* name : {s.headings[t], s.upcoming[t], s.current[t]}) {
            label(map, name)->setFont(kSmallFont);
            label(map, name)->setAlignment(Qt::AlignCenter);
        }
}

// The rows cover the same names that lay_out_schedule looks up, so a label added to ScheduleNames
// has to be added here as well.
void add_schedule_rows(std::vector<gui::ComponentRow>& rows, const ScheduleNames& s)
{
    using gui::component_row;
    rows.push_back(component_row<gui::UpDown>(s.panel, s.up_down));
    for (const char* name : {s.date, s.current_caption, s.upcoming_caption})
        rows.push_back(component_row<gui::Label>(s.panel, name));
    for (int t = 0; t < kScheduleTroops; ++t)
        for (const char* name : {s.upcoming[t], s.current[t], s.headings[t]})
            rows.push_back(component_row<gui::Label>(s.panel, name));
}

QColor colour_of(ZoneColour zone)
{
    switch (zone) {
    case ZoneColour::red: return Qt::red;
    case ZoneColour::yellow: return Qt::yellow;
    case ZoneColour::green: return Qt::green;
    // White leaves the switch and shares the final return, which also serves a value outside the
    // enumeration.
    case ZoneColour::white: break;
    }
    return Qt::white;
}

}  // namespace

// Appends to the rows the caller has already gathered. For the top bar only the three captions are
// added; its value labels, buttons and flag are looked up by the functions below but do not come
// from these rows.
void add_nation_panel_rows(std::vector<gui::ComponentRow>& rows)
{
    using gui::component_row;
    for (const Place& p : kCurrentLabels) rows.push_back(component_row<gui::Label>(kCurrent, p.name));
    for (const ListPlace& l : kCurrentLists) {
        rows.push_back(component_row<gui::Label>(kCurrent, l.caption_label));
        rows.push_back(component_row<gui::ListBox>(kCurrent, l.list));
    }
    rows.push_back(component_row<gui::CheckBox>(kCurrent, "CheckBox1"));
    for (const Place& p : kSelectedLabels) rows.push_back(component_row<gui::Label>(kSelected, p.name));
    rows.push_back(component_row<gui::ListBox>(kSelected, "ListBox7"));
    for (const Place& p : kFreeStateLabels) rows.push_back(component_row<gui::Label>(kFreeState, p.name));
    rows.push_back(component_row<gui::ListBox>(kFreeState, "ListBox6"));
    for (const ScheduleNames& s : kSchedules) add_schedule_rows(rows, s);
    for (const Place& p : kFigureCaptions) rows.push_back(component_row<gui::Label>("toppanel", p.name));
}

void lay_out_nation_panels(const gui::Form& map)
{
    place_labels(map, kCurrentLabels, std::size(kCurrentLabels));
    // place_labels has just given this label the common caption colour, so the blue has to be set
    // afterwards.
    label(map, "Label1")->set_colours(Qt::darkBlue, Qt::transparent, true);
    gui::CheckBox* warnings = map.named<gui::CheckBox>("CheckBox1");
    warnings->setGeometry(230, 39, 68, 14);
    warnings->setText("Disabled");
    warnings->setFont(kSmallFont);
    warnings->setToolTip("Naval Build Warnings");
    for (std::size_t i = 0; i < std::size(kCurrentLists); ++i) {
        // The remainder gives the column and the quotient the row. Index 7, "Marriages", lands at
        // x = 6 + 58 * 2 = 122 and y = 54 + 47 = 101; its list then runs from 113 to 147, just
        // above the schedule at 148.
        const int x = 6 + (kListWidth + 1) * static_cast<int>(i % 5);
        const int y = kListsTop + (kListHeight + kLineHeight + 1) * static_cast<int>(i / 5);
        gui::Label* caption = label(map, kCurrentLists[i].caption_label);
        caption->setGeometry(x, y, kListWidth, kLineHeight);
        caption->setFont(kSmallFont);
        caption->set_colours(kCaptionColour, Qt::transparent, true);
        // Label68 has an empty text in the table and is left as it is until
        // apply_current_nation_view writes its caption.
        if (kCurrentLists[i].caption[0] != '\0') caption->set_caption(kCurrentLists[i].caption);
        gui::ListBox* list = map.named<gui::ListBox>(kCurrentLists[i].list);
        list->setGeometry(x, y + kLineHeight, kListWidth, kListHeight);
        style_list(list);
    }
    // The two lists of enforced peace: the local nation's, and toward it.
    label(map, "Label68")->set_hint("Enforced Peace", true);
    label(map, "Label97")->set_hint("Enforced Peace", true);

    place_labels(map, kSelectedLabels, std::size(kSelectedLabels));
    gui::ListBox* relations = map.named<gui::ListBox>("ListBox7");
    relations->setGeometry(6, 94, 288, 120);
    style_list(relations);
    place_labels(map, kFreeStateLabels, std::size(kFreeStateLabels));
    gui::ListBox* wars = map.named<gui::ListBox>("ListBox6");
    // The list ends at 58 + 84 = 142 and so leaves the space from 148 on to the free state's
    // schedule.
    wars->setGeometry(6, 58, 288, 84);
    style_list(wars);
    for (const ScheduleNames& s : kSchedules) lay_out_schedule(map, s);

    // The close buttons stand at the top right corners.
    map.named<gui::SpeedButton>("SpeedButton12")->move(282, 3);
    map.named<gui::SpeedButton>("SpeedButton11")->move(282, 3);

    label(map, "Label24")->setFont(QFont("Small Fonts", 11, QFont::Bold));
    label(map, "Label93")->setFont(QFont("Small Fonts", 10));
    label(map, "Label45")->set_colours(Qt::white, Qt::transparent, true);
    const char* const hints[] = {"Available Funds", "Current Income", "Manpower"};
    // This gives the captions their font and text only for good; their table places are all 0, 0,
    // and lay_out_top_bar puts them in their columns whenever a view is applied.
    place_labels(map, kFigureCaptions, std::size(kFigureCaptions));
    for (int i = 0; i < 3; ++i) {
        gui::Label* caption = label(map, kFigureCaptions[i].name);
        // Replaces the brown that place_labels has just set.
        caption->set_colours(QColor(230, 210, 160), Qt::transparent, true);
        gui::Label* figure = label(map, kFigures[i]);
        figure->set_hint(hints[i], true);
        figure->set_colours(Qt::white, Qt::transparent, true);
        figure->setFont(QFont("Small Fonts", 9, QFont::Bold));
        figure->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Writes the nation, phase, date and figures, lays the bar out again and shows the flag. The
// nation and the phase share the zone's colour, so both change together.
void apply_top_bar_view(const gui::Form& map, const TopBarView& view)
{
    const QColor colour = colour_of(view.colour);
    gui::Label* nation = label(map, "Label24");
    nation->set_caption(view.nation_name);
    nation->set_colours(colour, Qt::transparent, true);
    gui::Label* phase = label(map, "Label93");
    phase->set_caption(view.phase);
    // A phase without a hint of its own falls back to the general one about skipping phases.
    phase->set_hint(view.phase_hint.empty() ? "Left Click - Skip Phases" : view.phase_hint, true);
    phase->set_colours(colour, Qt::transparent, true);
    // Repeated with every view, because the buttons that are shown may have changed and the others
    // must close up or make room.
    lay_out_top_bar(map);
    const char* const figures[] = {"Label94", "Label90", "Label91"};
    // In the order of the figures array above: funds, income, manpower.
    const std::string* const values[] = {&view.money, &view.income, &view.manpower};
    for (int i = 0; i < 3; ++i) label(map, figures[i])->set_caption(*values[i]);
    show_text(map, "Label45", view.date);
    show_play_flag(map, view.play_flag);
}

void show_play_flag(const gui::Form& map, int nation)
{
    gui::ImageBox* flag = map.named<gui::ImageBox>("panelplayflag");
    // The range is tested before the bitmap array is indexed. A nation outside 0 to kPlayerCount -
    // 1, or one whose picture is empty, hides the flag.
    if (nation >= 0 && nation < kPlayerCount && !map_graphics().play_flag_bitmaps[nation].empty()) {
        flag->set_picture(map_graphics().play_flag_bitmaps[nation]);
        const QWidget* filler = flag->parentWidget();
        // The centring uses the flag's size after set_picture. A flag 40 wide in a parent 100 wide
        // is moved to x = 50 - 20 = 30.
        flag->move(filler->width() / 2 - flag->width() / 2, filler->height() / 2 - flag->height() / 2);
        flag->show();
    } else {
        flag->hide();
    }
}

void apply_current_nation_view(const gui::Form& map, const CurrentNationPanelView& view)
{
    show_text(map, "Label71", view.name);
    show_text(map, "Label72", view.funds);
    show_text(map, "Label73", view.income);
    show_text(map, "Label74", view.manpower);
    show_text(map, "Label75", view.vps);
    show_text(map, "Label76", view.zone);
    // The value and its caption Label134 appear only when there is a text, so the caption never
    // stands alone.
    show_text(map, "Label135", view.dominance, !view.dominance.empty());
    label(map, "Label134")->setVisible(!view.dominance.empty());
    label(map, "Label1")->set_hint(view.trade_report, true);
    map.named<gui::CheckBox>("CheckBox1")->set_checked(view.naval_warnings_off);
    label(map, "Label68")->set_caption(view.enforced_peace_caption);
    // Must follow the order of kCurrentLists: index 6, enforced_peace_to_us, goes to ListBox10
    // under "To Us", and index 8, alliance_bans, to ListBox13 under "Restricted".
    const std::vector<std::string>* lists[] = {&view.allies,         &view.influenced,           &view.conquered,
                                               &view.free_states,    &view.wars,                 &view.enforced_peace,
                                               &view.enforced_peace_to_us, &view.marriages,      &view.alliance_bans,
                                               &view.accesses};
    for (std::size_t i = 0; i < std::size(kCurrentLists); ++i) show_list(map, kCurrentLists[i].list, *lists[i]);
}

void apply_selected_nation_view(const gui::Form& map, const SelectedNationPanelView& view)
{
    show_text(map, "Label65", view.name);
    show_text(map, "Label66", view.status);
    gui::Label* caption = label(map, "Label34");
    show_text(map, "Label41", view.figures);
    // The figures follow directly on their caption, whatever width it has now. With the table's x
    // of 6 and width of 52 this gives 6 + 52 + 3 = 61.
    label(map, "Label41")->move(caption->x() + caption->width() + 3, caption->y());
    // The caption and the numbers obey one flag, so they are shown or hidden together.
    show_text(map, "Label127", view.diplomacy_caption, view.diplomacy_numbers_shown);
    show_text(map, "Label128", view.diplomacy_numbers, view.diplomacy_numbers_shown);
    show_text(map, "Label133", view.dominance, !view.dominance.empty());
    label(map, "Label132")->setVisible(!view.dominance.empty());
    show_list(map, "ListBox7", view.relations);
}

void apply_free_state_view(const gui::Form& map, const FreeStatePanelView& view)
{
    show_text(map, "Label33", view.supply_cost, !view.supply_cost.empty());
    // apply_top_bar_view writes this same date label, so whichever of the two runs later decides
    // what it shows.
    show_text(map, "Label45", view.date);
    show_text(map, "Label4", view.name);
    show_text(map, "Label5", view.funds);
    show_text(map, "Label6", view.income);
    show_text(map, "Label84", view.manpower);
    show_list(map, "ListBox6", view.wars);
}

// Fills the five troop columns of one schedule. The date and the counts must belong to the same
// position, so the caller is expected to read schedule_position before it builds the view.
void apply_schedule_view(const gui::Form& map, ScheduleKind kind, const ReinforcementScheduleView& view)
{
    const ScheduleNames& s = schedule_names(kind);
    show_text(map, s.date, view.date);
    for (int t = 0; t < kScheduleTroops; ++t) {
        show_text(map, s.upcoming[t], view.upcoming[t]);
        show_text(map, s.current[t], view.current[t]);
    }
}

int schedule_position(const gui::Form& map, ScheduleKind kind)
{
    return map.named<gui::UpDown>(schedule_names(kind).up_down)->position();
}

// Puts both schedules back to the first position; their upper limits differ.
void reset_schedule_positions(const gui::Form& map)
{
    const int first = first_schedule_position();
    // In the order of kSchedules, the nation's limit first and the free state's second.
    const int highest[] = {kNationScheduleMax, kFreeStateScheduleMax};
    for (int i = 0; i < 2; ++i) {
        gui::UpDown* up_down = map.named<gui::UpDown>(kSchedules[i].up_down);
        // The range comes before the position, so that the first position is valid when it is set.
        up_down->set_range(first, highest[i]);
        up_down->set_position(first);
    }
}

}  // namespace ardensk
