// Counts of units and sums of factors over one area: the questions the
// rules, the map and the computer player ask most often. Each is a scan of
// the unit records in unit order; none changes anything except
// count_nation_units_all_boxes, which names the single unit it found in
// action_arg1.
#pragma once

namespace ardensk {

// Counts (0 when none).
int count_enemy_corps_in_area(int nation, int area);    ///< corps, not special, the nation is at war with (a lent one: broad war with its lender)
int count_enemy_field_corps(int nation, int area);      ///< the same in field boxes, with movement
int count_enemy_mobile_fleets(int nation, int area);    ///< fleets with movement at war either way (a lent one: broad war with its lender)
int count_friendly_mobile_corps(int nation, int area);  ///< mobile regular corps: +1 the nation's, +1 more for an ally's
int count_nation_mobile_corps(int nation, int area);    ///< mobile regular corps whose nation is the nation
int count_nation_fleets_in_area(int nation, int area);  ///< fleets that belong to the nation
int count_nation_heavy_fleets(int nation, int area);    ///< those with heavy ships
int count_plain_corps(int nation, int area);            ///< the nation's unlent regular line corps without guard or artillery
int count_units_in_box(int area, int box);              ///< every unit in the box
int count_nation_units_in_box(int nation, int area, int box);   ///< regular corps and fleets of the nation in the box
int count_field_units_in_box(int nation, int area, int box);    ///< corps and garrisons of the nation (-1 any) in the box
int count_nation_units_all_boxes(int nation, int area, int skip_besieged_box);  ///< boxes 0, 2, 1, 3; one unit: action_arg1
int count_depots_in_area(int nation, int area);         ///< depots of the nation (-1 any), standing or aboard a carrier there

// Sums of factors (0 when none).
int sum_box_land_factors(int area, int box);                    ///< every unit in the box; -1 both city boxes
int sum_box_land_factors_except(int area, int box, int unit);   ///< the same without the unit
int sum_own_field_land_factors(int nation, int area);           ///< corps in field boxes that belong to the nation
int sum_nation_field_land_factors(int nation, int area);        ///< the same for the nation's own corps
int sum_field_infantry_militia(int nation, int area);           ///< infantry and militia of those corps
int sum_own_city_land_factors(int nation, int area);            ///< every unit in city boxes that belongs to the nation
int sum_allied_city_land_factors(int nation, int area);         ///< corps in city boxes of allies of the nation or of their controller
int sum_nation_factors_in_area(int nation, int area, int naval);  ///< land factors, or (naval 1) heavy + light ships
int sum_fleet_factor_type(int nation, int area, int factor_type); ///< one factor type over the nation's own fleets

}  // namespace ardensk
