// The computer's review of its depots at the start of its land moves:
// depots withdrawn where they may not or need not stand, the rest tried one
// by one, new ones placed where its corps gather, and depots carried into
// captured ports that can be supplied by sea.
#pragma once

namespace ardensk {

/// Deselects the map's unit, withdraws and tries the nation's depots, places
/// new ones in three passes and then the forward depots: the result of
/// ai_place_forward_depots. -1 for a number that is no nation in use.
int ai_manage_depots(int nation);

/// Withdraws into the force pool, in unit order, the nation's depots in
/// neutral minors, the second depot of an area (or a lone one facing enemy
/// land factors), those in lands it entered by forced access and in enemy
/// majors' lands it holds nothing of; then takes each other depot out on
/// trial and keeps it out unless its absence leaves depots out of the
/// chain, changes the supply cost of its supplied area, leaves corps
/// unsupplied, or corps gather there out of danger. Key areas of the
/// scenario are never tried. A withdrawn depot's infantry and militia go
/// back to the pool for next turn.
void ai_withdraw_depots(int nation);

/// The three placement passes: areas where corps gather in supply, areas
/// far from a depot route and the key areas of the scenario, and the
/// nation's own held areas weighed by the corps beside them. Each pass stops
/// when no depot is left in the pool or unplaced.
void ai_place_depots(int nation);

/// In a land-move phase only: for each captured port of an enemy that the
/// nation's city holds, unblockaded, without a friendly depot and with an
/// unmoved corps of the nation, a depot goes to the sea supply port when it
/// has none, and one into the captured port. The number placed in captured
/// ports, -1 when none or outside a land-move phase; stored for the nation.
int ai_place_forward_depots(int nation);

}  // namespace ardensk
