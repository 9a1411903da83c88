/*
 * Wires the map window's command buttons to named actions and puts worked-out button views on the
 * screen. connect_command_buttons first fills the map's action table, then gives each button it
 * finds a click handler that runs an action by name or by slot. Views travel the other way: a view
 * function says what each slot shows, and apply_button puts that on the component. Buttons are
 * looked up by component name, and one that is not there is passed over. The TMap methods at the
 * end are the bodies of some of the actions.
 */
#include "ui/forms/phase_buttons_panel.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "ui/end_of_phase.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_overview.h"
#include "ui/forms/nation_panels.h"
#include "ui/forms/report_actions.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_action_common.h"

namespace ardensk {

namespace {

// Slots count from 0 and component names from 1, so slot 0 is "phasebutton1" and slot 9 is
// "phasebutton10".
std::string phase_button_name(int i) { return "phasebutton" + std::to_string(i + 1); }

void apply_button(gui::SpeedButton* button, const ButtonView& view, bool picture_required)
{
    if (button == nullptr) return;
    // A hidden button returns early, so its old picture and hint stay on it until a later view
    // shows it again.
    if (!view.shown) {
        button->hide();
        return;
    }
    // A missing toolbar picture keeps the window's own; a missing phase
    // button picture leaves the button without one.
    if (picture_required || std::filesystem::exists(resolve_game_path(view.picture))) button->load_picture(view.picture);
    if (!view.hint.empty()) button->set_hint(view.hint, true);
    button->show();
}

}  // namespace

// The handlers hold the map by reference, so they are valid only while that TMap exists.
void connect_command_buttons(TMap& map)
{
    MapActionHandlers& actions = map.actions;
    actions.set("endphase", [&map] { map.endphaseExecute(); });
    actions.set("mainmenu", [&map] { map.mainmenuExecute(); });
    actions.set("resume", [&map] { map.resumeExecute(); });
    actions.set("skipphases", [&map] { map.skipphasesExecute(); });
    actions.set("savegame", [&map] { map.savegameExecute(); });
    actions.set("loadgame", [&map] { map.loadgameExecute(); });
    actions.set("savesetup", [&map] { map.savesetupExecute(); });
    actions.set("loadsetup", [&map] { map.loadsetupExecute(); });
    // The argument gives the direction, 1 for the next page and 0 for the previous one. An empty
    // result leaves the buttons as they are.
    actions.set("nextpage", [&map] {
        if (auto view = turn_phase_button_page(1)) apply_phase_buttons_view(map, *view);
    });
    actions.set("prevpage", [&map] {
        if (auto view = turn_phase_button_page(0)) apply_phase_buttons_view(map, *view);
    });
    // The window is looked up at each click and not while wiring, so it need not exist yet when
    // the handlers are set. If it is not found, the action does nothing.
    actions.set("showsurrendersettings", [] {
        if (gui::Form* peace = find_shell_window("surrenderparms")) peace->show_modal();
    });
    actions.set("showdiplomacy", [] {
        if (gui::Form* reactions = find_shell_window("reactions")) reactions->show_modal();
    });
    actions.set("showprisoners", [] {
        if (gui::Form* prisoners = find_shell_window("prisoners")) prisoners->show_modal();
    });
    // The local nation goes into Tag before the window opens, so that it is in place when the
    // window's opening code runs.
    actions.set("turnincome", [] {
        if (gui::Form* statement = find_shell_window("bankstatement")) {
            statement->Tag = get_local_nation();
            statement->show_modal();
        }
    });
    actions.set("nationemd", [] {
        if (gui::Form* manipulation = find_shell_window("gov")) manipulation->show_modal();
    });
    connect_report_actions(map);
    // The map's headless actions, from their one table, over the map window.
    bind_map_window_actions(actions, std::make_shared<MapFormClicks>(map));
    // The slot k is captured by copy, because the loop has long ended when a click arrives.
    // Edit_Area is read only after the action has run, so the panel shows the area the action left
    // selected.
    for (int k = 0; k < kToolbarButtons; ++k)
        if (auto* button = map.component<gui::SpeedButton>(toolbar_button_name(k)))
            button->on_click = [&map, k] {
                run_toolbar_button(map.actions, k);
                map.show_area_panel(Edit_Area);
            };
    // The communication buttons of the top bar, for play by e-mail.
    static constexpr std::pair<const char*, const char*> kCommunicationButtons[] = {
        {"SpeedButton20", "loadpbemfile"}, {"SpeedButton21", "loadpbmmsg"},        {"SpeedButton22", "msgtonation"},
        {"SpeedButton23", "msgtoall"},     {"SpeedButton24", "showpbemadminmenu"}, {"SpeedButton25", "pbemrewind"},
        {"SpeedButton26", "pbemfastforward"}};
    // The init-capture copies the pointer out of the structured binding. The text it points to is
    // a string literal, so it is still there at the time of the click.
    for (const auto& [name, action] : kCommunicationButtons)
        if (auto* button = map.component<gui::SpeedButton>(name))
            button->on_click = [&map, run = action] {
                run_map_action(map.actions, run);
                map.show_area_panel(Edit_Area);
            };
    for (int i = 0; i < kPhaseButtons; ++i)
        if (auto* button = map.component<gui::SpeedButton>(phase_button_name(i)))
            button->on_click = [&map, i] {
                run_phase_button(map.actions, i);
                // What the order changed (a declaration of war, a move)
                // shows in the area and nation panels at once.
                map.show_area_panel(Edit_Area);
            };
}

void lay_out_phase_buttons(const TMap& map)
{
    // The pictures are 80 x 36; a button keeps a pixel of frame around its
    // picture.
    constexpr int kColumns = kPhaseButtons / 2;
    constexpr int kWidth = 82;
    constexpr int kHeight = 38;
    const gui::Panel& panel = *map.action_panel;
    // The top comes from the headline list's present geometry, so the list must be placed before
    // this runs, and this must run again if the list or the panel changes size.
    const int top = map.headline_list->y() + map.headline_list->height() + 4;
    // The step never falls below a button's width, so neighbours in a row do not overlap. With a
    // panel 450 wide the step is 442 / 5 = 88.
    const int step_x = std::max(kWidth, (panel.width() - 8) / kColumns);
    // A row takes four steps and one button, not five steps. At 450 wide that is 352 + 82 = 434,
    // which leaves a margin of 8 on the left.
    const int left = (panel.width() - step_x * (kColumns - 1) - kWidth) / 2;
    // The two rows share the height below the list, but stand at least 40 apart, which keeps a gap
    // of 2 pixels between them. With a height of 200 and a top of 80 the step is 116 / 2 = 58.
    const int step_y = std::max(kHeight + 2, (panel.height() - top - 4) / 2);
    for (int i = 0; i < kPhaseButtons; ++i) {
        auto* button = map.component<gui::SpeedButton>(phase_button_name(i));
        if (button == nullptr) continue;
        // Slot 7, for example, lands in column 7 % 5 = 2 of row 7 / 5 = 1.
        button->setGeometry(left + (i % kColumns) * step_x, top + (i / kColumns) * step_y, kWidth, kHeight);
        button->raise();
    }
}

void apply_toolbar_view(const TMap& map, const ToolbarView& view)
{
    for (int k = 0; k < kToolbarButtons; ++k)
        apply_button(map.component<gui::SpeedButton>(toolbar_button_name(k)), view[static_cast<std::size_t>(k)],
                     false);
    // The orders button is not part of the view: its hint and picture are fixed, and it is shown
    // on every call.
    if (auto* orders = map.component<gui::SpeedButton>("ordersbutton")) {
        orders->set_hint("Give Unit Orders", true);
        // The caption is cleared only after the picture has loaded, so a button without its
        // picture still has its text.
        const char* picture = ".\\Graphics\\ui\\buttons\\ordersbutton.bmp";
        // The picture carries the caption: the button shows it alone.
        if (std::filesystem::exists(resolve_game_path(picture)) && orders->load_picture(picture, true))
            orders->set_caption("");
        orders->show();
    }
}

void apply_phase_buttons_view(const TMap& map, const PhaseButtonsView& view)
{
    for (int i = 0; i < kPhaseButtons; ++i)
        apply_button(map.component<gui::SpeedButton>(phase_button_name(i)), view[static_cast<std::size_t>(i)], true);
}

void TMap::show_toolbar_buttons() { apply_toolbar_view(*this, toolbar_view()); }

void TMap::set_phase_buttons(int phase, int force)
{
    // The qualified name is needed because the member function hides the free function of the same
    // name. When that returns nothing, the buttons keep their present view.
    if (auto view = ardensk::set_phase_buttons(phase, force)) apply_phase_buttons_view(*this, *view);
}

void TMap::endphaseExecute()
{
    // The adapter is local, so end_phase may use it only until it returns.
    MapFormClicks window(*this);
    end_phase(window);
}

void TMap::mainmenuExecute()
{
    // The clock timer is stopped before the menu comes up, so that it does not run on while the
    // player is away from the map.
    play_clock_timer.set_enabled(false);
    back_to_main_menu();
}

void TMap::resumeExecute()
{
    if (TMainmenu* menu = shell_windows().Mainmenu) menu->hide();
    // Positions and panels are brought up to date before show, so that the map does not appear
    // with old contents.
    reset_schedule_positions(*this);
    update_nation_panels();
    show();
    activateWindow();
}

void TMap::skipphasesExecute()
{
    // Outside the local nation's own turn the action ends here without a message.
    if (get_local_nation() != game_state.current_nation) return;
    if (gui::Form* skips = find_shell_window("skipform")) skips->show_modal();
}

}  // namespace ardensk
