// The peace conditions that walk one of the winner's prepared lists: corps
// and fleets removed to the force pool, a leader sent into exile, provinces
// ceded. Each walks the ticked entries from the first and reports an entry
// that cannot be met instead of stopping.
#pragma once

namespace ardensk {

/// Removes up to `number` of the listed units of `kind` (UNIT_KIND_CORPS or
/// UNIT_KIND_FLEET) to the force pool with their leaders; reports each.
void remove_listed_units(int winner, int loser, int kind, int number);

/// Sends the first ticked leader of the list that is not already gone into
/// exile.
void exile_listed_leader(int winner, int loser);

/// Cedes up to `number` listed provinces (1 or 3) to the winner.
void cede_listed_provinces(int winner, int loser, int number);

}  // namespace ardensk
