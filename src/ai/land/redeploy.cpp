/*
 * Turns one redeployment decision into orders for corps. The request names an area and an amount;
 * a first muster aims there, and a shortfall leads to a second on the road to the enemy capital.
 * Each muster carries its orders out before returning its count.
 */
#include "ai/land/redeploy.h"

#include "ai/land/redeploy_rules.h"
#include "ai/moves/army_muster.h"
#include "ai/moves/unit_orders.h"
#include "model/headlines/debug_log.h"
#include "rules/areas/ai_routes.h"

namespace ardensk {

namespace {

int owner_of(int area) { return ainfo[area].nation; }

int muster(int nation, int area, int factors)
{
    const int assigned = ai_assign_army(nation, owner_of(area), area, factors, kAiGoalRedeploy);
    ai_execute_unit_orders(nation);
    return assigned;
}

}  // namespace

int ai_redeploy(int nation, int target_nation)
{
    debug_log("Scanning Redeploy Available Units...");
    const AiRedeployRequest request = ai_redeploy_request(nation, target_nation);
    if (!ainfo.used(request.destination)) return 0;
    int assigned = muster(nation, request.destination, request.amount);
    if (assigned >= request.amount) return assigned;
    // Area 0 is never a depot on the road: the route's answer counts above 0.
    const int route = ai_route_to_enemy_capital(nation, owner_of(request.destination));
    // With 40 asked for and 25 assigned, this asks for the remaining 15.
    if (route > 0 && ainfo.used(route)) assigned += muster(nation, route, request.amount - assigned);
    return assigned;
}

}  // namespace ardensk
