// What the carriers carry: the cargo lists of fleets, loading a unit
// aboard, the load of a unit and the capacity of a fleet, as the placement
// rules, the hostility tests of units and loans and the movement rules ask
// them. A carried unit stands at area -2 with its carrier as its box.
#pragma once

namespace ardensk {

/// The index 0..9 of the unit in the carrier's cargo; -1 when it is not
/// there, and for a unit or carrier outside the table.
int unit_carries(int unit, int carrier);

/// 1 when some cargo entry of the carrier is a unit other than a depot,
/// else 0 (also for a carrier outside the table).
int carries_units(int carrier);

/// The first cargo unit of the carrier that is not a depot; -1 none.
int get_first_passenger(int carrier);

/// The unit's cargo index in the first fleet (in unit order) whose cargo
/// lists it; -1 none.
int unit_aboard_fleet(int unit);

/// Puts the unit aboard the carrier: its area -2, its carrier and box the
/// carrier, listed in the first empty cargo entry (or where the cargo lists
/// it already). That entry's index; -1 when all ten entries are taken, or
/// for a unit or carrier outside the table, the unit itself or a free
/// carrier slot; the unit is then left as it was. Both are marked changed.
int load_unit(int carrier, int unit);

/// What the unit weighs aboard: guard + infantry + militia + 2 x cavalry +
/// 2 x artillery, of its current factors; 0 outside the table.
int cargo_load(int unit);

/// The fleet's capacity (2 x transports + heavy ships + light ships / 2, of
/// its current factors) when it covers the load of its cargo plus the
/// extra unit (-1 none); -1 otherwise. A fleet of light ships alone takes
/// no extra unit with cavalry.
int fleet_carry_capacity(int fleet, int extra);

/// The unit when its only current factors are transports (more than 0),
/// else -1 (also for -1).
int is_transport_only(int unit);

/// A nation at war with `enemy` (the enemy's relation toward it is 6) whose
/// units ride on the carriers in the area of `nation`'s side (the nation,
/// or its controlling power for a minor; carriers held or lent by it) that
/// carry units other than depots, in unit and cargo order: a cargo unit's
/// nation, else its lender. -1 when none, and always when the nation is
/// itself at war with the enemy.
int find_enemy_cargo_nation(int nation, int enemy, int area);

}  // namespace ardensk
