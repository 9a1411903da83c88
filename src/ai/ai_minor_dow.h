// The computer's declarations of war on minors in its diplomacy phase: the
// money it keeps back, its political and military mood as a base modifier,
// the minors it leaves alone, whether its corps reach a minor by land or by
// one sea crossing a phase, and the roll of two dice that decides.
#pragma once

namespace ardensk {

/// The roll (two dice plus modifiers) a declaration on a minor needs.
inline constexpr int kMinorDowNeed = 8;

/// The money a computer major keeps back before it declares war: its supply
/// cost (halved in winter; at least its corps on land in the minor routine,
/// in the major routine only in winter) times the month's factor (March,
/// June, September 1; May, August, December 2; February, April, July,
/// November 3; October 4; January 5).
int ai_dow_money_reserve(int nation, bool minor_routine);

/// The nation's declarations of war on minors this phase, each logged with
/// its reasons: its relation toward the minor becomes 12 (14 toward an
/// ally). The number made; 0 when it is broke, bankrupt, its capital is
/// compromised or its mood too low.
int ai_minor_dow(int nation);

}  // namespace ardensk
