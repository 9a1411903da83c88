// Whether the computer player may declare war on a nation, and its first
// step when the diplomacy of a turn is resolved: its declarations of war on
// minors that meanwhile became someone's free state or were conquered are
// withdrawn.
#pragma once

namespace ardensk {

/// For every computer-played nation and every minor (kind 0) it has a
/// declaration of war pending on (12 or 14) whose political status is
/// conquered (5) or free state (3): its relation toward the minor becomes
/// 0 (its side only, marked changed) with the developer-log line
/// "%s Withdrawing Illegal DOW On %s".
void ai_withdraw_illegal_dows();

/// Whether the nation may declare war on the target: 1 legal; -1 when the
/// map's declaration test refuses the pair, or the target is a minor whose
/// capital belongs to a creatable state; -2 when a corps of the nation
/// stands in a province the target controls; -3 when the target is a major
/// with a corps in a province the nation controls. Only -1 stops the
/// computer's declarations.
int ai_dow_legality(int nation, int target);

/// The relation a computer declaration of war leaves toward its target,
/// from the relation it had: 14 (pending against an ally, whose alliance
/// breaks when the war begins) for an ally, 12 (pending) for any other.
int ai_dow_pending_code(int relation);

}  // namespace ardensk
