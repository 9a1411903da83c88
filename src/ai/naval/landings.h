// The computer's amphibious landings: corps carried by sea go ashore when
// their transports have reached the planned landing areas, on the coast
// beside the transport's sea when the planned area does not touch it.
#pragma once

namespace ardensk {

/// Puts ashore, in unit order, the corps carried by the transport fleets of
/// the nation and of the nations it controls. A transport in a port unloads
/// there into the field and drops its order. One at sea lands at its order
/// area (the coast beside its sea when that area does not touch it): in the
/// opposing field box, or before an enemy-held city alone in the city box
/// facing the enemy, after an unguarded enemy depot there is destroyed; it
/// then takes an invasion depot aboard, and a landing among enemy field
/// forces is marked for battle, one before an enemy-held city for a siege.
/// Cargo that cannot land goes to the force pool. Each step is written to
/// the developer log. Nothing for a nation out of range.
void ai_execute_landings(int nation);

/// The last of the sea area's neighbours, in entry order, across a coast or
/// port border (types 5 and 6) whose controller is the nation, at war with
/// it or its free state, by the nation's relation toward the controller; -1
/// when none, or for an area or nation out of range.
int ai_find_landing_area(int nation, int sea_area);

}  // namespace ardensk
