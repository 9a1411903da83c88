// The retreats by odds of the computer player's planned retreats: which
// units are weighed, the anchor each falls back toward (home, a depot, a
// port, or a German ally's capital near the front) and the percentile draw.
#include "ai/land/planned_retreat_steps.h"

#include "ai/knowledge/unit_odds.h"
#include "combat/retreat.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_record.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/areas/sieges.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/areas/depot_routes.h"
#include "rules/areas/path_search.h"
#include "rules/areas/port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFirstLateFrenchYear = k1813;  // France weighs its odds from a strategic ratio of 2 on
constexpr int kFrenchRussianYear = k1812;
constexpr int kFrenchRussianMinor = kPoland;
constexpr int kRussianFrontAreas[] = {214, 215, 216, 232, 244, 768};
constexpr int kAdvanceGoal = 15;
constexpr int kCapitalHoldOdds = 4;
constexpr int kBalticMinor = kSweden;
constexpr int kBritishWatchArea = kDanzig;
constexpr int kBritishHomeArea = kBerlin;
constexpr int kBritishWatchMargin = 100;
constexpr int kGermanCapitalReach = 400;
constexpr int kPercentiles = 100;
constexpr int kLeastRetreatOdds = 2;

bool holds(int nation, int area) { return ainfo.used(area) && ainfo[area].city_controller == nation; }

bool is_corps(int unit) { return unit_kind(unit) == UNIT_KIND_CORPS; }

// A route for the computer's land moves, -1 when none (an occupied minor
// closing the way counts as none too).
int route(int from, int to, int nation)
{
    if (!ainfo.valid_index(to)) return -1;
    path_clear();
    path_append(from);
    int length = 0;
    const int found = find_path(from, to, PATH_AI_LAND, nation, -1, length);
    return found < 0 ? -1 : found;
}

bool besieged_by(int area, int nation, bool controlled_too)
{
    const int besieger = city_besieger(area);
    return besieger != -1 && (besieger == nation || (controlled_too && controlling_power(besieger) == nation));
}

bool in_russian_front(int area)
{
    for (int a : kRussianFrontAreas)
        if (a == area) return true;
    return ainfo[area].nation == kFrenchRussianMinor;
}

// The units the odds pass leaves alone before it weighs anything (no draw).
bool passed_over(const RetreatPlan& plan, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int nation = plan.nation;
    if (area_scan::is_special(unit) && u.order_kind == kAdvanceGoal) return true;
    const bool on_map = ainfo.used(u.area);
    if (nation == MAJOR_FRANCE && game_state.year == kFrenchRussianYear && current_season() != SEASON_WINTER &&
        relation_of(MAJOR_FRANCE, kFrenchRussianMinor) == RELATION_FREE_STATE && on_map && in_russian_front(u.area))
        return true;
    if (u.nation == nation && is_corps(unit) && on_map && u.area == ai_retreat_capital(nation) &&
        ai_unit_odds(nation, unit) < kCapitalHoldOdds)
        return true;
    return nation == MAJOR_GREAT_BRITAIN && u.nation == kBalticMinor && on_map &&
           area_distance(u.area, kBritishWatchArea) <
               area_distance(kBritishHomeArea, kBritishWatchArea) - kBritishWatchMargin;
}

// Where a unit of nation 35 heads when its way home is closed.
int baltic_anchor()
{
    const int holder = controlling_power(kBalticMinor);
    if (holder == MAJOR_RUSSIA ||
        (holder == MAJOR_GREAT_BRITAIN && relation_of(MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA) == RELATION_ALLIED))
        return ai_retreat_capital(MAJOR_RUSSIA);
    if (holder != MAJOR_GREAT_BRITAIN && holder != MAJOR_RUSSIA) return ai_retreat_capital(holder);
    return ai_retreat_capital(kBalticMinor);
}

struct Anchor {
    int area = -1;
    int length = -1;
    bool skip = false;
};

// At home or beside it, with the capital held: the capital, else a minor's
// own capital, a free state's or conquered land's capital, the first
// neighbour it may fall back into. A unit with no route keeps its depot.
Anchor home_anchor(const RetreatPlan& plan, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int nation = plan.nation;
    const int owner = ainfo[u.area].nation;
    Anchor h{ai_retreat_capital(nation), -1, false};
    h.length = route(u.area, h.area, nation);
    if (h.length == -1 && u.nation != nation && !is_major_power(u.nation)) {
        h.area = u.nation == kBalticMinor && owner != kBalticMinor ? baltic_anchor() : ai_retreat_capital(u.nation);
        h.length = route(u.area, h.area, nation);
    }
    const int tie = relation_of(nation, owner);
    if (h.length == -1 && (tie == RELATION_FREE_STATE || tie == RELATION_CONQUERED)) {
        h.area = ai_retreat_capital(owner);
        h.length = route(u.area, h.area, nation);
    }
    if (h.length == -1) {
        h.area = find_retreat_neighbour(u.nation, u.area);
        if (h.area != -1) h.length = route(u.area, h.area, nation);
    }
    h.skip = h.length == -1 && ai_retreat_depot_in(nation, u.area);
    return h;
}

