// Whether a unit may step from its area into an adjacent one: the rule set
// behind the reachable areas of the map and the computer player's moves.
#pragma once

namespace ardensk {

/// Reasons check_move_into_area gives, each the number of the error text
/// the map shows.
inline constexpr int kStepAllowed = -1;           ///< the unit may step there
inline constexpr int kStepWrongKind = 1;          ///< a land unit into the sea, or a fleet onto land without a port
inline constexpr int kStepNoMovement = 19;        ///< not enough movement points left, or no way across
inline constexpr int kStepNotAdjacent = 20;       ///< the areas do not border each other
inline constexpr int kStepNoEntry = 21;           ///< its nation has no right to enter that land
inline constexpr int kStepBlocked = 33;           ///< no box for it, enemies hold it, or it is shut in
inline constexpr int kStepNorthernWinter = 64;    ///< the northern seas are closed in winter
inline constexpr int kStepEnemyWaters = 73;       ///< an enemy fleet or blockade bars the port, or the strait
inline constexpr int kStepBoxFull = 87;           ///< the box it would take is full
inline constexpr int kStepLenderForbids = 100;    ///< the nation that lent it forbids entering that land

/// -1 when the unit may step from its current area into the area;
/// otherwise the reason code above (the first rule that decides). A unit
/// or area out of range is not adjacent (20).
int check_move_into_area(int area, int unit);

}  // namespace ardensk
