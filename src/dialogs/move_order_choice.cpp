/*
 * Lets the nation that holds a phase's choice of order shift itself by one place, trading places
 * with whichever nation stands there.
 */
#include "dialogs/move_order_choice.h"

#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"

namespace ardensk {

int move_order_holder(int index)
{
    if (index < 0 || index >= kPhaseCount) return -1;
    const int holder = play_order_chooser(index);
    // A chooser that is not a nation in use becomes -1, so callers need only one test.
    return nation_info.used(holder) ? holder : -1;
}

int move_order_one_place(int index, int step)
{
    const int holder = move_order_holder(index);
    if (holder == -1 || (step != -1 && step != 1)) return 0;
    int target = play_order_position(holder, index) + step;
    if (target < 0) target = kLastPlayPlace;
    if (target > kLastPlayPlace) target = 0;
    const int other = nation_at_play_position(index, target);
    if (other == -1 || other == holder) return 0;
    return swap_play_order(holder, other, index) == 1 ? 1 : 0;
}

}  // namespace ardensk
