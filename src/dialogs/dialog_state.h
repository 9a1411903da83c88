// State of the options and the sounds beside the option table itself: the
// players screen's copy of the table, the borders that area-pair options
// added to the map, whether the sound warning has been shown, and the
// host's master password (a hash) when the host set one.
#pragma once

#include <string>

#include "dialogs/option_record.h"
#include "model/layout/record_array.h"

namespace ardensk {

/// A border link that an area-pair option added: the place in each area's
/// neighbour list that received the other area.
struct OptionBorderLink {
    int area_a = -1;   ///< first area of the pair (OPTION.min); -1 = no link added
    int area_b = -1;   ///< second area of the pair (OPTION.max)
    int place_a = -1;  ///< place 0..19 in area_a's neighbour list that holds area_b; -1 = none
    int place_b = -1;  ///< place 0..19 in area_b's neighbour list that holds area_a; -1 = none
};

struct DialogState {
    RecordArray<OPTION, 40> option_backup;     ///< the whole option table as backup_options left it
    OptionBorderLink option_links[40] = {};    ///< per option entry: the border it added, if any
    int sound_error_shown = 0;                 ///< 1 once the sound warning has been shown
    std::string master_password_hash;          ///< the host's master password as a salted hash; empty = off
};

}  // namespace ardensk
