// What the rules hand to the computer's play for later: the nations whose
// setup the computer owes because a computer-played major just took them.
#pragma once

#include <cstdint>

#include "model/store/store_state.h"

namespace ardensk {

struct ComputerPlayState {
    std::uint8_t setup_owed[kNationCount] = {};  ///< [nation] 1 while the computer owes the nation's setup
};

}  // namespace ardensk
