// The leaders of a battle's sides, and whether a battle needs the
// defender at all: the commanding leader, a leader drawn at random, and
// the test that lets the attacker fight a battle alone.
#pragma once

namespace ardensk {

/// The side's commanding leader, -1 when none. The candidates are the
/// side's listed leaders and the leaders attached to its listed units. A
/// candidate that the battle window shows in the side's leader control
/// ("Aleader" or "Dleader") commands; otherwise the most senior candidate
/// (seniority 1 = "A" first), then the higher strategic plus tactical
/// rating, then, on equal sums, the later one with a command capacity.
int get_battle_side_leader(int area, int slot, int side);

/// One of the side's listed leaders (the first 30 in unit order) drawn at
/// random; -1 when none.
int pick_random_side_leader(int area, int slot, int side);

/// 1 when the defender has no decision to make in the battle, so that the
/// attacker may fight it alone; else -1.
int battle_needs_no_defender_input(int area, int slot);

}  // namespace ardensk
