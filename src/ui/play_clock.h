// The play clock of the map window: whole minutes of its timer, counted
// while the program runs and kept in saved games.
#pragma once

#include <string>

namespace ardensk {

inline constexpr int kPlayClockIntervalMs = 60000;

extern int play_clock_hours;
extern int play_clock_minutes;

// One tick: a minute more, an hour more at 60 minutes.
void play_clock_tick();

// "%02d:%02d" of hours and minutes.
std::string play_clock_text();

}  // namespace ardensk
