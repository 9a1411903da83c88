// Messages and yes/no questions to the person at this machine, through the
// window seam, and which nations' questions that person answers. The
// questions of a fixed kind, which the seat of the asked nation decides,
// build on these (rules/questions/questions.h).
#pragma once

#include <string>

namespace ardensk {

/// A modal message with only OK, titled with the nation's name ("Game
/// Message" for -1); beeps first when asked.
void show_game_message(int nation, const std::string& text, bool beep);

/// A yes/no question to the person at this machine, titled with the
/// nation's name ("General Message" for a negative nation). 6, 7 or 2.
int ask_yes_no(int nation, const std::string& question, const std::string& prompt);

/// True when a question to the nation is shown to the person at this
/// machine rather than answered by rule.
bool answered_at_this_machine(int asked);

/// While it lives, the seat is the person's who plays `nation`: when
/// several persons play at this machine and the nation's seat (its
/// controlling power's) is a person's other than the current nation's,
/// that person is asked to take the seat on construction, and the current
/// nation's person to take it back on destruction. Nothing for a nation no
/// person here plays, for the current nation's own seat, or for -1.
class SeatHandOver {
public:
    explicit SeatHandOver(int nation);
    ~SeatHandOver();
    SeatHandOver(const SeatHandOver&) = delete;
    SeatHandOver& operator=(const SeatHandOver&) = delete;

private:
    int handed_back_to_ = -1;  ///< the seat to hand back to, -1 when none was handed over
};

}  // namespace ardensk
