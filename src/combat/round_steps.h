// The two kinds of round that resolve_combat_round chooses between, for the
// battle [area][slot] after its modifiers are recomputed.
#pragma once

namespace ardensk {

/// Fire by the wind gauge with the naval loss table; the side owing fewer
/// losses wins (the defender on equal losses).
void resolve_naval_round(int area, int slot);

/// The naval round's decision on the losses each side owes and the fire
/// strengths it fired with: the side owing fewer wins (the defender on
/// equal losses) and the loser's unescorted transports are lost; outside a
/// naval movement phase a winner owing strictly fewer whose own fire was
/// not above its own losses makes the battle a tie instead.
void decide_naval_round(int area, int slot);

/// Bombardment and fire through the combat tables, then the breaks and the
/// other rules that decide a land battle.
void resolve_land_round(int area, int slot, const char* attack_chit, const char* defense_chit);

/// The land round's decision after both sides fired: breaks, the siege's
/// third round, outflank failures, artillery alone, the guard and the
/// cavalry loss rule. `kept` holds each side's morale before the enemy's
/// fire and the morale loss it suffered, both times 100 and truncated.
void decide_land_round(int area, int slot, const int kept_morale[2], const int kept_loss[2]);

}  // namespace ardensk
