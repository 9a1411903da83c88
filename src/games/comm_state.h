// What the next communication file carries beside the changed records.
#pragma once

namespace ardensk {

struct CommState {
    int comm_admin_override = 0;  ///< administrator override marker of the next file; 0 none
    int loaded_battle_step = 0;   ///< combat step of the last battle file loaded on this machine, 0 at start
};

}  // namespace ardensk
