// Wars that start without the messages and costs of a declaration in the
// diplomacy resolution: a declaration repeated from another player's
// machine or made in support of a free state, wars that exist from the
// start of a game or answer a call for help, and the test whether a nation
// may receive a declaration at all.
#pragma once

namespace ardensk {

/// Answer of set_war_between when the war began.
inline constexpr int kWarBegun = 1;
/// Answer of set_war_between when the target cannot be attacked.
inline constexpr int kWarRefused = 6;

/// Puts the declarer and the target at war both ways, with the free states
/// and dependants of each side joining in, and charges the declarer its
/// political points: 3 against a major, 1 against any other nation, and 2
/// more (1 against a minor) for breaking an alliance with the target. The
/// target records the declaration. Always 1; nothing happens for a nation
/// out of range or one declaring on itself.
int apply_dow(int declarer, int target);

/// Puts the nation and the target at war both ways, with their free states
/// and dependants at war with the other side and its free states and
/// dependants, and ends access and royal marriages between the two. No
/// political points, no messages. kWarBegun, or kWarRefused when the target
/// cannot receive a declaration, an enforced peace binds the nation to it,
/// or either is out of range or both are one nation.
int set_war_between(int nation, int target);

/// 1 when war may not be declared on the nation: a major out of the game,
/// or a minor or creatable state held as a free state or conquered by
/// anyone; 1 also for a nation out of range; else 0.
int cannot_receive_dow(int nation);

/// At the start of a new game: starts every war of the start-of-game table
/// between the first ten nations and announces each ("War Exists Between %s
/// And %s") in the headlines and the turn headlines, refused or not.
void apply_pending_wars();

}  // namespace ardensk
