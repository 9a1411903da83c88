// The small raw blocks of the scenario database: the spare block, the map
// settings and the working-folder block.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// Width and height in pixels of a counter square.
struct BOX_SIZE {
    std::int32_t width;   ///< pixels
    std::int32_t height;  ///< pixels
};

/// Map settings saved with a scenario.
struct MAP_SETTINGS {
    std::uint8_t reserved_0[1788];  ///< reserved
    BOX_SIZE loc_box_size[10];      ///< counter square of boxes 0..9 (hit tests use 0 and 5)
};

/// The working folder remembered when the map window is created.
struct WORKING_DIR_BLOCK {
    char working_dir[255];           ///< zero-terminated folder name
    std::uint8_t reserved_255[765];  ///< reserved

    void terminate_texts() { terminate_text(working_dir); }
};

/// A block saved and loaded with the database that holds nothing.
struct DB_SPARE_BLOCK {
    std::uint8_t reserved_0[80];  ///< reserved
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(BOX_SIZE, 8);
ARDENSK_CHECK_SIZE(MAP_SETTINGS, 1868);
ARDENSK_CHECK_OFFSET(MAP_SETTINGS, loc_box_size, 1788);
ARDENSK_CHECK_SIZE(WORKING_DIR_BLOCK, 1020);
ARDENSK_CHECK_OFFSET(WORKING_DIR_BLOCK, reserved_255, 255);
ARDENSK_CHECK_SIZE(DB_SPARE_BLOCK, 80);

}  // namespace ardensk
