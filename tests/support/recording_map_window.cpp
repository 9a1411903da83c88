/*
 * Writes each window call into one log, in the order the calls come, and then answers as the test
 * has arranged. Simple questions are answered from preset values. The transfer, move order, money
 * and nation dialogs are opened and played through their own view functions, so a test exercises
 * the dialog rules without a screen. Money and nation answers are queues and are used up one per
 * call, while the file answers stay until the test changes them.
 */
#include "support/recording_map_window.h"

#include <algorithm>

#include "dialogs/xfer_dialog_view.h"
#include "ui/money_view.h"
#include "ui/move_order_view.h"
#include "ui/nation_list_view.h"

namespace ardensk {

void RecordingMapWindow::redraw_map_overlays() { calls.push_back("redraw"); }
void RecordingMapWindow::refresh_map() { calls.push_back("refresh"); }
void RecordingMapWindow::draw_area_units(int area, int flag)
{
    calls.push_back("area units " + std::to_string(area) + " " + std::to_string(flag));
}
void RecordingMapWindow::colour_areas_by_control() { calls.push_back("colour"); }
void RecordingMapWindow::outline_home_province_areas(int unit) { calls.push_back("home outline " + std::to_string(unit)); }
void RecordingMapWindow::frame_screen_controls() { calls.push_back("frame"); }
void RecordingMapWindow::show_unit_panel(int unit) { calls.push_back("unit panel " + std::to_string(unit)); }
void RecordingMapWindow::show_area_panel(int area) { calls.push_back("area panel " + std::to_string(area)); }
void RecordingMapWindow::select_map_area(int area) { calls.push_back("select area " + std::to_string(area)); }
void RecordingMapWindow::update_nation_panels() { calls.push_back("nation panels"); }
void RecordingMapWindow::show_free_state_panel(int nation)
{
    calls.push_back("free state panel " + std::to_string(nation));
}
void RecordingMapWindow::set_map_cursor(MapCursor cursor)
{
    calls.push_back(cursor == MapCursor::drag ? "cursor drag" : "cursor normal");
}
bool RecordingMapWindow::pop_up_stack_pick(int area, int box)
{
    // Logged before answering, so a refused pick still leaves its line.
    calls.push_back("stack pick " + std::to_string(area) + " " + std::to_string(box));
    return stack_pick_fills;
}

bool RecordingMapWindow::pop_up_unit_pick()
{
    calls.push_back("unit pick");
    return unit_pick_pops_up;
}
void RecordingMapWindow::show_nation_panel(int nation) { calls.push_back("nation panel " + std::to_string(nation)); }
void RecordingMapWindow::outline_landing_areas(int unit, int from_area)
{
    calls.push_back("landing outline " + std::to_string(unit) + " " + std::to_string(from_area));
}

void RecordingMapWindow::outline_battle_area(int area) { calls.push_back("battle outline " + std::to_string(area)); }

int RecordingMapWindow::count(const std::string& line) const
{
    // Whole lines are compared: "unit panel 1" does not count "unit panel 12".
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

void RecordingMapWindow::show_pbem_admin_menu() { calls.push_back("admin menu"); }

int RecordingMapWindow::show_xfer_dialog(int tag)
{
    calls.push_back("xfer dialog " + std::to_string(tag));
    // The dialog is opened even when the test is going to cancel, so both endings start from the
    // same opened view.
    XferDialogView view = open_xfer_dialog(tag);
    if (xfer_play == XferPlay::cancel) return xfer_dialog_cancel(view);
    // Columns are numbered from 1. Each one is pressed until the arrow refuses: a column that
    // accepts three presses gets a fourth, which ends its loop. The limit on presses stops a
    // column that would never refuse.
    for (int column = 1; column <= view.column_count; ++column)
        for (int press = 0; press < kXferNoLimit && press_xfer_arrow(view, column, 0); ++press) {
        }
    return xfer_dialog_ok(view);
}

void RecordingMapWindow::show_standing_orders(int kind) { calls.push_back("standing orders " + std::to_string(kind)); }
void RecordingMapWindow::show_move_order(int index)
{
    calls.push_back("move order " + std::to_string(index));
    MoveOrderDialog dialog = open_move_order(index);
    // The arrows are pressed in the test's order, and the first refused press drops the rest.
    for (int step : move_order_arrows)
        if (!press_move_order_arrow(dialog, step)) break;
}
int RecordingMapWindow::ask_money(int use, int payer, int recipient)
{
    calls.push_back("money " + std::to_string(use) + " " + std::to_string(payer) + " " + std::to_string(recipient));
    MoneyDialog dialog = open_money_dialog(use, payer, recipient);
    // An empty queue cancels, and so does a negative answer, which is still used up. With 50 and
    // -1 queued, the first call enters 50, the second cancels, and a third finds nothing and
    // cancels too.
    if (money_answers.empty()) return -1;
    const int answer = money_answers.front();
    money_answers.pop_front();
    if (answer < 0) return -1;
    set_money_amount(dialog, answer);
    // Returns the amount the dialog holds, not the raw answer, so any change made while setting it
    // reaches the caller.
    return dialog.amount;
}
int RecordingMapWindow::choose_nations(const std::string& title)
{
    calls.push_back("nations " + title);
    const NationListDialog dialog = open_nation_list(title);
    if (nation_answers.empty()) return -1;
    // Copied before the pop, which destroys the front entry. An empty list of ticks still goes to
    // the dialog as an answer; only an empty queue returns -1 here.
    const std::vector<int> ticked = nation_answers.front();
    nation_answers.pop_front();
    return answer_nation_list(dialog, ticked);
}
bool RecordingMapWindow::open_map_in_editor()
{
    calls.push_back("editor map");
    return true;
}
void RecordingMapWindow::show_scenario_editor() { calls.push_back("scenario editor"); }
void RecordingMapWindow::pop_up_editor_area_menu() { calls.push_back("editor area menu"); }
void RecordingMapWindow::center_map_on_area(int area) { calls.push_back("centre " + std::to_string(area)); }
void RecordingMapWindow::show_victory(int winner) { calls.push_back("victory " + std::to_string(winner)); }
void RecordingMapWindow::back_to_main_menu() { calls.push_back("main menu"); }
// The view's contents are not logged, so a test sees that the buttons were shown but not which
// ones.
void RecordingMapWindow::show_phase_buttons(const PhaseButtonsView&) { calls.push_back("phase buttons"); }
void RecordingMapWindow::after_phase_ended() { calls.push_back("phase ended"); }
void RecordingMapWindow::show_turn() { calls.push_back("turn"); }
// The name is made a string first, because a string view cannot be joined to the literal directly.
void RecordingMapWindow::run_action(std::string_view name) { calls.push_back("action " + std::string(name)); }
std::optional<std::string> RecordingMapWindow::choose_comm_file(const std::string& title, const std::string& filter)
{
    // This line has no fixed word in front: it is the title, a space and the filter.
    calls.push_back(title + " " + filter);
    return comm_file;
}

void RecordingMapWindow::show_chat_window() { calls.push_back("chat"); }

std::optional<std::string> RecordingMapWindow::choose_battle_file()
{
    calls.push_back("load battle");
    // The value is not used up, so repeated calls give the same file, or the same cancel when none
    // is set.
    return battle_file;
}

}  // namespace ardensk
