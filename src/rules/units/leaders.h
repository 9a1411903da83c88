// Leaders and the units they command. A corps or fleet names its leader in
// COUNTER.leader_link (-1 none); the leader holds -128 while it commands
// and -1 while free, so the unit a leader commands is found by a scan.
#pragma once

namespace ardensk {

/// The first unit whose leader link names the leader; -1 none.
int find_unit_commanded_by(int leader);

/// Breaks every link to the leader: each unit naming it and the leader get
/// -1, and each such unit is marked changed.
void detach_leader(int leader);

/// Puts the leader in command of the unit: 1, or 0 when it may not (the
/// leader still marked commanding, another area, another box for a corps,
/// not a leader, the unit itself, or without the land flag for a corps or
/// the naval flag for a fleet). The leader and the unit's former leader are
/// detached first in every case.
int attach_leader(int unit, int leader);

/// The order of attaching a leader picked on the map's panels:
/// attach_leader, and when it is done both units marked changed for the
/// other players. 1 done, 0 refused.
int attach_leader_order(int unit, int leader);

/// The first leader of the current nation (for two units of nation 35 held
/// as a free state by the current nation, of nation 35) standing at the
/// unit's place that may command a corps or fleet of its kind; -1 none.
int find_leader_for_unit(int unit);

/// The first placed, free leader of the nation, detached and returned; -1.
int find_unassigned_leader(int nation);

/// Brings the leader to the place of the unit it commands, still in
/// command: that unit, or -1 when it commands none, or 0 when the move
/// failed.
int rejoin_leader(int leader);

/// Frees each placed leader of the nation that is marked commanding while
/// no unit names it, or while the unit naming it is off the map.
void fix_leader_links(int nation);

/// Pooled leaders, and exiled leaders of nations in political-status zone
/// 0, become unplaced and are marked changed.
void return_leaders_from_exile();

/// 1 when among the first ten units of the unit's box (itself left out) at
/// most two are of its nation, one of them an admiral, and the area has no
/// port; else 0.
int has_admiral_at_location(int unit);

/// The last leader in the area of a nation at war with the given one that
/// no unit of such a nation other than a leader protects in its box (by
/// movement or land factors); -1 none.
int find_unprotected_enemy_leader(int nation, int area);

}  // namespace ardensk
