#include "dialogs/move_order_choice.h"

#include <string>

#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/window_seam.h"
#include "rules/phases/play_order.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

constexpr int kLastPlace = 6;
// Each answer moves one place: seven answers bring the holder back, so the
// questions end even when every answer is yes.
constexpr int kMostMoves = kLastPlace + 1;

int holder_of(int index)
{
    if (index < 0 || index >= kPhaseCount) return -1;
    const int holder = play_order_chooser(index);
    return nation_info.used(holder) ? holder : -1;
}

}  // namespace

int move_order_one_place_earlier(int index)
{
    const int holder = holder_of(index);
    if (holder == -1) return 0;
    int target = play_order_position(holder, index) - 1;
    if (target < 0) target = kLastPlace;
    const int other = nation_at_play_position(index, target);
    if (other == -1 || other == holder) return 0;
    return swap_play_order(holder, other, index) == 1 ? 1 : 0;
}

int choose_move_order(int index)
{
    const int holder = holder_of(index);
    if (holder == -1) return 0;
    int moved = 0;
    while (moved < kMostMoves) {
        const std::string question = bounded_text("%s Moves At Position %d In %s", nation_info[holder].name,
                                                  play_order_position(holder, index) + 1, phase_defs[index].name);
        if (ask_yes_no(holder, question, "Move One Place Earlier?") != ANSWER_YES) break;
        if (move_order_one_place_earlier(index) == 0) break;
        ++moved;
    }
    return moved;
}

}  // namespace ardensk
