// Resolving peace: a suing nation's requests decided enemy by enemy, the
// winners' conditions imposed, peace made; and the small questions the map
// window asks around a peace suit.
#pragma once

namespace ardensk {

/// Resolves the loser's peace requests toward the major powers 0..6 it is
/// at war with: rejected, informal peace, or a conditional or unconditional
/// surrender whose winners then impose their terms in turns (the winner
/// with more political points first) and make peace. Nothing for a loser
/// outside 0..9 or not in use.
void resolve_peace_for_nation(int loser);

/// Ends the war between a and b by informal peace: prisoners released,
/// relation 0, cities given back, a's idle guerrillas off the map and
/// temporary access both ways. Nothing for a nation out of range.
void make_peace(int a, int b);

/// For each nation the loser sued, every nation allied to it and at war
/// with the loser decides by its separate-peace setting: a denial (unless
/// the surrender was unconditional) breaks its alliance with the winner.
void resolve_separate_peace(int loser);

/// Chain step: every peace request of every nation is cleared; each nation
/// changed is marked.
void clear_all_peace_requests();

/// Over the nations marked 1 in nation_marks: asks the nation's player for
/// each whether he would accept an unconditional surrender it offers; yes
/// turns the mark into 3. Returns the number of marked nations whose mode
/// toward the nation is 0 or 1, less one for each no; 0 for a nation out
/// of range.
int ask_accept_unconditional(int nation);

/// The highest-numbered nation marked 1 in nation_marks that the nation is
/// at war with and that has no unit in the nation's own provinces; -1 none.
int find_enemy_to_offer_peace(int nation);

/// The first major power above `after` (up to 9) that the nation is at war
/// with and for which it has ticked no condition; -1 when none.
int find_enemy_without_conditions(int nation, int after);

}  // namespace ardensk
