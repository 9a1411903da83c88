// Finders over the units of one area: the first (or last) unit, nation or
// box that the movement, supply, combat and computer-player rules look for.
// Each is a scan of the unit records in unit order; -1 when nothing
// qualifies (a nation or area outside its table finds nothing).
#pragma once

namespace ardensk {

/// First regular corps of the nation (or a nation it controls) with its
/// full movement points.
int find_ready_corps_in_area(int nation, int area);

/// First regular corps or fleet with its full movement points, of the
/// nation or of a minor standing as its free state.
int find_unmoved_land_unit(int nation, int area);

/// The last transport-only fleet of the nation; -1 as soon as one of its
/// fleets there carries warships.
int find_unescorted_transport_fleet(int nation, int area);

/// With no heavy ships among the nation's enemies there, the last enemy
/// unit from the first one carrying transports on; else -1.
int find_unescorted_enemy_transport(int nation, int area);

/// The last unit of the nation from the first one carrying transports on;
/// never unit 0.
int find_nation_transport_in_area(int nation, int area);

/// First unit of the nation (or a nation it controls) whose maximum of the
/// factor type (0..7) is above 0; heavy ships answer for transports too.
int find_unit_with_factor_type(int nation, int area, int factor_type);

/// First leader of the nation.
int find_leader_of_nation_in_area(int area, int nation);

/// The most senior leader (lowest seniority, below 10) of the nation, and
/// of its allies when allies_too is not 0; the first on ties.
int find_senior_leader_in_area(int nation, int area, int allies_too);

/// The nation of the first field corps, or garrison of an unbesieged city,
/// that the nation is at war with (by its nation, lender or controller).
int find_enemy_land_nation_in_area(int nation, int area);

/// The nation of the first unit of a third nation at war with the area's
/// nation but not with this nation.
int find_enemy_of_area_nation(int nation, int area);

/// The nation of the first unit (not a leader or depot) in a city box that
/// is the city holder's, of a nation it controls, or one it is at war with.
int find_hostile_city_unit_nation(int area);

/// The nation of the first unit in the box that the nation is at war with.
int find_enemy_nation_in_box(int nation, int area, int box);

/// In a port area, the nation of the first fleet in the port box that is
/// the nation's, a nation's it controls, or lent by either.
int find_nation_fleet_in_port(int nation, int area);

/// The box of the first unit the nation may command there (only fleets
/// during a naval move).
int nation_units_common_box(int nation, int area);

/// The side the corps of `other` fight for against the nation: `other`
/// itself, or its controlling power when that is the one at war; -1 when
/// no corps of `other` at war with the nation (or its major) stands there.
int enemy_side_of_nation_in_area(int nation, int other, int area);

/// The first area of the province where an enemy of the nation stands in a
/// field or city box (hostile_in_box).
int find_province_area_with_enemy(int nation, int province);

}  // namespace ardensk
