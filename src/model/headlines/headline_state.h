// The headline log, the pending headlines and the status line of the map
// window, as the game context holds them.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

// The two lists always hold the same lines at the same positions, newest
// first: the headline list on the action panel and the log window's list.
struct HeadlineLog {
    std::vector<std::string> headlines;  ///< the action panel's headline list
    std::vector<std::string> log;        ///< the log window's list
};

// The status line: white information text or a red error line.
struct StatusLine {
    std::string text;       ///< the line shown
    bool is_error = false;  ///< shown in red
    int error_number = -1;  ///< the error text line shown, -1 for information
};

// Headlines produced before the map window is ready (the resolution of
// bids): 50 slots of a text and its terminating zero; an empty slot starts
// with a zero byte.
inline constexpr int kPendingHeadlineSlots = 50;
inline constexpr int kPendingHeadlineSize = 255;

struct HeadlineState {
    HeadlineLog log;                                                       ///< both lists of headlines
    StatusLine status;                                                     ///< the map window's status line
    char pending_headlines[kPendingHeadlineSlots][kPendingHeadlineSize] = {};  ///< queued until the map is ready
};

}  // namespace ardensk
