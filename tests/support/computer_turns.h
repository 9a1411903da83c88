// Watches the status line through a recording host, as the map window
// does through its own host, and notes
// each computer turn when its status text appears ("Spain Playing Naval
// Moves..."): the nation and the clock as the turn began. A test may act
// at each turn, as the computer's own moves would (leave a battle, end the
// walk by handing the seats to humans).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/recording_host.h"

namespace ardensk {

struct ComputerTurn {
    int nation;  ///< nation 0..99 that played
    int phase;   ///< phase index played
    int turn;    ///< the game's turn then
    int year;    ///< the year then
    int month;   ///< the month 0..11 then
};

class ComputerTurns {
public:
    explicit ComputerTurns(RecordingHost& host);
    ~ComputerTurns();
    ComputerTurns(const ComputerTurns&) = delete;
    ComputerTurns& operator=(const ComputerTurns&) = delete;

    // "ai <nation> at <phase index>" for each turn, oldest first.
    std::vector<std::string> lines() const;

    std::vector<ComputerTurn> turns;                     ///< oldest first
    std::function<void(const ComputerTurn&)> on_turn;  ///< run as each turn begins, when set

private:
    void note_status();

    RecordingHost& host_;
    std::string last_status_;
};

}  // namespace ardensk
