// A map window that does nothing: for headless tests of the dispatch, the
// actions and the end of a phase that do not look at what the window was
// asked. A test that records only a few calls derives from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/map_click_window.h"

namespace ardensk {

class NullMapWindow : public MapClickWindow {
public:
    void redraw_map_overlays() override {}
    void refresh_map() override {}
    void draw_area_units(int, int) override {}
    void colour_areas_by_control() override {}
    void outline_home_province_areas(int) override {}
    void frame_screen_controls() override {}
    void show_unit_panel(int) override {}
    void show_area_panel(int) override {}
    void select_map_area(int) override {}
    void center_map_on_area(int) override {}
    void update_nation_panels() override {}
    void show_free_state_panel(int) override {}
    void set_map_cursor(MapCursor) override {}
    /// Finds nothing to offer.
    bool pop_up_stack_pick(int, int) override { return false; }
    /// Holds nothing.
    bool pop_up_unit_pick() override { return false; }
    void show_nation_panel(int) override {}
    void outline_landing_areas(int, int) override {}
    void outline_battle_area(int) override {}
    void show_standing_orders(int) override {}
    void show_move_order(int) override {}
    /// The player cancels.
    int ask_money(int, int, int) override { return -1; }
    /// The player cancels.
    int choose_nations(const std::string&) override { return -1; }
    /// Shows nothing: the transfer is cancelled.
    int show_xfer_dialog(int) override { return 2; }
    void show_pbem_admin_menu() override {}
    /// Loads nothing.
    bool open_map_in_editor() override { return false; }
    void show_scenario_editor() override {}
    void pop_up_editor_area_menu() override {}
    void show_victory(int) override {}
    void back_to_main_menu() override {}
    void show_phase_buttons(const PhaseButtonsView&) override {}
    void after_phase_ended() override {}
    void show_turn() override {}
    void run_action(std::string_view) override {}
    /// The player cancels.
    std::optional<std::string> choose_battle_file() override { return std::nullopt; }
    std::optional<std::string> choose_comm_file(const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void show_chat_window() override {}
};

}  // namespace ardensk
