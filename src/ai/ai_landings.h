// The computer's amphibious landings: corps carried by sea go ashore when
// their transports have reached the planned landing areas, on the coast
// beside the transport's sea when the planned area does not touch it.
#pragma once

namespace ardensk {

/// Lands the nation's transported corps that reached their landing areas,
/// before the land planner counts its forces. Until the amphibious
/// operations are built no corps is carried, and nothing lands.
void ai_execute_landings(int nation);

/// The last of the sea area's neighbours, in entry order, across a coast or
/// port border (types 5 and 6) whose controller is the nation, at war with
/// it or its free state, by the nation's relation toward the controller; -1
/// when none, or for an area or nation out of range.
int ai_find_landing_area(int nation, int sea_area);

}  // namespace ardensk
