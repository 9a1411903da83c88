#include "ai/ai_fleet_bases.h"

namespace ardensk {

// Least forms until the fleet bases are built: no nation has a base and
// no fleet sails to one.
int ai_fleet_base(int /*nation*/) { return -1; }

void ai_send_transports_to_london(AiNavalPlan& /*plan*/) {}

void ai_redeploy_to_fleet_bases(AiNavalPlan& /*plan*/) {}

void ai_fill_amphibious_and_shipbuilding_ports(AiNavalPlan& /*plan*/) {}

}  // namespace ardensk
