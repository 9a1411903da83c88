// A game host for tests: it installs itself for its lifetime and writes
// every call the logic makes into a log of short lines.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/session/game_host.h"

namespace ardensk {

class RecordingHost final : public GameHost {
public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // "controls <value>"
    void set_turn_controls(int value) override;
    // Not logged (it comes with every headline); runs on_headlines_changed.
    void headlines_changed() override;
    // "battle window <area> <slot>"; then runs on_battle_window, the test's
    // driver of the window, when set.
    void show_battle_window(int area, int slot) override;
    // Not logged: the battle is fought in the battle window, as without windows.
    int choose_external_combat(int area, int slot) override;

    // "picture <caption>" and "picture ended" go to computer_phase_pictures,
    // not to the log, so that the turn tests' logs stay as they are.
    void show_computer_phase(const std::string& caption) override;
    void end_computer_phase() override;
    // "move shown <area>" (with " disguised" while showing_ai_move is set),
    // "counters <area>" and "map redrawn" go to map_drawing, not to the
    // log, for the same reason.
    void show_computer_move(int area) override;
    void redraw_area_counters(int area) override;
    void redraw_map() override;
    // "nation panels" and "turn info" go to map_panels, not to the log.
    void update_nation_panels() override;
    void show_turn_info() override;
    // Not logged: the link goes to mail_links, and the mail program takes
    // it when mail_program_takes_links is set.
    bool open_mail_link(const std::string& link) override;
    // "area cleared", "unit cleared" and "mode <mode>" go to map_selection,
    // not to the log; the map's selection changes as the program's map
    // changes it.
    void clear_map_selection(MapSelectionPart part) override;
    void set_map_action_mode(int mode) override;

    // How many lines of the log are exactly `line`.
    int count(const std::string& line) const;

    std::vector<std::string> calls;             ///< the log, oldest first
    std::vector<std::string> computer_phase_pictures;  ///< the loading picture's calls, oldest first
    std::vector<std::string> map_drawing;        ///< the computer moves' map calls, oldest first
    std::vector<std::string> map_panels;         ///< the panels' refreshes asked, oldest first
    std::vector<std::string> mail_links;         ///< the links handed to the mail program, oldest first
    std::vector<std::string> map_selection;      ///< the map's selection and mode asked, oldest first
    bool mail_program_takes_links = false;       ///< what open_mail_link answers
    std::function<void()> on_headlines_changed;  ///< run on every change of the headlines, when set
    std::function<void(int area, int slot)> on_battle_window;  ///< plays the shown battle, when set
};

}  // namespace ardensk
