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

/// The part of a computer major's mood for war that its wars with majors
/// give, by its level: Hard 1 - 3 x enemies, Med -3 x enemies, Easy
/// -3 x enemies - 1; 0 for a seat of any other kind.
int ai_dow_seat_war_modifier(int nation, int enemies);

/// The nation's declarations of war on minors this phase, each logged with
/// its reasons: its relation toward the minor becomes 12 (14 toward an
/// ally). The number made; 0 when it is broke, bankrupt, its capital is
/// compromised or its mood too low. NATION.amphib_embark_area holds the
/// fleet's area of the one invasion by sea it chose (-1 none).
int ai_minor_dow(int nation);

}  // namespace ardensk
