// The changes of a city's holder beyond the plain working out: a siege
// rechecked or ended, the city's fall, the recheck of every city at a phase's end, the holders of a minor's
// land at a new game, and the first warring pair in an area.
#pragma once

namespace ardensk {

/// The first nation among the area's garrisons and city corps (the
/// besieger's side left out) that another of them is at war with; -1.
int find_warring_nation_in_area(int area);

/// Ends the siege when nobody faces the city's holder (the holder stays),
/// keeps it while the besieger is faced, else hands the city to the
/// besieger. Without a siege: the stored holder, or with none the area's
/// control. The result is stored as the city controller.
int recheck_city_control(int area);

/// For a besieged area, gives the city to a garrison standing in the
/// besiegers' box, or rechecks the siege when no garrison is left.
void refresh_city_controller(int area);

/// Hands the besieged city to its besieger, the besiegers stepping out into
/// the field and the siege and battle flags cleared; the besieger, -1 when
/// none. message_buffer: "City Of %s Has Fallen To %s".
int resolve_city_fall(int area);

/// Rechecks the holder and siege flag of every city; the first unbesieged
/// city area whose city box holds more than 5 x its size in land factors,
/// -1 when none.
int recheck_cities_find_overfull();

/// The same from the area on: the cities before it are neither rechecked
/// nor returned.
int recheck_cities_find_overfull_from(int first_area);

/// At the start of a game, sets both holders of a minor's area from its
/// political status; nothing for a major's area.
void set_minor_area_control(int area);

/// At the start of a game, settles the holders of a minor's city that a
/// garrison holds as the city recheck after every phase settles them
/// (resolve_area_control), so that the first recheck changes nothing and
/// every machine of the game starts alike. Nothing for a major's area, an
/// area without a city or a city without a garrison.
void settle_garrisoned_minor_city(int area);

}  // namespace ardensk
