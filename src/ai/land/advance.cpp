/*
 * Sends a nation's plain infantry corps toward an enemy capital. ai_advance first tests whether
 * the nation can afford to attack at all: its own capital must not be outweighed and the balance
 * of strength must hold. Each unit that passes eligible then gets a route of up to three steps,
 * which France's eastern campaign may replace with one toward its own objective. A die roll picks
 * how far along the route the corps goes, and the order is given only if the corps can afford the
 * march. The target may change on the way, because the balance can move the fight to Spain.
 */
#include "ai/land/advance.h"

#include "ai/moves/advance_support.h"
#include "ai/moves/step_toward.h"
#include "ai/knowledge/unit_odds.h"
#include "games/player_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/area_supply.h"
#include "model/queries/relation_reads.h"

namespace ardensk {

namespace {
constexpr int kEasternCampaignArea = kStPetersburg;
constexpr int kCampaignNearby = 300;  // closer to the campaign area than this, the step is not taken

bool winter() { return current_season() == 0; }

int seat_type(int nation) { return player_info.valid_index(nation) ? player_info[nation].type : -1; }

// The forage of an area as the advancing nation judges it, or a supply
// source that stands in for poor forage.
bool fed_in(int nation, int target, int area, bool eastern_term)
{
    // Works on a copy of the forage value, which must reach 3, or 4 in winter. Forage 4 against a
    // major counts as 3, enough except in winter; a hard computer seat brings it back to 4, enough
    // all year.
    int f = ainfo[area].forage;
    if (ai_minor_allowed(nation, target) > 0 && at_war(nation, target)) --f;
    // Only eligible asks for this term, so between Russia and Turkey a corps needs one more forage
    // where it starts than in the areas it steps into.
    if (eastern_term && ((nation == MAJOR_TURKEY && target == MAJOR_RUSSIA) || (nation == MAJOR_RUSSIA && target == MAJOR_TURKEY)))
        --f;
    if (is_major_power(target)) --f;
    if (seat_type(nation) == PLAYER_TYPE_HARD_AI) ++f;
    return f >= (winter() ? 4 : 3) || find_supply_source_for_area(nation, area) != -1;
}

// Who the advance is really against, and the two sides' strength. Britain
// and Spain, allied against a France at war with Spain, fight France on the
// peninsula: the target becomes Spain's land.
struct Balance {
    int target;
    int enemy;
    int own;
};

Balance balance_against(int nation, int target)
{
    const bool peninsula =
        target == MAJOR_FRANCE &&
        ((nation == MAJOR_GREAT_BRITAIN && relation_of(nation, MAJOR_SPAIN) == RELATION_ALLIED && at_war(MAJOR_FRANCE, MAJOR_SPAIN)) ||
         (nation == MAJOR_SPAIN && relation_of(nation, MAJOR_GREAT_BRITAIN) == RELATION_ALLIED && at_war(nation, MAJOR_FRANCE)));
    // Away from the peninsula the target's whole land strength is set against only those of the
    // nation's forces that are in the target's territory or on its border.
    Balance b{target, sum_forces(target, 0), strength_in_nation_territory(nation, target)};
    if (peninsula) {
        b.target = MAJOR_SPAIN;
        b.enemy = strength_in_nation_territory(MAJOR_FRANCE, MAJOR_SPAIN) + strength_in_nation_territory(MAJOR_FRANCE, kPortugal);
        b.own = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) +
                strength_in_nation_territory(MAJOR_GREAT_BRITAIN, kPortugal) + defender_strength(MAJOR_SPAIN) +
                strength_in_nation_territory(MAJOR_SPAIN, kPortugal);
    }
    // Added after the peninsula case, so that the border counted is the one with the final target.
    b.own += border_factors_against(nation, b.target, false);
    return b;
}

bool withdrawn_from(int target)
{
    const bool front = target == MAJOR_SPAIN || target == MAJOR_PRUSSIA || target == MAJOR_RUSSIA || target == MAJOR_AUSTRIA;
    return front && nation_info[target].withdrawal_mark == 1;
}

bool capital_outweighed(int nation)
{
    const int capital = capital_area_of(nation);
    if (!ainfo.used(capital)) return false;
    const int threat = ai_friendly_factors_in_range(nation, capital);
    // Allied and city factors do not count here. Equal strength is enough: 12 factors against a
    // threat of 12 let the advance go on, 11 stop it for every corps.
    return threat > 0 && sum_own_field_land_factors(nation, capital) < threat;
}

// Too far back to join the advance: measured from the capital, or for the
// Iberian fronts from Lisbon and Madrid.
bool too_far_back(int nation, int target, int area)
{
    const bool british = nation == MAJOR_GREAT_BRITAIN && relation_of(nation, MAJOR_SPAIN) == RELATION_ALLIED;
    if ((british && target == MAJOR_SPAIN && at_war(MAJOR_SPAIN, MAJOR_FRANCE)) || (nation == MAJOR_SPAIN && target == MAJOR_SPAIN))
        return area_distance(kLisbon, area) > area_distance(kLisbon, kMadrid);
    // With Spain under an enforced peace, a British corps in Spain or Portugal is measured against
    // the distance to Paris, from Madrid or Lisbon by whose land it stands in. Elsewhere the
    // general test below applies.
    if (british && target == MAJOR_FRANCE && !at_war(MAJOR_FRANCE, MAJOR_SPAIN) &&
        nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] > 0) {
        const int paris = capital_area_of(MAJOR_FRANCE);
        if (ainfo[area].nation == MAJOR_SPAIN) return area_distance(kMadrid, area) > area_distance(kMadrid, paris);
        if (ainfo[area].nation == kPortugal) return area_distance(kLisbon, area) > area_distance(kLisbon, paris);
    }
    return beyond_target_capital(nation, target, area);
}

