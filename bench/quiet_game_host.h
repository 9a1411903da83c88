// A game host that shows nothing and installs itself while it lives: the
// base of the headless programs' hosts, which override only what they watch.
#pragma once

#include <string>

#include "model/session/game_host.h"

namespace ardensk::bench {

class QuietGameHost : public GameHost {
public:
    QuietGameHost() { install_game_host(this); }
    ~QuietGameHost() override { install_game_host(nullptr); }
    QuietGameHost(const QuietGameHost&) = delete;
    QuietGameHost& operator=(const QuietGameHost&) = delete;

    void set_turn_controls(int) override {}
    void headlines_changed() override {}
    void show_battle_window(int, int) override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    void update_nation_panels() override {}
    void show_turn_info() override {}
    int choose_external_combat(int, int) override { return 0; }
    void show_computer_phase(const std::string&) override {}
    void end_computer_phase() override {}
    bool open_mail_link(const std::string&) override { return false; }
    void clear_map_selection(MapSelectionPart) override {}
    void set_map_action_mode(int) override {}
};

}  // namespace ardensk::bench
