// The single steps of the land planner's answers to its allies' requests,
// its port staging for amphibious moves and its invasion points, each
// callable alone so that it can be tried on its own.
#pragma once

namespace ardensk {

struct AiLandPlan;

/// The goal number written on the corps that answer a request or stage at
/// a fleet base.
inline constexpr int kAiGoalRequests = 12;

/// The goal number of the corps sent to an invasion point.
inline constexpr int kAiGoalInvasionPoints = 13;

/// True when the nation refuses an ally's request about an area of
/// `owner` as frivolous: a pair of majors with no war to fight between
/// them, or Russia asked against Prussia or Austria while France holds
/// nation 63 as a free state.
bool ai_request_is_frivolous(int nation, int owner);

/// Goal 12: every standing attack or defence request in the nation's land
/// areas, in area order, is refused, passed over for want of supply, or
/// answered with corps (at the area or, failing that, at a preparation
/// area beside it). Logged.
void ai_answer_requests(AiLandPlan& plan);

/// The naval target step: with neither warning, the nation's best naval
/// target of kind 3 (a port its corps can reach) gathers corps for an
/// amphibious move while S and O are above 0 and no enemy is within reach.
void ai_naval_target_step(AiLandPlan& plan);

/// The fleet-base step: Great Britain's and France's fleet bases under
/// their naval strategy, the fleet bases of the minors the nation controls
/// and Great Britain's minors of 1805 gather corps.
void ai_fleet_base_step(AiLandPlan& plan);

/// True when the nation moves factors to an invasion point against the
/// target nation at all (the pairs of majors, the minors some majors only
/// may take, France against Russia from 1810 only).
bool ai_takes_invasion_point(int nation, int target);

/// The factors the nation sends to its invasion point against a major
/// target: a share of its corps factors by the pair and the wars they are
/// in. 0 for a pair without a share.
int ai_invasion_point_weight(int nation, int target);

/// Goal 13: the status line "%s Playing Land Moves... Redeployments", then
/// factors mustered to each invasion point the nation keeps (a minor's by
/// its reinforcements due, at least 1). Logged.
void ai_invasion_point_goals(AiLandPlan& plan);

}  // namespace ardensk
