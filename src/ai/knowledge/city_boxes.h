// Two small judgements of the computer player about a city: when its mobile
// units leave the city boxes for the field, and which friendly nation
// already occupies an area held by its enemy.
#pragma once

namespace ardensk {

/// Moves the nation's mobile land units in the city boxes of the area (of
/// every area for -1; with an area given, also those of the controlling
/// power of the area's home nation) to the field box of the same side,
/// unless enemy and own units both stand in that city.
void ai_leave_city_boxes(int nation, int area);

/// The nation of the first unit in the area that is at war with the area's
/// home nation, neither at war with nor controlled by the nation, and not
/// the nation itself; -1 when none.
int ai_friendly_occupier(int nation, int area);

}  // namespace ardensk
