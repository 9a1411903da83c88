// The map window's command buttons on screen: the tool bar in the top bar
// and the phase buttons on the action panel, wired to the map's named
// actions; and the window side of the end of a phase.
#pragma once

#include "ui/end_of_phase.h"
#include "ui/phase_buttons.h"

namespace ardensk {

class TMap;

// Gives the map's actions built so far their handlers, and every toolbar
// and phase button its click.
void connect_command_buttons(TMap& map);

// Puts the views on the buttons.
void apply_toolbar_view(const TMap& map, const ToolbarView& view);
void apply_phase_buttons_view(const TMap& map, const PhaseButtonsView& view);

// What the end of a phase asks of the map window.
class MapPhaseEndWindow final : public PhaseEndWindow {
public:
    explicit MapPhaseEndWindow(TMap& map) : map_(map) {}
    void center_map_on_area(int area) override;
    void select_map_area(int area) override;
    void redraw_map() override;
    void show_victory(int winner) override;
    void back_to_main_menu() override;
    void show_phase_buttons(const PhaseButtonsView& view) override;
    void after_phase_ended() override;
    void show_turn() override;
    void run_action(std::string_view name) override;
    std::optional<std::string> choose_battle_file() override;

private:
    TMap& map_;
};

}  // namespace ardensk
