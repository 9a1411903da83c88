// The computer player's routes to a nation it may fight: whether its corps
// get there by land or, with a fleet, by sea (also asked for a person who
// declares war on the map), the sea crossing itself, and the way to the
// nearest enemy capital along a depot route.
#pragma once

namespace ardensk {

/// Furthest a start port may lie from the target's capital for a crossing:
/// most nations, Spain and Turkey, Great Britain.
inline constexpr int kCrossingDistance = 1500;
inline constexpr int kLongCrossingDistance = 2000;
inline constexpr int kBritishCrossingDistance = 2500;

/// Whether the nation's forces can reach the target nation this turn: a
/// positive count of corps that get there by land (by_sea 0), else the
/// landing area of a sea crossing (by_sea 1), else -1 (by_sea 0).
int ai_route_to_target(int nation, int target, int& by_sea);

/// A sea crossing toward the target: the first port (in area order) where
/// a fleet and a corps of the nation that it can carry stand together and
/// from which the fleet reaches the target's capital, a port of the target
/// or a coast of it. The landing area, with the fleet and found = 1; -1
/// with fleet -1 and found 0 when none (also for target -1).
int ai_sea_crossing(int nation, int target, int& fleet, int& found);

/// The sea crossing toward the target with the last area of its route:
/// the landing area (also in `landing`) with the fleet, or -1 with fleet -1.
int ai_route_with_crossing(int nation, int target, int& fleet, int& landing, int& last);

/// With a target: the nation's nearest own depot from which a land route
/// of 1 to 254 areas leads to the target's capital (for France against
/// Prussia or Austria a route back to Paris too), or -1. With target -1:
/// the first area beyond the depot on the shortest such route to the
/// capital of a major at war with the nation, or -1.
int ai_route_to_enemy_capital(int nation, int target);

}  // namespace ardensk
