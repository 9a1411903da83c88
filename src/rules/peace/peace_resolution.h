// Resolving peace: a suing nation's requests decided enemy by enemy, the
// winners' conditions imposed, peace made; and the small questions the map
// window asks around a peace suit.
#pragma once

namespace ardensk {

/// Resolves the loser's peace requests toward the major powers.
/// Least form: nothing.
void resolve_peace_for_nation(int loser);

/// Ends the war between a and b by informal peace. Least form: nothing.
void make_peace(int a, int b);

/// Enforces the winners' allies' refusals of a separate peace.
/// Least form: nothing.
void resolve_separate_peace(int loser);

/// Chain step: every peace request of every nation is cleared.
/// Least form: nothing.
void clear_all_peace_requests();

/// Whether the suing nation accepts an unconditional surrender.
/// Least form: 0.
int ask_accept_unconditional(int nation);

/// The enemy that forces a general suit, or -1. Least form: -1.
int find_enemy_to_offer_peace(int nation);

/// The first major power k (after < k <= 9) that the nation is at war
/// with and for which it has ticked no peace condition; -1 when there is
/// none or the nation is no nation number. Start with after = -1.
int find_enemy_without_conditions(int nation, int after);

}  // namespace ardensk
