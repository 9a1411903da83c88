// The naval planner's guard of the nation's own coasts and ports: fleets
// block the seas an enemy neighbour could invade across, watch an enemy
// transport group at sea, and break enemy blockades of its ports at once.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The sea into which a fleet is gathered to block an invasion of the
/// area: its invasion watch, unless a fleet of the nation guards the area
/// already or Spain leaves area 79 alone while at war with nation 11; in
/// the weaker sequence only while the enemy is less than twice as strong,
/// and never for France. -1 when no block is to be tried.
int ai_invasion_block_sea(const AiNavalPlan& plan, int area, bool weaker_sequence);

/// For every area with an invasion watch that no fleet of the nation guards
/// yet, a fleet is gathered into the watched sea ("Moving Fleets To Block
/// Invasion At %s", the land area's name). Spain leaves area 79 alone while
/// at war with nation 11. In the weaker sequence the step runs only while
/// the enemy is less than twice as strong, and France blocks nothing there.
void ai_block_invasions(AiNavalPlan& plan, bool weaker_sequence);

/// A fleet is gathered to the sea of the enemy convoy at sea while it is
/// made of transports only; nothing is logged.
void ai_watch_enemy_transports(AiNavalPlan& plan);

/// True when a blockade lift gathering `gathered` strength against the
/// threat falls short: below the threat and a quarter, untruncated.
bool ai_blockade_lift_falls_short(int threat, int gathered);

/// For every blockaded port held by the nation (or a nation it controls)
/// whose blockader it is at war with: fleets are gathered against a
/// quarter more than the threat, and either the attack is called off
/// ("Cannot Muster Enough Forces, Aborting Attack: %s") or the forced
/// blockade run is fought at once. The threat of every area but those with
/// a blockader not at war is read again afterwards.
void ai_lift_blockades(AiNavalPlan& plan);

}  // namespace ardensk
