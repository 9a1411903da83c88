// Alliance requests and calls to war in the diplomacy chain: allies called
// when war is declared, alliance requests judged, majors declaring war on
// the aggressors of their free states, and minor allies summoned.
#pragma once

namespace ardensk {

/// Chain step: alliance requests (code 15). Least form: nothing.
void resolve_alliance_requests();

/// 1 when the computer-played target accepts the request, else 0.
/// Least form: 0.
int roll_alliance_acceptance(int requester, int target, int extra_modifier);

/// Chain step: nations declared war on call their allies. Least form: nothing.
void resolve_ally_calls();

/// Chain step: majors declare war on the aggressors of their free states.
/// Least form: nothing.
void resolve_minor_support_wars();

/// -1 when at least one aggressor qualified, 67 when none did or the minor is
/// not the major's free state. Least form: 67.
int declare_war_in_support(int major, int minor);

/// Chain step: majors declared war on call their allied minors.
/// Least form: nothing.
void summon_minor_allies_to_war();

/// 1 when some nation is allied with both a and b, else 0.
int share_an_ally(int a, int b);

}  // namespace ardensk
