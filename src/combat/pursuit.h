// Pursuit: after a battle is decided the winner's cavalry may pursue the
// beaten side. The class follows from the beaten side's morale loss of the
// day ("pursuitclass"), the loss from the class and the pursuer's die
// ("pursuit"). Side 0 is the attacker, side 1 the defender.
#pragma once

namespace ardensk {

/// What a pursuit came to: the class, the die and its modifier, the loss
/// percentage, and the losses owed in cavalry, infantry and militia
/// (one cavalry factor, three infantry, guard or artillery, six militia).
struct PursuitOutcome {
    int pursuit_class = 0;  ///< class after terrain, 0 when not effective
    int die = 0;            ///< the pursuer's pursuit die
    int modifier = 0;       ///< 1 with a cavalry leader on the pursuer's side
    int percentage = 0;     ///< loss percentage of the pursuing cavalry
    int infantry_loss = 0;  ///< the loss paid in infantry, guard or artillery (three each)
    int militia_loss = 0;   ///< the loss paid in militia (six each)
    int cavalry_loss = 0;   ///< the loss in pursuit units, one cavalry factor each
};

/// Results of resolve_pursuit.
enum PURSUIT_RESULT : int {
    PURSUIT_FAILED = -1,         ///< a table or lookup failed, or a garrison attack
    PURSUIT_NOT_EFFECTIVE = 0,   ///< the class came to less than 1
    PURSUIT_LOSSES_OWED = 1,     ///< the beaten side owes the loss
    PURSUIT_ELIMINATED = 2,      ///< the loss is at least all the beaten side has
};

/// Entries per side of COMBAT_BLOCK.pursuit_result: class, die, modifier, percentage.
inline constexpr int kPursuitResultEntries = 4;

/// The class the side would pursue with (0 or more); -1 when the table
/// "pursuitclass" is missing or its cell cannot be read.
int get_pursuit_class(int area, int slot, int side);

/// Resolves the side's pursuit of the other side: PURSUIT_RESULT, with the
/// outcome filled as far as the pursuit got; the beaten side's losses owed
/// and the pursuer's COMBAT_BLOCK.pursuit_result are set.
int resolve_pursuit(int area, int slot, int pursuer, PursuitOutcome& out);

/// 1 when the side may pursue, else 0.
int pursuit_allowed(int area, int slot, int side);

/// The first unit of the side's main group that is a cavalry leader; -1.
int side_cavalry_leader(int area, int slot, int side);

/// The pursuit units a side needs to lose to be wiped out: its guard and
/// infantry by threes and its militia by sixes (each rounded up), plus its
/// cavalry, over both groups.
int pursuit_elimination_need(int area, int slot, int side);

}  // namespace ardensk
