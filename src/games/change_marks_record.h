// Change marks: which seat, nation, area, unit and province records changed
// since the last communication file; the next file written carries exactly
// the marked records. The block is saved and loaded whole with the game
// state, so that a game saved between two files keeps its marks, and with
// them what the administrator's sealed files left behind: whether edits are
// still to be sent, and which records an administrator file last carried.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

#pragma pack(push, 1)

/// The change marks of the game; every mark is 0 clear or 1 set.
struct CHANGE_MARKS {
    std::int32_t changed_players[10];     ///< [seat 0..9] mark of the seat record
    std::int32_t changed_nations[100];    ///< [nation 0..99] mark of the nation record
    std::int32_t changed_areas[850];      ///< [area 0..849] mark of the area record
    std::int32_t changed_units[550];      ///< [unit 0..549] mark of the unit record
    std::int32_t changed_spare[200];      ///< cleared with the others, never set
    std::int32_t changed_provinces[150];  ///< [province 0..149] mark of the province record
    std::int32_t admin_edits_unsent;      ///< 1: edits since this machine's last sealed file; 0 in older saves
    std::int32_t admin_sequence_nations[100];    ///< [nation] counter of the last sealed file carrying it; 0 none
    std::int32_t admin_sequence_areas[850];      ///< [area] the same for the area records
    std::int32_t admin_sequence_units[550];      ///< [unit] the same for the unit records
    std::int32_t admin_sequence_provinces[150];  ///< [province] the same for the province records
    std::uint8_t reserved_14044[6996];    ///< carries nothing
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(CHANGE_MARKS, 21040);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_players, 0);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_nations, 40);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_areas, 440);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_units, 3840);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_spare, 6040);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, changed_provinces, 6840);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, admin_edits_unsent, 7440);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, admin_sequence_nations, 7444);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, admin_sequence_areas, 7844);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, admin_sequence_units, 11244);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, admin_sequence_provinces, 13444);
ARDENSK_CHECK_OFFSET(CHANGE_MARKS, reserved_14044, 14044);

}  // namespace ardensk
