// The move stack's entries as the map and the rules share them: the units
// that move together, the pace they keep and whether a stack is formed, and
// emptying it. Forming and moving a stack are rules of movement.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline auto& move_stack = game_context.move_stack.move_stack;
inline int& move_stack_left = game_context.move_stack.move_stack_left;
inline std::uint8_t& move_stack_formed = game_context.move_stack.move_stack_formed;

/// Empties the stack: every entry -1, not formed, no allowance (255).
void clear_move_stack();

}  // namespace ardensk
