// The computer player's first step when the diplomacy of a turn is
// resolved: its declarations of war on minors that meanwhile became
// someone's free state or were conquered are withdrawn.
#pragma once

namespace ardensk {

/// For every computer-played nation and every minor (kind 0) it has a
/// declaration of war pending on (12 or 14) whose political status is
/// conquered (5) or free state (3): its relation toward the minor becomes
/// 0 (its side only, marked changed) with the developer-log line
/// "%s Withdrawing Illegal DOW On %s".
void ai_withdraw_illegal_dows();

}  // namespace ardensk