bool eligible(int nation, int target, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area)) return false;
    // The nation's own corps pass whatever their intercept_mode; those of other nations must
    // belong to the advancing side and have it at -1.
    if (u.nation != nation && !(advancing_side_unit(nation, u) && u.intercept_mode == -1)) return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || unit_has_special_type(unit, SPECIAL_GUERRILLA) ||
        unit_has_special_type(unit, SPECIAL_FREIKORPS))
        return false;
    if (!lender_allows(u, target)) return false;
    // A corps in British territory may only advance on Great Britain, and one elsewhere only on
    // other targets, since the route is marched by land steps.
    if ((ainfo[u.area].nation == MAJOR_GREAT_BRITAIN) != (target == MAJOR_GREAT_BRITAIN)) return false;
    if (holds_whole_order(u)) return false;
    if (!is_major_power(u.nation)) {
        const int capital = capital_area_of(u.nation);
        // A minor's corps stays put while its own capital is under siege.
        if (ainfo.used(capital) && ainfo[capital].siege != 0) return false;
    }
    if (!plain_infantry(u)) return false;
    const AINFO& here = ainfo[u.area];
    if (here.nation != target && province_borders_nation(here.province, target) == 0) return false;
    if (get_unit_area_if_enemy(unit) != -1) return false;
    if (!fed_in(nation, target, u.area, true)) return false;
    // The odds are whole numbers, so a threat just under three times the strength still passes. So
    // does -1, the answer for a corps of a nation neither this one nor controlled by it.
    if (ai_unit_odds(nation, unit) > 2) return false;
    return !too_far_back(nation, target, u.area);
}

// Up to three steps toward the target's capital within the nation's
// budget of movement, each into an area that feeds the corps. A failed
// later step repeats the one before it; no first step, no advance.
struct Route {
    int s1 = -1, s2 = -1, s3 = -1;
};

bool route_to_capital(int nation, int target, int from, Route& r)
{
    const int capital = capital_area_of(target);
    const int budget = land_step_budget(nation);
    int spent = 0;
    auto step = [&](int previous) {
        const int s = ai_step_toward_area(nation, capital, previous);
        // The cost is added only when a step is accepted. With a budget of 3 and steps costing 1,
        // 2 and 1, the first two are taken and the third would make 4, so s3 repeats s2.
        if (s == -1 || !fed_in(nation, target, s, false) || spent + land_step_cost(s) > budget) return -1;
        spent += land_step_cost(s);
        return s;
    };
    r.s1 = step(from);
    if (r.s1 == -1) return false;
    r.s2 = step(r.s1);
    if (r.s2 == -1) r.s2 = r.s1;
    r.s3 = step(r.s2);
    if (r.s3 == -1) r.s3 = r.s2;
    return true;
}

// France's eastern campaign marches on its own objective; a step that
// would come close to it is not taken.
void route_to_campaign(int from, Route& r)
{
    auto step = [](int previous) {
        const int s = ai_step_toward_area(MAJOR_FRANCE, kEasternCampaignArea, previous);
        // At distance 299 the corps keeps its previous step; at 300 the new one stands. A -1 is
        // passed on as it is, and ai_advance drops the corps if its destination is -1.
        return s != -1 && area_distance(s, kEasternCampaignArea) < kCampaignNearby ? previous : s;
    };
    // The first step is not tested for closeness, so there is no fallback to the starting area
    // here.
    r.s1 = ai_step_toward_area(MAJOR_FRANCE, kEasternCampaignArea, from);
    r.s2 = step(r.s1);
    r.s3 = step(r.s2);
}

bool on_eastern_campaign(int nation)
{
    const NATION& france = nation_info[MAJOR_FRANCE];
    return nation == MAJOR_FRANCE && france.ai_campaign_target == 1 && france.ai_campaign_rolled == 1;
}

}  // namespace

int ai_advance(int nation, int target)
{
    debug_log("Scanning Advance Available Units...");
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(target)) return 0;
    if (nation == MAJOR_FRANCE && withdrawn_from(target)) return 0;
    if (capital_outweighed(nation)) return 0;
    const Balance b = balance_against(nation, target);
    if (enemy_too_strong(b.enemy, b.own)) return 0;
    // From here on eligibility, routes and orders use the balance's target, so Britain or Spain
    // may march toward Madrid although France was asked for.
    target = b.target;
    // France does not push into Russia while Prussia or Austria is also fighting it.
    if (nation == MAJOR_FRANCE && target == MAJOR_RUSSIA && at_war(nation, MAJOR_RUSSIA) &&
        (at_war(nation, MAJOR_PRUSSIA) || at_war(nation, MAJOR_AUSTRIA)))
        return 0;

    int ordered = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !eligible(nation, target, unit)) continue;
        COUNTER& u = unit_info[unit];
        const int from = u.area;
        Route r;
        if (!route_to_capital(nation, target, from, r)) continue;
        // Replaces the route only after one to the target's capital was found; a corps without
        // that first step is skipped, campaign or not.
        if (on_eastern_campaign(nation)) route_to_campaign(from, r);
        cap_movement_points(u);
        // Compared after the cap has been applied, so only a corps with its full movement left is
        // ordered.
        if (u.movement_points != u.movement) continue;
        const int q = random(100) + 1;
        // A roll of 60 sends the corps to the third step outside winter but to the second in
        // winter. The first step is a destination only when later steps repeat it.
        const int destination = q <= (winter() ? 25 : 75) ? r.s3 : r.s2;
        if (destination == -1 || !route_affordable(unit, from, destination)) continue;
        order_advance(unit, destination, target, false);
        ++ordered;
    }
    return ordered;
}

}  // namespace ardensk
