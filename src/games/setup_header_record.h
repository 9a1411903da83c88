// The header of a setup file: which nation's layout the file keeps, the
// check of the unit records after it, and the nation's reinforcements when
// the file was written.
#pragma once

#include <cstdint>

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// The first 40 bytes of a setup file; the unit records follow to its end.
struct SETUP_HEADER {
    std::int32_t check;              ///< XOR of every byte after the header (each sign-extended); 0 = no check
    std::int32_t nation;             ///< the nation whose setup the file keeps
    std::int32_t reinforcements[8];  ///< per FACTOR_TYPE the nation's force pool available by turn 0 at writing
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(SETUP_HEADER, 40);
ARDENSK_CHECK_OFFSET(SETUP_HEADER, check, 0);
ARDENSK_CHECK_OFFSET(SETUP_HEADER, nation, 4);
ARDENSK_CHECK_OFFSET(SETUP_HEADER, reinforcements, 8);

}  // namespace ardensk