// Abroad: the nearest depot it can reach, else the capital, else its
// nearest controlled port. A unit guarding a depot stays with it unless
// the way to an own depot or the held capital is open.
Anchor abroad_anchor(const RetreatPlan& plan, int unit)
{
    const int area = unit_info[unit].area;
    const int nation = plan.nation;
    const bool depot_here = ai_retreat_depot_in(nation, area);
    int depot_area = -1;
    (void)nearest_depot_route(nation, area, area, depot_area);
    Anchor h;
    if (depot_area != -1) {
        h.area = depot_area;
        h.length = route(area, depot_area, nation);
        const int depot = find_depot_unit_in_area(nation, depot_area);
        const bool own_depot = depot >= 0 && unit_info[depot].nation == nation;
        h.skip = !(h.length != -1 && own_depot) && depot_here;
        return h;
    }
    h.area = ai_retreat_capital(nation);
    h.length = route(area, h.area, nation);
    if (!(h.length != -1 && holds(nation, h.area)) && !depot_here) h.area = find_nearest_controlled_port(nation, area);
    return h;
}

// Britain and Russia fall back on a held German capital near the front,
// when it lies nearer than their own.
bool german_capital_anchor(int nation, int area, int german, Anchor& h)
{
    const int capital = ai_retreat_capital(german);
    const int own = ai_retreat_capital(nation);
    if (!holds(german, capital) || area_distance(area, capital) >= kGermanCapitalReach ||
        area_distance(area, own) <= area_distance(capital, own))
        return true;
    h.area = capital;
    h.length = route(area, capital, nation);
    return h.length != -1;
}

// The anchor of a corps of the nation that is not besieged by others;
// skip when the unit stays.
Anchor route_check(const RetreatPlan& plan, int unit)
{
    const COUNTER& u = unit_info[unit];
    const int nation = plan.nation;
    Anchor h{ai_retreat_capital(nation), -1, false};
    if (plan.ordered[static_cast<std::size_t>(unit)]) return Anchor{h.area, -1, true};
    if (u.nation != nation && !is_major_power(u.nation) && u.area == ai_retreat_capital(u.nation))
        return Anchor{h.area, -1, true};
    const bool home_side = ainfo[u.area].nation == nation || area_borders_home_nation(u.area, nation) == 1;
    h = home_side && holds(nation, ai_retreat_capital(nation)) ? home_anchor(plan, unit) : abroad_anchor(plan, unit);
    if (h.skip || (u.nation != MAJOR_GREAT_BRITAIN && u.nation != MAJOR_RUSSIA)) return h;
    for (int german : {MAJOR_PRUSSIA, MAJOR_AUSTRIA})
        if (!german_capital_anchor(nation, u.area, german, h)) return Anchor{h.area, -1, true};
    return h;
}

bool route_checked(const RetreatPlan& plan, int unit)
{
    const COUNTER& u = unit_info[unit];
    return is_corps(unit) && ainfo.used(u.area) && ai_retreat_unit_of(plan.nation, unit) &&
           (ainfo[u.area].siege == 0 || besieged_by(u.area, plan.nation, false));
}

bool weighed(const RetreatPlan& plan, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area)) return false;
    if (ainfo[u.area].siege == 1 && !besieged_by(u.area, plan.nation, true)) return false;
    return ai_retreat_unit_of(plan.nation, unit) && is_corps(unit);
}

bool odds_pass_runs(const RetreatPlan& plan)
{
    const bool early_france = plan.nation == MAJOR_FRANCE && game_state.year < kFirstLateFrenchYear;
    return plan.strategic_ratio <= (early_france ? 1 : 2);
}

}  // namespace

int ai_odds_retreats(RetreatPlan& plan)
{
    if (!odds_pass_runs(plan)) return 0;
    const int nation = plan.nation;
    int ordered = 0;
    for (int unit : unit_info.used_indices()) {
        if (passed_over(plan, unit)) continue;
        Anchor anchor{ai_retreat_capital(nation), -1, false};
        if (route_checked(plan, unit)) {
            anchor = route_check(plan, unit);
            if (anchor.skip) continue;
        }
        const int percentile = roll_dice(1, kPercentiles);
        if (!weighed(plan, unit)) continue;
        const int odds = ai_retreat_odds_modified(plan, unit, ai_unit_odds(nation, unit));
        const int area = unit_info[unit].area;
        if (odds < kLeastRetreatOdds || ai_friendly_factors_in_range(nation, area) == 0) continue;
        const int destination = ai_odds_retreat_destination(plan, unit, anchor.area, odds, percentile);
        if (anchor.area < 1 || destination < 1) continue;
        ordered += ai_retreat_with_followers(plan, unit, destination, odds);
    }
    return ordered;
}

}  // namespace ardensk
