// The computer player pulls its worn-out corps back: a corps down to a
// fifth of its strength that stands threatened is ordered toward its
// capital or a depot, one retreat step or two at a time.
#pragma once

namespace ardensk {

/// The land-order goal of a retreating corps.
inline constexpr int kAiGoalRetreat = 3;

/// Orders every combat-ineffective corps of the nation (and of the minors
/// it controls) back: a regular corps on the map, not on a hostile minor's
/// soil, facing odds of 2 or more, whose current land factors are at most
/// a fifth of its guard, infantry, cavalry and artillery maxima, and not
/// standing in its nation's capital. It heads for its capital when it
/// stands at home or beside it, else (or when nothing threatens it) for
/// the nearest depot; the order names the area two retreat steps on
/// (ai_find_retreat_area), or the anchor itself. Logged; the number of
/// corps ordered.
int ai_retreat_ineffective_corps(int nation);

}  // namespace ardensk
