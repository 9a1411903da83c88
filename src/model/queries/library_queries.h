// Small questions of the rules library about nations: access and royal
// marriages, the cost of a declaration of war, counts of enemies, allies,
// units and leaders, enemy corps on a nation's soil, capitals held by an
// enemy, occupiers and a nation's first home port. They change nothing
// except set_access.
#pragma once

namespace ardensk {

/// Gives nation a the access `value` (ACCESS_KIND) into b's territory:
/// b's NATION.access entry for a; b is marked changed.
void set_access(int a, int b, int value);

/// 1 when the controlling power of b (b itself for a major) holds an access
/// entry other than 0 for the controlling power of a (a itself for a
/// major); else 0.
int has_access(int a, int b);

/// 1 when a's royal-marriage entry for b is 1, else 0.
int has_royal_marriage(int a, int b);

/// Political points a declaration of war on the nation costs: 3 for a
/// major power, 1 for any other nation.
int dow_pp_cost(int nation);

/// The number of major powers the nation is at war with.
int count_major_enemies(int nation);

/// The number of major powers other than a and b that both are at war with.
int count_common_enemies(int a, int b);

/// Over the majors from nation 0 for as long as the records are majors: the
/// number (other than the nation and the enemy) that the nation is allied
/// to, or holds a positive "Majoralliances" value toward, and that are at
/// war with the enemy.
int count_allies_at_war_with(int nation, int enemy);

/// 1 when both nations have the same controlling power (or both none),
/// else -1.
int same_controller(int a, int b);

/// The number of the nation's units that are not garrisons.
int count_nation_units(int nation);

/// The number of the nation's leaders captured or in exile.
int count_leaders_off_duty(int nation);

/// The number of the nation's leaders standing in an area above 0.
int count_leaders_on_map(int nation);

/// The number of corps (not Cossacks or Freikorps) standing in areas the
/// nation owns and controls whose nation is at war with it either way,
/// directly or through either side's controlling power.
int count_enemy_corps_in_homeland(int nation);

/// The number of the nation's own plain line corps (infantry or militia,
/// no guard, no artillery by class; not lent, not special) standing on
/// British soil.
int count_corps_in_british_areas(int nation);

/// 1 when some area belongs to the nation, else 0.
int nation_owns_any_area(int nation);

/// 1 when the nation's capital lies in weather zone 0 or 1, else 0.
int capital_in_low_weather_zone(int nation);

/// 2 when the nation trades with the United States itself; 1 when it trades
/// with a nation that does; else -1.
int us_trade_link(int nation);

/// How many of the nation's two capitals have their city held, unbesieged,
/// by a nation it is at war with (0..2). `capital` and `second_capital` get
/// each such area or -1; `pp` the nation's capital-loss points when either
/// is held, else 0.
int enemy_held_capitals(int nation, int& capital, int& second_capital, int& pp);

/// How the nation's areas are controlled, by its political status: -2 when
/// it is influenced or allied by a partner allied either way with the
/// current nation; -1 for the codes 3 to 6; else 1.
int area_control_kind(int nation);

/// For a minor controlled by the major: the nation of the first unit on the
/// minor's soil (in `area`, or anywhere for -1) that the major is not at war
/// with and the minor is; -1 when none, and for a major as the minor.
int occupier_of_minor(int major, int minor, int area);

/// The nation x of the first unit on c's soil such that neither x nor its
/// controlling power is a or b, and x or its controlling power is at war
/// with a, or else with c; -1 when none.
int third_party_enemy_in_territory(int a, int b, int c);

/// The first pair of nations (by nation number) with units in the two
/// boxes of the area that are at war, directly or through controlling
/// powers: 1 with the pair in the outs; else -1 with both outs -1. The
/// first argument is not read.
int find_enemies_in_two_places(int ignored, int area, int place1, int place2, int& nation1, int& nation2);

/// The first area of the nation that has a port or a coastal border or a
/// land-sea link; -1 when none.
int find_home_port_area(int nation);

}  // namespace ardensk
