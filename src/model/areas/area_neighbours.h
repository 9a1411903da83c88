// Questions about an area and the areas around it: its sea neighbours in
// winter, friendly cities and capitals, guard seas between enemies, the
// province an area lies in. A neighbour entry of -1 is skipped; an area,
// nation or province number outside its table finds nothing.
#pragma once

namespace ardensk {

/// First area whose set-up limit (above 0) the nation's land factors there
/// exceed; -1.
int find_area_over_setup_limit(int nation);

/// The first border type (not -1) between the area and an area the reach
/// table marks (entry not -1), in area order; -1.
int marked_area_border_type(int area);

/// The area when it has a city that the nation controls, or that a nation
/// controls which the nation holds as free state, dependant or conquered;
/// -1.
int area_if_friendly_city(int nation, int area);

/// With every sea neighbour in weather zone 1 and winter (December to
/// February): the last of them. -2 when a zone-1 sea is met in another
/// month; -1 when a sea neighbour of another zone is met or there is none.
int winter_sea_neighbour(int area);

/// First neighbour that is a sea (is_sea 1) or land (0); a sea of weather
/// zone 1 is passed over in winter.
int find_neighbour_of_kind(int area, int is_sea);

/// 1 when a neighbour is a sea area, else 0.
int area_has_sea_neighbour(int area);

/// 1 when every border of the area is a strait, coastal or none; else -1
/// (also for an area outside the table).
int area_all_borders_special(int area);

/// -1 when a sea area (other than the two) bordering both holds an enemy
/// of the nation; else 1.
int no_enemy_in_shared_sea(int area1, int area2, int nation);

/// For an area of the nation (or a nation it controls): across a strait to
/// a neighbour of a nation it is at war with, the first sea bordering both
/// where the nation has a fleet; -1.
int find_guard_sea_area(int nation, int area);

/// 1 when a fleet of the nation (or a nation it controls) stands there,
/// else -1.
int nation_has_fleet_in_area(int nation, int area);

/// 1 when the area is the capital of some nation, else 0.
int is_capital_area(int area);

/// A random area in use in the province (with avoid_enemy: one without
/// enemy corps of the nation), drawn at most 10,000 times; -1.
int random_area_in_province(int nation, int province, int avoid_enemy);

/// First province (0..149) of exactly that name; -1 (also for null).
int find_province_by_name(const char* text);

/// "Clear", "Mountains", "Marsh", "Desert" or "Forest"; "" for other
/// terrain and for an area outside the table.
const char* terrain_name(int area);

/// Marks battle_pending (and the area changed) wherever a corps of the
/// nation (or of a creatable state it lent to or controls the lender of)
/// faces an enemy box or stands with enemy corps. Area 0 is never marked.
void mark_contested_areas(int nation);

}  // namespace ardensk
