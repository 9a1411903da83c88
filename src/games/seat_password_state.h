// What the hot-seat password step remembers between seats: the seats that
// chose to play without a password this session, and what the last step
// did.
#pragma once

#include "model/store/store_state.h"

namespace ardensk {

/// What the last password step did, for the window that shows the map.
enum class PasswordStepOutcome {
    NotAsked,   ///< no step ran (option off, another play mode, or nothing to ask)
    Created,    ///< the seat created its password
    Declined,   ///< the seat cancelled creating one and plays without a password
    Accepted,   ///< the seat gave its password
    Cancelled,  ///< the seat cancelled the password prompt
    Violation,  ///< six wrong entries: "Security Violation! Exiting Game" was shown; the program must end
};

struct SeatPasswordState {
    bool declined[kPlayerCount] = {};                            ///< seats that play without a password this session
    PasswordStepOutcome last_outcome = PasswordStepOutcome::NotAsked;  ///< what the last step did
};

}  // namespace ardensk
