// Control of the minors declared war on in a turn's diplomacy: the patron
// keeps its minor as a free state, or the willing majors roll for it, or,
// when none takes it, the strongest major at war with it conquers it.
#pragma once

namespace ardensk {

/// Answer of resolve_minor_control_roll for a minor that is already a free state.
inline constexpr int kMinorIsFreeState = -2;

/// Who gains control of the minor: its patron (influence or alliance) when
/// neither it nor a major allied to it is at war with or declaring on the
/// minor, else the best roll of the willing majors (d6 plus minor
/// diplomacy, status and at-war modifiers), else the patron. The winner
/// gains the declaration cost in political points and holds the minor as a
/// free state. The winner; -1 when no major does; kMinorIsFreeState when
/// the minor is a free state; -1 for a nation outside the table. The
/// first argument is not read.
int resolve_minor_control_roll(int unused, int minor);

/// Settles the minor after the control roll: a major `controller` has it
/// set up (a computer seat places its forces), announced as its free state
/// and joining its wars, with "%s Gains %d PP" when `announce_points` is
/// set (the caller adds the points): 1. With -1 nobody took it and it goes
/// to conquer_uncontrolled_minor: 2. Any other value (kMinorIsFreeState, a
/// nation that is not a major) leaves the minor as it is: 0.
int set_minor_status(int minor, int controller, bool announce_points);

/// The minor is conquered by `conqueror`, or with -1 by the major at war
/// with it that has the most political points plus money (ties rolled off
/// with d6): the conqueror gains a political point, takes the minor's lands
/// and the minors it held conquered, and the minor is at peace with it.
/// Nothing happens when no major is at war with the minor, or for nations
/// outside the table.
void conquer_uncontrolled_minor(int conqueror, int minor);

/// True when some major is at war with the minor (the minor's relation
/// toward it is 6), so that conquer_uncontrolled_minor has a candidate.
bool minor_has_enemy_major(int minor);

}  // namespace ardensk
