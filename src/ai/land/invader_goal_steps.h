// The steps of the land planner's goals against invaders and for its ports,
// one per goal, and the fixed moves of Spain and Turkey, so that each can be
// run on its own.
#pragma once

#include "ai/knowledge/land_plan.h"

namespace ardensk {

/// The goal number written on the corps these goals order.
inline constexpr int kInvaderGoal = 4;

/// A naval route this short (the start counted) or shorter brings a troop
/// fleet near enough to a port to raise its defence.
inline constexpr int kTroopFleetNear = 5;

/// Goal 4: while O is not 0, attacks the enemy in every area the nation
/// owns and controls (the larger of its field and city factors, and a third
/// of those within reach); the nation controls each, so its need is never
/// raised for want of supply. A short preparation at the nation's own
/// capital stays in force.
void ai_attack_invaders(AiLandPlan& plan);

/// Goal 4B: every controlled free-state minor attacks, with its own corps,
/// the enemy in its areas (those its controller also controls through a
/// nation of its own); no preparation area is tried.
void ai_attack_minor_invaders(AiLandPlan& plan);

/// Whether an enemy troop fleet lies in the sea area (-1 none) within a
/// naval route of kTroopFleetNear from the port for the nation. A failed
/// search (-1, or -2 for a closed minor) is no route.
bool ai_troop_fleet_near(int nation, int port, int sea);

/// Goal 4C: defends the nation's ports that hold its fleets (or heavy ships
/// building) and are blockaded or threatened, against the enemy within
/// reach and a troop fleet near; the nation's corps there reinforce the
/// garrison (the first that can).
void ai_defend_own_ports(AiLandPlan& plan);

/// Goal 4D: while the nation is at war with a major power, defends the
/// blockaded ports of the minors it controls (or whose area it controls)
/// that hold its or the minor's fleets or ships building.
void ai_defend_minor_ports(AiLandPlan& plan);

/// Goal 4E: Spain's three moves to its port area 79 while it controls it.
void ai_spain_port_moves(AiLandPlan& plan);

/// Goal 4F: Turkey's move to area 522 against nation 41 while nation 40,
/// at peace with Turkey, is held by another power.
void ai_turkey_border_move(AiLandPlan& plan);

/// Goal 4G: Spain, allied with Great Britain against France, sends the
/// surplus of its field armies at areas 79 and 59 to area 37 while France
/// holds or besieges the city of area 70.
void ai_spain_relief_move(AiLandPlan& plan);

}  // namespace ardensk
