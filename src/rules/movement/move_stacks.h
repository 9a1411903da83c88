// Move stacks: the units that move together on the map, with the small
// operations of a planned move around them (the unit's planned steps
// against the path buffer, the stack's owner, the reach highlight of the
// moving unit, clearing them as a move ends) and the confirmation of a
// free state.
#pragma once

namespace ardensk {

/// Forms the stack from box `box` (0..19) of the area: the corps and fleets
/// there that move with the side of `lead` (the unit the stack forms
/// around: not depots, garrisons or leaders; the nation's own or its free
/// states', and the lead's own minor), outside a land movement phase with
/// `fighting_ships_only` only fleets with warships and no transports. The
/// number of units taken; 0 when `lead` is no unit in use (the stack then
/// left as it was), and an empty stack for an area or box outside the tables.
int build_move_stack(int nation, int area, int box, int fighting_ships_only, int lead);

/// Puts the unit into the first free entry (a unit may stand in two
/// entries): that entry, or -1 for a leader, a unit outside the table or a
/// full stack. Refreshes the allowance and forms the stack.
int add_to_move_stack(int unit);

/// The smallest movement points left among the members that are neither
/// depots nor garrisons (255 when none); `slowest` gets the first member
/// with them and stays as it is when none. With `reset` set each such
/// member first gets its full movement back and is marked changed.
int stack_movement_left(int& slowest, int reset);

/// Every member's planned path and boxes := the unit's (all 36 entries).
void copy_path_to_stack(int unit);

/// The nation that owns the stack, read from its last member: its nation,
/// or the controlling power of a minor that stands as a valid free state.
/// `lender` gets that member's lender, `nation` the owning nation; -1 for
/// the result and both outputs when the stack is empty.
int move_stack_owner(int& lender, int& nation);

/// The last area among the first ten entries of the path buffer; -1 when
/// all ten are free.
int path_last_area();

/// The last step 0..35 of the unit's planned path that holds the area it
/// stands in; -1 when none or for a unit outside the table.
int path_step_of_area(int unit);

/// Drops repeated areas from the unit's planned path (5, 5, 7 becomes 5, 7):
/// the number of entry moves made. A path that is empty or does not end
/// where the unit stands is emptied instead (result 0). The boxes of the
/// path are left as they are.
int compact_unit_path(int unit);

/// Clears what a move shows on the map: no stack, no reach shown, an empty
/// status line.
void clear_move_display();

/// Shows where the unit can move (the reach table the map outlines). A
/// corps that shares its area with enemy corps marks a battle pending
/// there. Nothing for a unit outside the table.
void show_unit_reach(int unit);

/// When the nation holds the minor as a free state, the minor holds the
/// nation so too, and the nation's provinces that the minor controls come
/// back under the nation's control.
void confirm_free_state(int nation, int minor);

}  // namespace ardensk
