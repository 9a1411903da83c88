// What entering an area means for a nation's forces, from who owns and
// controls the area and the nation's standing toward them.
#pragma once

namespace ardensk {

/// Entry statuses of get_area_entry_status.
enum AREA_ENTRY_STATUS : int {
    ENTRY_CLOSED = 0,         ///< entry not allowed
    ENTRY_FRIENDLY = 1,       ///< own, controlled, allied or with access
    ENTRY_NEUTRAL_MINOR = 2,  ///< a minor neutral toward the nation: needs access or a declaration of war
    ENTRY_ENEMY = 3,          ///< enemy territory, open to attack
};

/// The entry status of the area for the nation. An area whose controller
/// is missing (-1 or an empty nation record) is repaired first: its
/// province's controller becomes the area's home nation, both are marked
/// changed, and the home nation is taken as controller.
int get_area_entry_status(int nation, int area);

}  // namespace ardensk
