// What the rules hand to the computer's play for later (the nations whose
// setup the computer owes because a computer-played major just took them),
// the scratch marks of the computer's reach counts, and what its depot
// review last did.
#pragma once

#include <cstdint>

#include "model/store/store_state.h"

namespace ardensk {

struct ComputerPlayState {
    std::uint8_t setup_owed[kNationCount] = {};  ///< [nation] 1 while the computer owes the nation's setup
    // Each reach count sets the marks to -1 before it counts.
    std::int32_t unit_route_marks[kUnitCount] = {};  ///< [unit] 1 once counted by the running reach count, -1 not yet
    std::int32_t area_route_marks[kAreaCount] = {};  ///< [area] -1, set with the unit marks; read by nothing yet
    std::int32_t forward_depot_counts[kNationCount] = {};  ///< [nation] depots its last forward-depot pass put into captured ports, -1 none
};

}  // namespace ardensk
