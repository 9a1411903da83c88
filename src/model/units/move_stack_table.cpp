/*
 * Resets the shared move stack in place, so references to its fields stay valid.
 */
#include "model/units/move_stack_table.h"

namespace ardensk {

void clear_move_stack()
{
    game_context.move_stack = MoveStackState{};
}

}  // namespace ardensk
