#include "rules/movement/move_paths.h"

#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kPathEntries = static_cast<int>(sizeof(COUNTER::move_path) / sizeof(COUNTER::move_path[0]));

}  // namespace

void clear_move_path(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    for (int i = 0; i < kPathEntries; ++i) {
        u.move_path[i] = -1;
        u.move_slots[i] = -1;
    }
    u.move_path[0] = u.area;
    u.move_slots[0] = u.slot;
}

}  // namespace ardensk
