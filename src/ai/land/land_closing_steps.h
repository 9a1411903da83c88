// The land planner's closing steps: battles, lapse prevention, advances,
// special units, redeployments, peace-time garrisons, final retreats,
// depots, forage, starvation and supply payment.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// The goal number of the peace-time garrisons and the Turkish muster.
inline constexpr int kAiGoalPeaceGarrison = 16;

/// Goal 14 and the closing steps of the land move phase, which always run
/// once the nation has corps on the map, ending with the map cleaned up and
/// drawn again.
void ai_land_closing_steps(AiLandPlan& plan);

/// The first advances against the nation's enemies among the majors
/// (Great Britain aside), with France's caution before 1807 and the allied
/// advance into Spain; the corps ordered.
int ai_first_advances(const AiLandPlan& plan);

/// The second advances of the corps with guard, artillery or cavalry; the
/// corps ordered.
int ai_second_advances(const AiLandPlan& plan);

/// The redeployments toward the nation's rivals while its capital is safe:
/// true when one of them mustered anything.
bool ai_redeploy_toward_rivals(const AiLandPlan& plan);

/// The peace-time garrison of a nation with no war to fight (a half of its
/// corps factors at France's capital, a third elsewhere, Russia's at area
/// 216, nothing in 1805 for France, Spain, Turkey and Russia) and Turkey's
/// muster at area 617 for nation 65; true when either mustered.
bool ai_peace_time_muster(const AiLandPlan& plan);

/// True when the first ratios call for the final retreats: the
/// operational ratio at most 1, the enemy ratio 2 or more, or a strategic
/// ratio too low (France's current one above 1 before 1813 and above 2 from
/// 1813 is enough; the others' first one above 2).
bool ai_final_retreats_due(const AiLandPlan& plan);

/// The nation's corps that stand alone with an enemy city garrison move into
/// the city box opposite it; the area is besieged, its battle pending.
void ai_take_siege_positions(int nation);

/// Releases the cargo of the nation's carriers that still hold transported
/// units; each is a headline "Forces Starved On %s" naming the carrier.
void ai_starve_carried_forces(int nation);

/// The upkeep after the moves: siege positions, forward depots (logged
/// "%s Is Setup For Sea Supply" with the nation's name when any were
/// placed), depots and forage, starvation, supply payment, contested
/// areas, leaders, empty units, and the map cleaned up and drawn again.
void ai_land_closing_upkeep(int nation);

}  // namespace ardensk
