// The map window's side of the top bar and the nation panels: filling them
// from their views, the two actions that show them, and their handlers.
#include <QApplication>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/gui/controls.h"
#include "platform/gui/small_controls.h"
#include "platform/window_seam.h"
#include "rules/economy/province_sums.h"
#include "rules/orders/fleet_orders.h"
#include "ui/forms/help_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/nation_panels.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

// The side panels by their kind for show_map_panel.
constexpr int kCurrentNationPanel = 1;
constexpr int kFreeStatePanel = 6;

// All five lists share nation_list_click, which tells them apart by these names.
const char* const kNationLists[] = {"ListBox1", "ListBox2", "ListBox3", "ListBox11", "ListBox15"};

}  // namespace

// Wires the controls to their handlers. The controls must already exist under these names, because
// every lookup is dereferenced at once without a null check. Where a control takes both mouse
// buttons, its two callbacks go to one handler with a flag that is true for the right button.
void TMap::connect_nation_panel_handlers()
{
    nation_label->on_click = [this] { Label24MouseDown(false); };
    nation_label->on_right_click = [this] { Label24MouseDown(true); };
    phase_help_button->on_click = [this] { SpeedButton32MouseDown(false); };
    phase_help_button->on_right_click = [this] { SpeedButton32MouseDown(true); };
    named<gui::Label>("Label90")->on_double_click = [this] { Label90DblClick(); };
    named<gui::CheckBox>("CheckBox1")->on_click = [this] { CheckBox1Click(); };
    named<gui::Label>("Label58")->on_double_click = [this] { Label58DblClick(); };
    named<gui::Label>("Label111")->on_double_click = [this] { Label111DblClick(); };
    // The lambda copies the pointer, not the loop variable. The pointer stays valid after the loop
    // because it points at a string literal, which lives as long as the program.
    for (const char* list : kNationLists) named<gui::ListBox>(list)->on_click = [this, list] { nation_list_click(list); };
    named<gui::UpDown>("UpDown1")->on_click = [this] { UpDown1Click(); };
    named<gui::UpDown>("UpDown2")->on_click = [this] { UpDown2Click(); };
    named<gui::SpeedButton>("SpeedButton11")->on_click = [this] { SpeedButton11Click(); };
    named<gui::SpeedButton>("SpeedButton12")->on_click = [this] { SpeedButton12Click(); };
    actions.set("showselnation", [this] { showselnationExecute(); });
    actions.set("showcurrnation", [this] { showcurrnationExecute(); });
}

// Refills the top bar and the current-nation panel whether or not the panel is visible. The
// reinforcement schedule needs its own call, since its content also depends on the up-down's
// position.
void TMap::update_nation_panels()
{
    apply_top_bar_view(*this, top_bar_view());
    apply_current_nation_view(*this, current_nation_panel_view());
    show_nation_reinforcements(get_local_nation());
}

void TMap::show_nation_panel(int nation) { apply_selected_nation_view(*this, selected_nation_panel_view(nation)); }

void TMap::show_free_state_panel(int nation)
{
    apply_free_state_view(*this, free_state_panel_view(nation));
    show_free_state_reinforcements(nation);
}

// Reads the up-down afresh on each call, so a refill after some other change keeps the position
// the player had stepped to.
void TMap::show_nation_reinforcements(int nation)
{
    const int position = schedule_position(*this, ScheduleKind::current_nation);
    apply_schedule_view(*this, ScheduleKind::current_nation, reinforcement_schedule(nation, position, kNationScheduleMax));
}

void TMap::show_free_state_reinforcements(int nation)
{
    const int position = schedule_position(*this, ScheduleKind::free_state);
    apply_schedule_view(*this, ScheduleKind::free_state, reinforcement_schedule(nation, position, kFreeStateScheduleMax));
}

