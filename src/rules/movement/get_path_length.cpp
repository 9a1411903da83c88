#include "rules/movement/get_path_length.h"

#include "model/store/store.h"

namespace ardensk {

// Least form until the move-path rules take it over under the same name.
int get_path_length(int unit)
{
    if (!unit_info.valid_index(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    int length = 0;
    while (length < kMovePathEntries && u.move_path[length] != -1) ++length;
    return length;
}

}  // namespace ardensk
