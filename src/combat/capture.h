// Captures around a battle: the beaten side's units and leaders taken by the
// captor, the leaders of a beaten side offered to its leaderless units, and
// the units left without factors taken off the map.
#pragma once

namespace ardensk {

/// The headline of a unit or leader taken by the captor.
void add_captured_headline(const char* name, int captor);

/// The headline of a unit lost for want of factors.
void add_lost_unit_headline(int unit);

/// The beaten side of the battle: 0 or 1, or -1 on a tie. The attacker is
/// beaten when it retreated, the defender when it evaded.
int battle_loser_side(int area, int slot);

/// The nation that takes what a beaten side leaves: the winner, or the
/// defender on a tie.
int battle_captor(int area, int slot);

/// The side's remaining units are captured by the captor (those without
/// factors are lost), then its leaders are captured.
void capture_after_battle(int area, int slot, int side);

/// Every listed leader of the side is captured: by the winner when a major
/// power fights on the other side (or the minor there is a free state),
/// otherwise by that minor.
void capture_side_leaders(int area, int slot, int side);

/// The beaten side's leaders without a fighting unit are offered to its
/// leaderless units; a leader no unit takes is captured, or out for one
/// month when it belongs to the captor's own nation.
void reassign_loser_leaders(int area, int slot);

/// The loser's depots in the box of its first unit lose their factors and go
/// to the pool (not after a garrison attack the defender won).
void destroy_loser_depots(int area, int slot);

/// Every placed unit of both main lists left without factors leaves the
/// map: a leader attached to it goes off the map, a garrison is deleted,
/// any other unit goes to the pool.
void combat_remove_dead_units_from_battle(int area, int slot);

/// The other side takes every listed unit of the side that carries
/// transports: their cargo is captured, the side's transports go once into
/// the building pool of `port` (when there is none or it is full, the side's
/// starting transport tally becomes its current one), and the units go to
/// the force pool.
void surrender_side_transports(int area, int slot, int side, int port);

/// A captured city gets a garrison from the side: the first listed unit of
/// the side's nation, not loaned, holding more than `threshold` infantry and
/// militia, gives one factor it can spare to a new garrison of the city, and
/// the side's nation holds the city. The garrison; 0 when no unit can spare
/// a factor; -1 when no garrison could be made.
int garrison_captured_city(int area, int slot, int side, int threshold);

/// Attaches the leader to the side's first listed unit that may take it (a
/// unit with factors and no other leader, not a leader, garrison or depot),
/// moving the leader there first: that unit, or -1.
int attach_leader_to_side_unit(int area, int slot, int side, int leader);

}  // namespace ardensk
