// What the computer's depot review weighs in one area: the forces there
// that need supply, whether the area supplies them itself, the enemy near
// and its own strength, how far the nearest depot reaches, and the key
// areas of the scenario where a depot is kept or placed whatever the count.
#pragma once

namespace ardensk {

/// The nation's corps and fleets in the area's boxes (the city box facing a
/// besieger left out).
int ai_depot_need(int nation, int area);

/// Above 0 when the area supplies the nation's units there itself, 0 or
/// more when it does so as a friendly city; -1 when it does not.
int ai_depot_supplied(int nation, int area);

/// The nation's land factors in the area's field and city boxes, 1 when it
/// has none.
int ai_depot_own_strength(int nation, int area);

/// The cost figure of the depot that supplies the area (its corps count
/// times the distance), one more in the lands of a nation it is at war
/// with; -1 when no depot supplies the area. `distance` gets the depot's
/// distance (-1 none).
int ai_depot_range(int nation, int area, int& distance);

/// The first corps in unit order standing in the area of the nation or of a
/// nation it controls that is no Cossack, Freikorps or guerrilla unit; -1
/// when none (unit 0 never counts).
int ai_depot_first_corps(int nation, int area);

/// The area's city is held by the nation or by a nation it controls.
bool ai_depot_city_held(int nation, int area);

/// The area's city is besieged by the nation or by its controlling power.
bool ai_depot_besieged_by_own_side(int nation, int area);

/// The area's city is besieged by anyone else.
bool ai_depot_besieged_by_other_side(int nation, int area);

/// The area lies in a minor or created state the nation may not supply
/// itself in: another nation occupies it against the nation, or it is free
/// of any controlling power while the nation is at peace with it.
bool ai_depot_minor_closed(int nation, int area);

/// Whether a threat of this many factors, at this ratio to the own
/// strength, is too much to stand: for France a ratio above 4 (3 from
/// 1813), for the others above 3, while the threat is above 0.
bool ai_depot_ratio_too_high(int nation, int threat, int ratio);

/// The first corps of the area faces odds too long for a depot behind it:
/// for France above 5 (4 from 1813), for the others above 4, while the area
/// is threatened at all.
bool ai_depot_corps_odds_too_long(int nation, int area);

/// One of the two depots that stand by treaty with France: Prussia's in
/// area 768 and Austria's in area 197, while allied with France.
bool ai_depot_kept_by_alliance(int nation, int depot);

/// The area is one where the nation never tries withdrawing its depot.
bool ai_depot_kept_area(int nation, int area);

/// Rows of the key areas that apply to the area for the nation, in the
/// second placement pass and in the third.
int ai_depot_second_pass_rows(int nation, int area);
int ai_depot_third_pass_rows(int nation, int area);

/// From 1813 the computer stands more risk.
bool ai_depot_late_war();

}  // namespace ardensk
