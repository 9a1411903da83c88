// The move stack: the units that move together on the map, following the
// planned path of the leading unit at the pace of the slowest. One work
// area, overwritten by each use and never saved.
#pragma once

#include <cstdint>

namespace ardensk {

inline constexpr int kMoveStackEntries = 30;      ///< units a move stack holds
inline constexpr int kMoveStackNoAllowance = 255; ///< allowance of a stack without a member that moves

struct MoveStackState {
    int move_stack[kMoveStackEntries];             ///< unit numbers 0..549 filled from the front; -1 = free entry
    int move_stack_left = kMoveStackNoAllowance;   ///< smallest movement points left among the members that are neither depots nor garrisons; 255 none
    std::uint8_t move_stack_formed = 0;            ///< 1 while a stack is formed

    MoveStackState()
    {
        for (int& entry : move_stack) entry = -1;
    }
};

}  // namespace ardensk
