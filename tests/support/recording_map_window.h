// The map window for headless tests of the click dispatch: every call is
// written into a log of short lines ("refresh", "unit panel 3", ...), and
// the stack popup and the battle file dialog answer as told.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/map_click_window.h"

namespace ardensk {

class RecordingMapWindow final : public MapClickWindow {
public:
    void redraw_map_overlays() override;             // "redraw"
    void refresh_map() override;                     // "refresh"
    void draw_area_units(int area, int flag) override;  // "area units <area> <flag>"
    void colour_areas_by_control() override;         // "colour"
    void outline_home_province_areas(int unit) override;  // "home outline <unit>"
    void frame_screen_controls() override;           // "frame"
    void show_unit_panel(int unit) override;         // "unit panel <unit>"
    void show_area_panel(int area) override;         // "area panel <area>"
    void select_map_area(int area) override;         // "select area <area>"
    void update_nation_panels() override;            // "nation panels"
    void show_free_state_panel(int nation) override;  // "free state panel <nation>"
    void set_map_cursor(MapCursor cursor) override;  // "cursor normal" / "cursor drag"
    bool pop_up_stack_pick(int area, int box) override;  // "stack pick <area> <box>"
    bool pop_up_unit_pick() override;                    // "unit pick"
    void show_nation_panel(int nation) override;         // "nation panel <nation>"
    void outline_landing_areas(int unit, int from_area) override;  // "landing outline <unit> <area>"
    void outline_battle_area(int area) override;                    // "battle outline <area>"
    void show_standing_orders(int kind) override;           // "standing orders <kind>"
    void show_move_order(int index) override;               // "move order <index>"; presses move_order_arrows
    int ask_money(int use, int payer, int recipient) override;  // "money <use> <payer> <recipient>"; money_answers
    int choose_nations(const std::string& title) override;  // "nations <title>"; nation_answers
    void show_pbem_admin_menu() override;  // "admin menu"
    int show_xfer_dialog(int tag) override;                 // "xfer dialog <tag>"; plays xfer_play
    bool open_map_in_editor() override;                     // "editor map"
    void show_scenario_editor() override;                   // "scenario editor"
    void pop_up_editor_area_menu() override;                // "editor area menu"
    void center_map_on_area(int area) override;             // "centre <area>"
    void show_victory(int winner) override;                 // "victory <winner>"
    void back_to_main_menu() override;                      // "main menu"
    void show_phase_buttons(const PhaseButtonsView& view) override;  // "phase buttons"
    void after_phase_ended() override;                      // "phase ended"
    void show_turn() override;                              // "turn"
    void run_action(std::string_view name) override;        // "action <name>"
    std::optional<std::string> choose_battle_file() override;  // "load battle"; answers battle_file
    std::optional<std::string> choose_comm_file(const std::string& title,
                                                const std::string& filter) override;  // "<title> <filter>"; answers comm_file
    void show_chat_window() override;  // "chat"

    // How many lines of the log are exactly `line`.
    int count(const std::string& line) const;

    std::vector<std::string> calls;  ///< the log, oldest first
    bool stack_pick_fills = true;    ///< what pop_up_stack_pick answers
    bool unit_pick_pops_up = true;   ///< what pop_up_unit_pick answers
    std::optional<std::string> battle_file;  ///< what choose_battle_file answers; nothing cancels
    std::optional<std::string> comm_file;    ///< what choose_comm_file answers; nothing cancels
    /// The arrows pressed in the order-of-moves dialog (-1 up, +1 down), the
    /// holder's row selected each time.
    std::vector<int> move_order_arrows;
    /// The amounts the money dialog's arrows are moved to before OK, in
    /// order (kept within the treasury as the dialog keeps them); -1, or
    /// none left, cancels.
    std::deque<int> money_answers;
    /// The nations ticked in the nation choice dialog before OK, one answer
    /// per showing; none left cancels.
    std::deque<std::vector<int>> nation_answers;
    /// How the builds and transfers dialog is played: every column's up
    /// arrow pressed until it is refused, then OK; or Cancel at once.
    enum class XferPlay { fill_and_ok, cancel } xfer_play = XferPlay::fill_and_ok;
};

}  // namespace ardensk