// Toggles the selected-nation panel for the nation of the area in Edit_Area. An unused area only
// beeps and leaves the panel as it was.
void TMap::showselnationExecute()
{
    if (!ainfo.used(Edit_Area)) {
        window_seam().beep();
        return;
    }
    const int nation = ainfo[Edit_Area].nation;
    // An area with nation -1 has nothing to show, so the panel is closed rather than toggled and
    // cannot keep an earlier nation's figures on screen.
    if (nation == -1) {
        selected_nation_panel->hide();
        return;
    }
    // Filled before the toggle, so the panel never opens with the figures of the nation shown
    // last.
    show_nation_panel(nation);
    selected_nation_panel->setVisible(!selected_nation_panel->isVisible());
}

void TMap::showcurrnationExecute()
{
    update_nation_panels();
    current_nation_panel->setVisible(!current_nation_panel->isVisible());
}

void TMap::show_turn_info()
{
    // The seam shows the window of that name among those made: it is made
    // here when first used.
    find_shell_window("Turninfo");
    window_seam().show_announcement("Turninfo");
}

// A right click centres the map on the current nation's capital area and leaves the panel alone. A
// left click toggles the panel: it is hidden directly when open, which skips a needless refill,
// and otherwise opened through showcurrnationExecute, which fills it first.
void TMap::Label24MouseDown(bool right)
{
    if (right) {
        if (nation_info.used(game_state.current_nation)) center_map_on_area(nation_info[game_state.current_nation].capital_area);
        return;
    }
    if (current_nation_panel->isVisible())
        current_nation_panel->hide();
    else
        showcurrnationExecute();
}

// The left button asks for help topic 0 and the right for topic 1; an empty topic opens no window.
void TMap::SpeedButton32MouseDown(bool right)
{
    const std::string topic = phase_help_topic(right ? 1 : 0);
    if (!topic.empty()) show_help_window(topic);
}

// Works out the income only on request and writes it into the label that was double-clicked; a
// result of 250 reads "+$250".
void TMap::Label90DblClick()
{
    named<gui::Label>("Label90")->set_caption("+$" + std::to_string(nation_income(game_state.current_nation, 1)));
}

// The box works in the negative: ticking it turns the current nation's naval warnings off.
void TMap::CheckBox1Click()
{
    set_naval_warnings_off(game_state.current_nation, named<gui::CheckBox>("CheckBox1")->isChecked());
}

void TMap::Label58DblClick()
{
    const std::string status = convert_reinforcements_to_infantry(game_state.current_nation);
    // An empty status ends the handler with nothing redrawn. Otherwise the status, the headlines
    // and the panels are refreshed in turn.
    if (status.empty()) return;
    show_status(status);
    show_headlines();
    update_nation_panels();
}

// The counterpart of Label58DblClick for the nation that holds the area in Edit_Area. It refills
// the free-state panel instead of the current nation's, and does nothing when the area is unused.
void TMap::Label111DblClick()
{
    if (!ainfo.used(Edit_Area)) return;
    const int nation = ainfo[Edit_Area].nation;
    const std::string status = convert_reinforcements_to_infantry(nation);
    if (status.empty()) return;
    show_status(status);
    show_headlines();
    show_free_state_panel(nation);
}

void TMap::nation_list_click(const char* list)
{
    const QListWidgetItem* item = named<gui::ListBox>(list)->currentItem();
    // currentItem is null while the list has no current row.
    if (item == nullptr) return;
    // The nation is found from the entry's text, so the text in the lists must stay in a form that
    // nation_entry_capital can read. A result of -1 leaves the map selection unchanged.
    const int capital = nation_entry_capital(item->text().toStdString());
    if (capital != -1) select_map_area(0, capital);
}

// In view-only mode the schedule follows the local nation, otherwise the nation whose turn is
// being played.
void TMap::UpDown1Click()
{
    show_nation_reinforcements(map_action_mode == MAP_MODE_VIEW_ONLY ? get_local_nation() : game_state.current_nation);
}

void TMap::UpDown2Click()
{
    if (ainfo.used(Edit_Area)) show_free_state_reinforcements(ainfo[Edit_Area].nation);
}

void TMap::SpeedButton11Click() { show_map_panel(kFreeStatePanel, 0); }

void TMap::SpeedButton12Click() { show_map_panel(kCurrentNationPanel, 0); }

}  // namespace ardensk
