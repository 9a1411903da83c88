// The computer's fleet bases, the ports it brings transports to so that
// the corps gathered there can be carried, and its redeployments of
// fleets to them.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The nation's fleet base (0..99): the port where its transports gather
/// for the corps waiting there, from a fixed table; -1 when it has none,
/// when the port fails the table's test (held, ships in its pool, not
/// blockaded) or when land factors of the nation's enemies stand there.
int ai_fleet_base(int nation);

/// The strength Great Britain's transports at London are short of: half
/// its infantry and militia factors there while the transport fleet it
/// would pick there has fewer heavy ships; 0 when none is asked (another
/// nation, no landing planned before 1813, no troops or no transport).
int ai_london_transport_need(int nation);

/// Great Britain's free transports sail to London.
void ai_send_transports_to_london(AiNavalPlan& plan);

/// Free fleets sail to the fleet bases of the nations the planner's nation
/// serves.
void ai_redeploy_to_fleet_bases(AiNavalPlan& plan);

/// Fleets sail to the amphibious port and the shipbuilding port.
void ai_fill_amphibious_and_shipbuilding_ports(AiNavalPlan& plan);

}  // namespace ardensk
