// The naval planner's fixed blocks and attacks of a navy at least as strong
// as its enemies': Great Britain's block of the Channel, the blocks of the
// Danish straits, and the attacks on enemy fleets and convoys at sea.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The sea the nation's fixed Channel block sails to: area 12 for Great
/// Britain while an enemy neighbour can reach area 121 by sea and no
/// British fleet stands in area 12; -1 otherwise.
int ai_channel_block_target(const AiNavalPlan& plan);

/// The sea the nation blocks at the Danish straits: area 697 for Great
/// Britain, 703 for Russia, while exactly one of the powers holding
/// nations 33 and 35 is its enemy or while it holds nation 33 and the
/// threat at 33's capital outweighs its field factors there, and neither
/// station is manned yet (Russia's own test of the first rule looks only
/// at area 703); -1 otherwise. `second_rule` picks the test.
int ai_denmark_block_target(int nation, bool second_rule);

/// Gathers a fleet into the Channel ("Moving Fleets To Block Channel At
/// %s") and into the Danish straits ("Moving Fleets To Block Denmark At
/// %s") when the targets above ask for it.
void ai_block_channel_and_denmark(AiNavalPlan& plan);

/// Great Britain alone: against every enemy fleet in an area without a
/// port, fleets of the threat's strength gather with a battle opened there
/// ("Moving Fleets To Attack Fleets At %s").
void ai_british_attacks_at_sea(AiNavalPlan& plan);

/// Against the enemy convoy at sea (the threat, or half as much again when
/// warships sail with it: "Moving Fleets To Attack Amphib Fleets At %s")
/// and then against every enemy fleet in an area without a port (half as
/// much again as the threat: "Moving Fleets To Attack Fleets At %s"),
/// each with a naval battle set up when fleets arrived.
void ai_attack_convoys_and_fleets_at_sea(AiNavalPlan& plan);

}  // namespace ardensk
