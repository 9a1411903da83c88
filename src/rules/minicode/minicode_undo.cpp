/*
 * Pops a builds-phase undo record by copying its arguments out and then freeing its slot.
 */
#include "rules/minicode/minicode_undo.h"

#include "model/store/store.h"

namespace ardensk {

int mc_take_undo_record(int nation, std::array<int, 7>& out)
{
    out.fill(-1);
    if (!minicode.valid_index(nation)) return 0;
    MinicodeBuffer& buffer = minicode[nation];
    int last = -1;
    // Runs to the end to keep the last index in use.
    for (int i : buffer.used_indices()) last = i;
    if (last == -1) return 0;
    MINICODE& record = buffer[last];
    int result = 0;
    if (record.kind == kMinicodeFactorUndo) {
        for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = record.arg[i];
        result = 1;
    } else if (record.kind == kMinicodePlacementUndo) {
        out[0] = record.arg[0];
        // The arguments shift by two: arg[1] lands in out[3] and arg[4] in out[6], while out[1]
        // and out[2] stay -1.
        for (int i = 1; i <= 4; ++i) out[static_cast<std::size_t>(i) + 2] = record.arg[i];
        result = 2;
    } else {
        return 0;
    }
    record.slot = -1;
    return result;
}

}  // namespace ardensk
