// Alliance requests and calls to war in the diplomacy chain: allies called
// when war is declared, alliance requests judged, majors declaring war on
// the aggressors of their free states, and minor allies summoned.
#pragma once

namespace ardensk {

/// Answer of declare_war_in_support when no aggressor qualified.
inline constexpr int kNoSupportWar = 67;

/// Chain step: every alliance request (code 15) is judged, the requester in
/// index order: a computer-played nation asked rolls the nuisance die, then
/// allies only with a nation that asked it too (at once when both are
/// computer-played, else by roll_alliance_acceptance); a human-played one
/// answers by its standing alliance reaction. A refused, penalised or
/// banned request keeps its code 15.
void resolve_alliance_requests();

/// The computer-played target's answer to the requester: 1d10 plus the
/// alliance modifier plus the requester's status modifier (with `extra`)
/// against 1d20, both rolls told in headlines. 1 accepted, else 0.
int roll_alliance_acceptance(int requester, int target, int extra_modifier);

/// Chain step: nations declared war on call the allies their players chose
/// against each aggressor, then the aggressors called against call theirs;
/// an ally that refuses breaks the alliance.
void resolve_ally_calls();

/// Chain step: majors declare war on the aggressors of their free states
/// where their players chose to support the minor.
void resolve_minor_support_wars();

/// The major declares war on every nation that declared war on its free
/// state this turn and is neither at war with it nor bound to it by an
/// enforced peace, for 2 political points more in all. -1 when at least one
/// aggressor qualified; kNoSupportWar when none did or the minor is not the
/// major's free state.
int declare_war_in_support(int major, int minor);

/// Chain step: each major declared war on by a major calls its allied
/// minors, which become its free states and join its wars.
void summon_minor_allies_to_war();

/// 1 when some nation is allied with both a and b, else 0.
int share_an_ally(int a, int b);

}  // namespace ardensk
