// A game host for tests: it installs itself for its lifetime and writes
// every call the logic makes into a log of short lines.
#pragma once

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

    std::vector<std::string> calls;  ///< the log, oldest first
};

}  // namespace ardensk
