// What the next communication file carries beside the changed records.
#pragma once

namespace ardensk {

struct CommState {
    int comm_admin_override = 0;  ///< administrator override marker of the next file; 0 none
};

}  // namespace ardensk
