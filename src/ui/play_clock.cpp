/*
 * Carries minutes into hours, so 01:59 becomes 02:00 after one tick; the hours have no upper limit
 * here.
 */
#include "ui/play_clock.h"

#include <cstdio>

namespace ardensk {

void play_clock_tick()
{
    ++play_clock_minutes;
    if (play_clock_minutes >= 60) {
        ++play_clock_hours;
        play_clock_minutes = 0;
    }
}

std::string play_clock_text()
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", play_clock_hours, play_clock_minutes);
    return text;
}

}  // namespace ardensk
