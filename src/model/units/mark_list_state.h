// The two scratch lists that carry a choice of nations or units between the
// map window, its dialogs and the rules. They are not saved.
#pragma once

#include <array>
#include <cstdint>

#include "model/store/store_state.h"

namespace ardensk {

struct MarkListState {
    std::array<std::int32_t, kNationCount> nation_marks{};  ///< by nation: 0 unmarked, 1 marked, 3 the peace dialog's second mark
    std::array<std::int32_t, kUnitCount> unit_marks{};      ///< by unit: 0 unmarked, 1 marked, 2 the garrison about to be created
};

}  // namespace ardensk
