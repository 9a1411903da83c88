// Questions about the units of one side of a battle: what troop types it
// holds, which of its units the rules single out, and whether it faces a
// hostile garrison. Each scans the side's main list in unit order; a side
// with nothing listed (or an index outside) gives the "none" value.
#pragma once

namespace ardensk {

/// -1 as soon as a listed unit of the side that the map did not put into
/// the battle (battle state not 2) belongs to a major power; otherwise the
/// nation of the last such unit (a minor fighting alone); -1 when none.
int get_side_minor_nation(int area, int slot, int side);

/// The box of the lowest-numbered listed unit of the side, -1 when none.
int get_side_first_unit_location(int area, int slot, int side);
/// The same query under its second name.
int get_side_first_unit_box(int area, int slot, int side);

/// 1 when the unit fights in the side's group: it stands in the side's main
/// list of the record, and the battle window's layout shows it in the
/// side's main list ("Aunits", "Dunits") or, while the side's outflank is
/// made, in its outflank list ("AOunits", "DOunits"); -1 otherwise. With
/// no battle window layout the record decides: a unit of the record's
/// outflank group counts only while the outflank is made.
int is_unit_in_battle_side(int area, int slot, int side, int unit);

/// The first listed unit with at least one current cavalry factor, else -1.
int find_side_unit_with_cavalry(int area, int slot, int side);

/// 1 when no listed unit but depots has a maximum of guard, infantry,
/// militia or artillery and at least one has a maximum of cavalry; else 0.
int side_has_only_cavalry(int area, int slot, int side);

/// 1 when the side has current artillery and no current guard, infantry,
/// militia or cavalry; else 0.
int side_has_only_artillery(int area, int slot, int side);

/// 1 when no listed unit of the side has current heavy ships, else 0.
int side_has_no_heavy_ships(int area, int slot, int side);

/// -1 as soon as a listed fleet has current heavy or light ships; otherwise
/// the last listed fleet with current transports, -1 when none.
int find_side_transport_fleet(int area, int slot, int side);

/// From the heavy ships of the two main groups' tallies (a attacker, d
/// defender): 0 when a > d + d/2, 1 when d > a + a/2, else -1.
int heavy_ship_superior_side(int area, int slot);

/// When every listed unit of the side is a depot holding current infantry
/// or militia, the last of them; otherwise (or with none listed) -1.
int find_depot_only_side(int area, int slot, int side);

/// Among the side's listed corps and depots holding infantry or militia,
/// the one with the highest tactical rating (the first on ties); a depot's
/// ratings are set to 0 first. -1 when none.
int find_best_tactical_unit(int area, int slot, int side);

/// 1 when a garrison in the area is of a nation at war with the attacker,
/// of a minor whose controlling power is, or lent (nations 76 and 77
/// excepted) by a nation that is; else 0.
int area_has_enemy_garrison(int area, int slot);

/// 1 when the attacking side is made of guerrilla units: it lists at least
/// one unit other than leaders and every such unit is a guerrilla; else 0.
int battle_attacker_has_special3(int area, int slot);

}  // namespace ardensk
