// Provinces ceded, cities surrendering, and the peace a major enforces on a
// minor.
#pragma once

namespace ardensk {

/// What may be ceded of the province to the receiver. A major's province
/// (held by the ceding nation, not holding its capital): the first area of
/// it that borders the receiver's lands or holds a unit of the receiver, -1
/// when none. A minor's or creatable state's province: 1 when the ceding
/// nation controls that nation (as a valid free state, or holding it free,
/// dependant or conquered) and no third nation at war with either stands on
/// its soil, else -1. -1 for a province outside the table.
int can_cede_area(int ceding, int receiver, int province);

/// Hands the province to the receiver: a major's province with its areas
/// and cities (outside the editor its feudal units go to the pool and,
/// unless the two are allied, the forces that may not stay are moved out);
/// a minor's province with the whole minor and every nation it controls. 1
/// when it was handed over, 0 when the ceding nation does not hold it or
/// the province is outside the table.
int cede_province(int ceding, int receiver, int province);

/// The besieged city of the area surrenders to the nation (-1: to the
/// besieger's side, else to the city's holder): the units at war with it
/// inside and around the city are captured, its garrisons deleted, the
/// siege ends and the nation holds the city. A besieger that is a minor or
/// creatable state not standing as a valid free state takes the city for
/// its controlling power. Answers how many units the final move from the
/// city's boxes moved; 0 and nothing done when the area is outside the
/// map, or when nobody besieges the city and no nation is named.
int area_surrenders(int area, int nation);

/// The major makes peace with the minor (and the dependants of both), for
/// 1 political point: each side's forces leave the other's territory, each
/// takes back its own cities, and the cities of the major's own areas held
/// by the minor go back to the major.
void enforce_peace_with_minor(int major, int minor);

}  // namespace ardensk
