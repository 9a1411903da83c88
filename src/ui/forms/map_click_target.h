// The map window as the click dispatch, the map's actions and the end of a
// phase see it: redraws, panels, cursor, popup and phase buttons carried out
// on the map form.
#pragma once

#include "ui/map_click_window.h"

namespace ardensk {

// A declaration is enough, since the header holds no more than a reference; the .cpp includes the
// full form.
class TMap;

// Adapter that lets callers work through MapClickWindow without knowing TMap. It has no state
// besides the map reference, so one can be made on the spot for a single call, as the editor's
// area menu does for each item chosen.
class MapFormClicks final : public MapClickWindow {
public:
    explicit MapFormClicks(TMap& map) : map_(map) {}

    void redraw_map_overlays() override;
    void refresh_map() override;
    void draw_area_units(int area, int flag) override;
    void colour_areas_by_control() override;
    void outline_home_province_areas(int unit) override;
    void frame_screen_controls() override;
    void show_unit_panel(int unit) override;
    void show_area_panel(int area) override;
    void select_map_area(int area) override;
    void update_nation_panels() override;
    void show_free_state_panel(int nation) override;
    // False when neither the local nation's units nor any others fill the menu; otherwise the
    // popup's own result.
    bool pop_up_stack_pick(int area, int box) override;
    void set_map_cursor(MapCursor cursor) override;
    bool pop_up_unit_pick() override;
    void show_nation_panel(int nation) override;
    void outline_landing_areas(int unit, int from_area) override;
    void outline_battle_area(int area) override;
    void show_standing_orders(int kind) override;
    void show_move_order(int index) override;
    // Gives -1 as well when the money window cannot be found.
    int ask_money(int use, int payer, int recipient) override;
    int choose_nations(const std::string& title) override;
    int show_xfer_dialog(int tag) override;
    void show_pbem_admin_menu() override;
    bool open_map_in_editor() override;
    void show_scenario_editor() override;
    void pop_up_editor_area_menu() override;
    void center_map_on_area(int area) override;
    void show_victory(int winner) override;
    void back_to_main_menu() override;
    void show_phase_buttons(const PhaseButtonsView& view) override;
    void after_phase_ended() override;
    void show_turn() override;
    void run_action(std::string_view name) override;
    std::optional<std::string> choose_battle_file() override;
    std::optional<std::string> choose_comm_file(const std::string& title, const std::string& filter) override;
    void show_chat_window() override;

private:
    // Not owned: the map form must outlive this object.
    TMap& map_;
};

}  // namespace ardensk
