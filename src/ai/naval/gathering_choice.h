// Which fleets the computer's fleet gathering takes: the tests of a fleet
// for the gathering from one source area and for the gathering of a
// mission, the redirections of the target they make, and the route.
#pragma once

#include "model/store/store.h"

namespace ardensk {

/// The working values of one gathering call.
struct FleetGathering {
    int nation = -1;      ///< the gathering nation
    int target = -1;      ///< the sea area the call names
    int sea = -1;         ///< the target in force: the call's, or where a fleet's tests redirected it
    int wanted = -1;      ///< strength wanted; -1 none, the first fleet taken is enough
    int attack = 0;       ///< 1: open a battle at the target afterwards
    int mode = 0;         ///< 1 (missions only): fleets near the Mediterranean's mouth; 2: none from port areas
    int transport = 0;    ///< 1: transport-only fleets may be taken
    int enemy_heavy = 0;  ///< current heavy ships of the fleets at war with the nation at the target
    int gathered = 0;     ///< strength taken so far
    int source = -1;      ///< the source area whose fleets are examined
};

/// What the tests make of a fleet.
enum class FleetChoice {
    take,        ///< the fleet joins the stack; its route is in the path buffer
    leave,       ///< the fleet stays
    end_source,  ///< the fleet stays and no further fleet of the source area is examined
};

/// A fleet's gathered strength: current heavy ships x 2 + light ships +
/// transports / 2.
int gathering_fleet_strength(const COUNTER& fleet);

/// The current heavy ships of the fleets in the area at war with the nation:
/// a fleet by its own nation when the nation's relation toward it is war, a
/// lent one when the nation and its lender (or the lender's controlling
/// power) are at war either way.
int enemy_heavy_ships_at(int nation, int area);

/// The tests of a fleet in the gathering from one source area, in their
/// order; a fleet already at the target gets it as its order area and no
/// movement left, and is not taken. May redirect `g.sea` for the rest of the
/// call.
FleetChoice one_source_choice(FleetGathering& g, int unit);

/// The tests of a fleet in the gathering of a mission, in their order. May
/// redirect `g.sea`; the caller sets it back to the call's target before
/// each fleet.
FleetChoice mission_choice(FleetGathering& g, int unit);

}  // namespace ardensk
