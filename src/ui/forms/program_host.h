// The program's host of the game: what the logic asks of the windows
// (headlines, turn controls, the computer's phases and moves shown on the
// map, the battle window, the external combat dialog, mail links), carried
// out on the map window. The shell owns it and installs it at start.
#pragma once

#include <string>

#include "model/session/game_host.h"

namespace ardensk {

class TMap;

// Each call reaches the shell's map window, which the first call makes:
// what the game asks of the map is answered as when every window was made
// at start. The shell installs the host only while its windows are open,
// so that the map window can always be made.
class ProgramHost final : public GameHost {
public:
    /// The schedules' selectors start at the month before the current turn.
    void set_turn_controls(int value) override;
    /// The headline lists and the status line follow the headline log.
    void headlines_changed() override;
    /// The battle fought in the battle window, shown modally over the map.
    void show_battle_window(int area, int slot) override;
    int choose_external_combat(int area, int slot) override;
    /// The loading picture drawn over the map while a computer nation
    /// plays its part.
    void show_computer_phase(const std::string& caption) override;
    void end_computer_phase() override;
    /// Each step shown for a moment with the map centred on it.
    void show_computer_move(int area) override;
    void redraw_area_counters(int area) override;
    void redraw_map() override;
    void update_nation_panels() override;
    void show_turn_info() override;
    bool open_mail_link(const std::string& link) override;
    /// The map's selection globals, which its window and twins read.
    void clear_map_selection(MapSelectionPart part) override;
    void set_map_action_mode(int mode) override;

private:
    /// The shell's map window, made on its first use.
    static TMap& map();
};

}  // namespace ardensk
