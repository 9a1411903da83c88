#include "dialogs/transfer_questions.h"

#include <algorithm>
#include <string>

#include "dialogs/questions.h"
#include "model/areas/force_pools.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"

namespace ardensk {

int transfer_pool_factors_to_unit(int nation, int unit)
{
    if (!unit_info.used(unit) || !nation_info.used(nation)) return 0;
    const std::string question = std::string("Fill ") + get_unit_display_name(unit) + " From The Force Pool?";
    if (ask_yes_no(nation, question, "Proceed?") != ANSWER_YES) return 0;
    COUNTER& u = unit_info[unit];
    int moved = 0;
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
        auto& factor = u.factors[type];
        const int room = factor[COUNTER::factor_maximum] - factor[COUNTER::factor_current];
        const int taken = std::max(0, std::min(room, force_pool_count(nation, game_state.turn, type)));
        if (taken <= 0 || force_pool_take(nation, game_state.turn, type, taken) == 0) continue;
        factor[COUNTER::factor_current] = static_cast<std::int8_t>(factor[COUNTER::factor_current] + taken);
        moved += taken;
    }
    if (moved > 0) {
        mark_unit_changed(unit);
        mark_nation_changed(nation);
    }
    return moved > 0 ? 1 : 0;
}

}  // namespace ardensk
