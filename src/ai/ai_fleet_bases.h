// The computer's fleet bases, the ports it brings transports to so that
// the corps gathered there can be carried, and its redeployments of
// fleets to them.
#pragma once

#include "ai/ai_naval_plan.h"

namespace ardensk {

/// The nation's fleet base, -1 when it has none now.
int ai_fleet_base(int nation);

/// Great Britain's free transports sail to London.
void ai_send_transports_to_london(AiNavalPlan& plan);

/// Free fleets sail to the fleet bases of the nations the planner's nation
/// serves.
void ai_redeploy_to_fleet_bases(AiNavalPlan& plan);

/// Fleets sail to the amphibious port and the shipbuilding port.
void ai_fill_amphibious_and_shipbuilding_ports(AiNavalPlan& plan);

}  // namespace ardensk
