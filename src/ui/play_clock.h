// The play clock of the map window: whole minutes of its timer, counted
// while the program runs and kept in saved games.
#pragma once

#include <string>

#include "model/context/game_context.h"

namespace ardensk {

inline constexpr int kPlayClockIntervalMs = 60000;

inline int& play_clock_hours = game_context.play_clock.play_clock_hours;
inline int& play_clock_minutes = game_context.play_clock.play_clock_minutes;

// One tick: a minute more, an hour more at 60 minutes.
void play_clock_tick();

// "%02d:%02d" of hours and minutes.
std::string play_clock_text();

}  // namespace ardensk
