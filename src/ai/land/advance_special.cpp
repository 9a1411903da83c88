/*
 * Brings up the corps that are not plain infantry behind those that are. After one test of the
 * overall balance, each eligible corps gets a four-step route toward the target's capital, or
 * toward the campaign area for France's eastern campaign. The far end of the route only shows
 * whether the corps is heading into the target's land. The destination is the first or second
 * step, chosen by how many plain corps count_plain_corps finds there, so with none at either step
 * no order is given.
 */
#include "ai/land/advance.h"

#include "ai/moves/advance_support.h"
#include "ai/moves/step_toward.h"
#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/nations/nation_codes.h"
#include "model/queries/relation_reads.h"

namespace ardensk {

namespace {

constexpr int kEasternCampaignArea = kStPetersburg;
constexpr int kJoinDistance = 600;  // a step this close to the objective is not taken: the corps stays with the one before

bool eligible(int nation, int target, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area) || !advancing_side_unit(nation, u)) return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || unit_has_special_type(unit, SPECIAL_GUERRILLA) ||
        unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS))
        return false;
    if (plain_infantry(u)) return false;
    if (ai_unit_odds(nation, unit) > 2) return false;
    // A corps holding a whole order is passed over only if its movement is no longer full; with
    // full movement it can still be given this new order.
    if (holds_whole_order(u) && u.movement_points != u.movement) return false;
    if (!lender_allows(u, target) || get_unit_area_if_enemy(unit) != -1) return false;
    return !beyond_target_capital(nation, target, u.area);
}

// Four steps toward the objective, each one dropped for the one before
// when it comes within reach of the objective.
struct Route {
    int s[4] = {-1, -1, -1, -1};
};

Route route_toward(int nation, int objective, int from)
{
    Route r;
    r.s[0] = ai_step_toward_area(nation, objective, from);
    for (int i = 1; i < 4; ++i) {
        const int s = ai_step_toward_area(nation, objective, r.s[i - 1]);
        // A step 550 from the objective is replaced by the one before, and one at 600 is kept. A
        // -1 is stored as it is, and an unusable last step makes ai_advance_special skip the
        // corps.
        r.s[i] = s != -1 && area_distance(s, objective) < kJoinDistance ? r.s[i - 1] : s;
    }
    return r;
}

// Where the special corps joins the plain corps: by how many of them stand
// at the first and the second step, each rule overriding the one before.
int joining_area(int nation, const Route& r)
{
    // The order of the rules decides. One corps at the first step and two at the second choose the
    // second; two at each choose the first; two and three choose the second. None at the first and
    // one at the second match no rule and leave -1.
    const int c1 = count_plain_corps(nation, r.s[0]);
    const int c2 = count_plain_corps(nation, r.s[1]);
    int destination = -1;
    if (c1 == 1) destination = r.s[0];
    if (c2 == 2) destination = r.s[1];
    if (c1 > 1) destination = r.s[0];
    if (c2 > 2) destination = r.s[1];
    if (c2 == 0) destination = r.s[0];
    return c1 == 0 && c2 == 0 ? -1 : destination;
}

}  // namespace

int ai_advance_special(int nation, int target)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(target)) return 0;
    const int own = strength_in_nation_territory(nation, target) + border_factors_against(nation, target, true);
    if (enemy_too_strong(sum_forces(target, 0), own)) return 0;
    const NATION& france = nation_info[MAJOR_FRANCE];
    const bool campaign = nation == MAJOR_FRANCE && france.ai_campaign_target == 1 && france.ai_campaign_rolled == 1;
    const int objective = campaign ? kEasternCampaignArea : capital_area_of(target);

    int ordered = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !eligible(nation, target, unit)) continue;
        COUNTER& u = unit_info[unit];
        const Route r = route_toward(nation, objective, u.area);
        // France is judged by its fourth step and other nations by their third, so a French corps
        // may start one step farther from the target's land.
        const int last = r.s[nation == MAJOR_FRANCE ? 3 : 2];
        if (!ainfo.used(last) || ainfo[last].nation != target) continue;
        // Done before route_affordable, so the march is checked against the capped points.
        cap_movement_points(u);
        const int destination = joining_area(nation, r);
        if (destination == -1 || !route_affordable(unit, u.area, destination)) continue;
        order_advance(unit, destination, target, true);
        ++ordered;
    }
    return ordered;
}

}  // namespace ardensk
