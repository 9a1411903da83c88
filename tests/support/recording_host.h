// A game host for tests: it installs itself for its lifetime and writes
// every call the logic makes into a log of short lines; the computer
// player's turns can also run a test's own action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/game_host.h"

namespace ardensk {

class RecordingHost final : public GameHost {
public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // "ai <nation> at <phase index>"
    void ai_play_phase(int nation) override;
    // "move file <phase> <nation> <year> <month> override <comm_admin_override>"
    void pbem_end_turn(int phase, int nation, int year, int month) override;
    // "autosave"
    void autosave_game() override;
    // "autosave pbem"
    void autosave_pbem_game() override;
    // "controls <value>"
    void set_turn_controls(int value) override;

    // How many lines of the log are exactly `line`.
    int count(const std::string& line) const;

    std::vector<std::string> calls;         ///< the log, oldest first
    std::function<void(int nation)> on_ai;  ///< run after each computer turn is logged, when set
};

}  // namespace ardensk
