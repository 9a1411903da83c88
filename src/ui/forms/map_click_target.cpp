/*
 * Carries out on the map window what click handling, map actions and the phase code ask for. Many
 * calls pass straight on to the map form or to free drawing functions of the same name, which need
 * the ardensk:: prefix because the bare name would find the member itself. Dialogs come in two
 * kinds: some are shell windows looked up by name, where a missing one means doing nothing or
 * returning -1, and others are built on the stack for a single showing.
 */
#include "ui/forms/map_click_target.h"

#include <QCursor>
#include <QMenu>

#include "dialogs/forms/xfer_form.h"
#include "games/forms/pbem_admin_form.h"
#include "platform/gui/file_dialogs.h"
#include "ui/editor_actions.h"
#include "ui/forms/list_screen_drawing.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/money_form.h"
#include "ui/forms/move_order_form.h"
#include "ui/forms/nation_list_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/standing_orders_form.h"

#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "rules/units/unit_marks.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_overview.h"
#include "ui/forms/phase_buttons_panel.h"
#include "ui/map_actions.h"
#include "ui/unit_pick_list.h"

namespace ardensk {

void MapFormClicks::redraw_map_overlays() { ardensk::redraw_map_overlays(); }

void MapFormClicks::refresh_map() { map_.refresh_map(); }

void MapFormClicks::draw_area_units(int area, int flag) { ardensk::draw_area_units(area, flag); }

void MapFormClicks::colour_areas_by_control() { ardensk::colour_areas_by_control(); }

void MapFormClicks::outline_home_province_areas(int unit) { ardensk::outline_home_province_areas(unit); }

void MapFormClicks::frame_screen_controls() { ardensk::frame_screen_controls(); }

void MapFormClicks::show_unit_panel(int unit) { map_.show_unit_panel(unit); }

void MapFormClicks::show_area_panel(int area) { map_.show_area_panel(area); }

void MapFormClicks::select_map_area(int area) { map_.select_map_area(0, area); }

void MapFormClicks::center_map_on_area(int area)
{
    // A negative area means there is none to go to, and the view is left where it is.
    if (area < 0) return;
    map_.center_map_on_area(area);
    map_.refresh_map();
}

void MapFormClicks::show_victory(int winner)
{
    // The main menu comes back first, so that happens even when there is no victory window; the
    // winner has to be in Tag before the modal showing starts.
    map_.back_to_main_menu();
    if (gui::Form* victory = find_shell_window("victory")) {
        victory->Tag = winner;
        victory->show_modal();
    }
}

void MapFormClicks::back_to_main_menu() { map_.back_to_main_menu(); }

void MapFormClicks::show_phase_buttons(const PhaseButtonsView& view) { apply_phase_buttons_view(map_, view); }

void MapFormClicks::after_phase_ended()
{
    // Looked up by name, so a button that is not on the form is passed over.
    for (const char* name : {"SpeedButton25", "SpeedButton26"})
        if (auto* button = map_.component<gui::SpeedButton>(name)) button->setEnabled(true);
    if (map_.selected_nation_panel) map_.selected_nation_panel->hide();
    if (map_.free_state_panel) map_.free_state_panel->hide();
}

void MapFormClicks::show_turn()
{
    ardensk::colour_areas_by_control();
    map_.show_running_game();
}

void MapFormClicks::run_action(std::string_view name) { run_map_action(map_.actions, name); }

std::optional<std::string> MapFormClicks::choose_battle_file()
{
    return gui::open_file_dialog(shell_windows().Mainmenu, {"Load Battle", "Battle Files|*.battle", "battle", ".\\Battles"});
}

std::optional<std::string> MapFormClicks::choose_comm_file(const std::string& title, const std::string& filter)
{
    return gui::open_file_dialog(shell_windows().Mainmenu, {title, filter, "pbm", ".\\commin"});
}

void MapFormClicks::show_chat_window()
{
    gui::Form* chat = find_shell_window("Chat");
    if (chat == nullptr) return;
    // Hiding a visible window first makes show() a fresh showing; on a window already visible it
    // would have no effect.
    if (chat->isVisible()) chat->hide();
    chat->show();
}

void MapFormClicks::update_nation_panels() { map_.update_nation_panels(); }

void MapFormClicks::show_free_state_panel(int nation) { map_.show_free_state_panel(nation); }

// The stack under the press, the local nation's units first and then any
// nation's, in the unit pick popup.
bool MapFormClicks::pop_up_stack_pick(int area, int box)
{
    reset_unit_pick_list();
    mark_units_at_location(area, box);
    const int local = get_local_nation();
    // The last argument widens the search from the local nation to any. The second call is made
    // only if the first returns false, and when both do, no popup opens.
    if (!fill_stack_pick_menu(local, area, box, 0) && !fill_stack_pick_menu(local, area, box, 1)) return false;
    return map_.popup_unit_pick_menu();
}

bool MapFormClicks::pop_up_unit_pick() { return map_.popup_unit_pick_menu(); }

void MapFormClicks::show_nation_panel(int nation) { map_.show_nation_panel(nation); }

void MapFormClicks::outline_landing_areas(int unit, int from_area) { ardensk::outline_landing_areas(unit, from_area); }

void MapFormClicks::outline_battle_area(int area) { highlight_area_and_refresh(area, Qt::yellow); }

void MapFormClicks::set_map_cursor(MapCursor cursor)
{
    map_.map_surface->setCursor(cursor == MapCursor::drag ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void MapFormClicks::show_standing_orders(int kind)
{
    // The kind goes into Tag before FormActivate, which is called by hand here ahead of the modal
    // showing.
    Tgendlg dialog(&map_);
    dialog.Tag = kind;
    dialog.FormActivate();
    dialog.show_modal();
}

void MapFormClicks::show_move_order(int index)
{
    if (auto* dialog = dynamic_cast<Tselectmove*>(find_shell_window("selectmove"))) dialog->show_for(index);
}

int MapFormClicks::ask_money(int use, int payer, int recipient)
{
    auto* dialog = dynamic_cast<Tmoney*>(find_shell_window("money"));
    // -1 stands for a dialog that could not be found, also when the window has another type, since
    // dynamic_cast then gives null.
    return dialog != nullptr ? dialog->ask(use, payer, recipient) : -1;
}

int MapFormClicks::choose_nations(const std::string& title)
{
    auto* dialog = dynamic_cast<Tnationlist*>(find_shell_window("nationlist"));
    return dialog != nullptr ? dialog->choose(title) : -1;
}

int MapFormClicks::show_xfer_dialog(int tag)
{
    Txfer dialog(&map_);
    dialog.Tag = tag;
    // Any result other than MODAL_OK is reported as a cancel.
    return dialog.show_modal() == gui::MODAL_OK ? kXferResultOk : kXferResultCancel;
}

void MapFormClicks::show_pbem_admin_menu()
{
    Tpbemadmin dialog(&map_);
    dialog.show_modal();
}

bool MapFormClicks::open_map_in_editor()
{
    // 1 is the one result taken as loaded; with any other the method returns before the main menu
    // is hidden, so the user is not left without a window.
    if (map_.load_scenario(0) != 1) return false;
    if (TMainmenu* menu = shell_windows().Mainmenu) menu->hide();
    map_.set_phase_buttons(-1, 0);
    map_.show_toolbar_buttons();
    map_.show();
    return true;
}

void MapFormClicks::show_scenario_editor()
{
    if (gui::Form* editor = find_shell_window("seditor")) editor->show();
}

// The editor's area menu ("PopupMenu4"): it deletes itself once closed, and
// each item runs on a window of its own, so that nothing it uses goes first.
void MapFormClicks::pop_up_editor_area_menu()
{
    auto* menu = new QMenu(&map_);
    menu->setObjectName("PopupMenu4");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A reference to the form itself: the items run after this method has returned, when this
    // MapFormClicks may be gone, so they must not capture it.
    TMap& map = map_;
    // The handler takes its own copy of the function pointer and a reference to the form; the menu
    // pointer is used just while items are added.
    const auto add_item = [menu, &map](const char* caption, void (*run)(MapClickWindow&)) {
        QObject::connect(menu->addAction(caption), &QAction::triggered, [&map, run] {
            MapFormClicks window(map);
            run(window);
        });
    };
    add_item("Add To/Create Garrison", editor_add_to_garrison);
    add_item("Add Province", editor_add_province);
    add_item("Create Kingdom", editor_create_kingdom);
    // popup() returns at once, unlike exec(), so the choice arrives later through the triggered
    // handlers.
    menu->popup(QCursor::pos());
}

}  // namespace ardensk
