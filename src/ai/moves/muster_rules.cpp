/*
 * Judges one corps at a time for a redeployment toward a target: whether it may be drawn at all,
 * whether this target and goal refuse it, and which area it really marches for. The gates are
 * worked out once per muster and then passed to the per-unit test, while the refusal and the
 * redirection take a case that also names the goal and the unit. Everything is read from the
 * shared unit, area and nation tables and nothing is written. The per-unit test is the one that
 * checks the corps stands in a used area, so it has to come before the other two, which index by
 * that area unchecked.
 */
#include "ai/moves/muster_rules.h"

#include "ai/knowledge/fixed_lists.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

using area_scan::maximum_factor;
constexpr int kEasternRallyArea = kStPetersburg;  // Russia's gathering point against the west
constexpr int kWarsawBorderAreas[] = {273, 274};
constexpr int kRussianBlackSeaShore[] = {223, 224, 253, 254, 289, 290};
constexpr int kBalkanRallyArea = kKiev;          // Russia's gathering point against the Balkans
constexpr int kBalkanTargetArea = kMinsk;
constexpr int kPolishTargetArea = kHelsingfors;
constexpr int kAustrianRallyArea = kMunich;      // Austria's gathering point on the road to Paris
constexpr int kAustrianMeasureArea = kStrasbourg;
constexpr int kLentForcesNations[] = {76, 77};   // their corps march whoever lent them
constexpr int kGarrisonedMinors[] = {11, 12, 37, 38, 39, 40, 41, 42};
constexpr int kRussianOnlyLands[] = {34, 35, 36};
constexpr int kBritishFronts[] = {MAJOR_FRANCE, MAJOR_SPAIN, kPortugal, 47};
constexpr int kFrenchEasternMinors[] = {27, 28, 29, 30, 31};
constexpr int kBritishLateAllies[] = {MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA, 35};
constexpr int kLateFrontMinors[] = {33, 35};
// These limits are compared with area_distance using strict signs, so a corps exactly at a limit
// is not refused by it.
constexpr int kTooNearEnemyTarget = 400;
constexpr int kTooNearOwnTarget = 150;
constexpr int kCapitalTooFar = 500;
constexpr int kGoalCapitalDefence = 2;
constexpr int kGoalPeaceMuster = 16;

// Gives -1 for a number outside the nation table, so a comparison with a real area fails instead
// of reading past the table.
int capital(int nation) { return nation_info.valid_index(nation) ? nation_info[nation].capital_area : -1; }

bool is_port_capital_of(int area, int nation) { return ainfo[area].port != 0 && area == capital(nation); }

int area_owner(int unit) { return ainfo[unit_info[unit].area].nation; }

// The front rules accept this in place of a Franco-Spanish war, so a peace forced on the pair does
// not release the corps there.
bool france_bound_to_spain() { return nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] > 0; }

// Where a corps stands decides whether it may march for the target at all:
// Britain's island and the peninsula keep to their own wars, the garrisoned
// minors to their own defence, and Britain before 1814 fights from its own
// fronts only.
bool may_leave(const MusterGates& g, int owner)
{
    const int tn = g.target_nation;
    // Both sides must agree: corps on British soil serve only targets of Britain, and corps
    // elsewhere never do. With owner Britain and target France the test is true != false, so the
    // corps stays.
    if ((owner == MAJOR_GREAT_BRITAIN) != (tn == MAJOR_GREAT_BRITAIN)) return false;
    if (owner == MAJOR_SPAIN && (tn == MAJOR_TURKEY || tn == MAJOR_RUSSIA)) return false;
    if ((owner == MAJOR_TURKEY || owner == MAJOR_RUSSIA) && tn == MAJOR_SPAIN) return false;
    // A garrisoned minor releases its corps only for a target nation that is the minor itself, or
    // for its own capital when that is a port.
    if (is_one_of(owner, kGarrisonedMinors) && tn != owner && !is_port_capital_of(g.target_area, owner)) return false;
    if (g.nation != MAJOR_RUSSIA && is_one_of(owner, kRussianOnlyLands)) return false;
    if (g.nation == MAJOR_GREAT_BRITAIN && game_state.year < 1814 && !is_one_of(owner, kBritishFronts) &&
        !is_port_capital_of(g.target_area, owner))
        return false;
    return true;
}

// A corps in a minor the nation campaigns in stays there, unless it is
// one of the late wars' marches on Paris or Russia's road to Warsaw, or
// Britain's peninsular army while France fights Spain there.
bool held_in_campaign_minor(const MusterCase& c, int owner)
{
    // From here on, false only lifts this one hold; the other refusals still apply to the corps.
    if (ai_minor_allowed(c.nation, owner) <= 0) return false;
    if (is_one_of(c.nation, kBritishLateAllies) && is_one_of(owner, kLateFrontMinors) && c.target_nation == MAJOR_FRANCE &&
        c.target_area == capital(MAJOR_FRANCE) && game_state.year > 1813)
        return false;
    // The gates can narrow this same muster to corps standing in kFinland. Without the exception
    // the campaign hold could refuse the very corps they let through.
    if (c.nation == MAJOR_RUSSIA && c.target_area == kEasternRallyArea && owner == kFinland) return false;
    const bool british = c.nation == MAJOR_GREAT_BRITAIN || controlling_power(c.nation) == MAJOR_GREAT_BRITAIN;
    if (british && at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN) && at_war(MAJOR_FRANCE, MAJOR_SPAIN) &&
        strength_in_nation_territory(MAJOR_FRANCE, MAJOR_SPAIN) != 0)
        return false;
    return true;
}

// The fronts the scenario keeps manned whatever else the nation wants.
bool holds_a_front(const MusterCase& c, int owner)
{
    const COUNTER& u = unit_info[c.unit];
    const int tn = c.target_nation;
    if (c.nation == MAJOR_FRANCE && is_one_of(tn, {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, MAJOR_TURKEY}) &&
        (at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)) && is_one_of(owner, kFrenchEasternMinors))
        return true;
    // Holds Portuguese corps only; other corps under British control may still go against Spain.
    if (c.nation == MAJOR_GREAT_BRITAIN && tn == MAJOR_SPAIN && controlling_power(kPortugal) == MAJOR_GREAT_BRITAIN &&
        at_war(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE) && (at_war(MAJOR_SPAIN, MAJOR_FRANCE) || france_bound_to_spain()) &&
        ai_friendly_factors_in_range(kPortugal, kLisbon) > 0 && u.nation == kPortugal)
        return true;
    if (game_state.year < 1814 && tn == MAJOR_FRANCE && at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN) &&
        (at_war(MAJOR_FRANCE, MAJOR_SPAIN) || france_bound_to_spain()) && owner == MAJOR_SPAIN) {
        // Portuguese corps count as peninsular only while Britain or Spain controls Portugal.
        const bool peninsular = u.nation == MAJOR_GREAT_BRITAIN || u.nation == MAJOR_SPAIN ||
                                (u.nation == kPortugal && is_one_of(controlling_power(kPortugal), {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}));
        // Any one of three reads is enough, and the last concerns Spain itself: enemy corps in its
        // homeland hold the army there even when neither eastern capital is in range.
        const bool east_threatened = ai_friendly_factors_in_range(MAJOR_FRANCE, capital(MAJOR_PRUSSIA)) != 0 ||
                                     ai_friendly_factors_in_range(MAJOR_FRANCE, capital(MAJOR_AUSTRIA)) != 0 ||
                                     count_enemy_corps_in_homeland(MAJOR_SPAIN) != 0;
        if (peninsular && east_threatened) return true;
    }
    return false;
}

// For a nation defending its own capital on its own land, distances from 150 to 500 pass: 149 is
// too near to be worth the march and 501 too far. Against an enemy's own land a corps at 399 is
// refused and one at 400 passes.
bool too_near_or_far(const MusterCase& c)
{
    const int d = area_distance(unit_info[c.unit].area, c.target_area);
    const int target_owner = ainfo[c.target_area].nation;
    if (at_war(c.nation, c.target_nation) && target_owner == c.target_nation && d < kTooNearEnemyTarget) return true;
    if (target_owner == c.nation && d < kTooNearOwnTarget) return true;
    return c.target_area == capital(c.nation) && c.goal == kGoalCapitalDefence && d > kCapitalTooFar;
}

bool wrong_kind(const MusterCase& c, int owner)
{
    const COUNTER& u = unit_info[c.unit];
    const bool guard = maximum_factor(u, FACTOR_GUARD) != 0;
    const bool artillery = maximum_factor(u, FACTOR_ARTILLERY) != 0;
    if (c.nation == MAJOR_FRANCE && is_one_of(c.target_nation, {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, MAJOR_TURKEY}) &&
        (guard || artillery))
        return true;
    if (c.nation == MAJOR_FRANCE && c.target_nation == MAJOR_RUSSIA && guard && owner == MAJOR_RUSSIA) return true;
    // Applies to every nation and every target, unlike the French rules above it: artillery
    // standing on Russian land is not drawn away.
    if (artillery && owner == MAJOR_RUSSIA) return true;
    return c.nation == MAJOR_AUSTRIA && unit_has_special_type(c.unit, SPECIAL_INSURRECTION) != 0;
}

}  // namespace

// Both flags stay false except for Russia mustering on its own rally area. They are a snapshot of
// where its forces stood, so they must be worked out again once those forces have moved. When both
// are set, a corps must meet both: stand in 273 or 274, and that area must belong to kFinland.
MusterGates muster_gates(int nation, int target_nation, int target_area)
{
    MusterGates g{nation, target_nation, target_area};
    if (nation == MAJOR_RUSSIA && target_nation == MAJOR_RUSSIA && target_area == kEasternRallyArea) {
        g.only_from_warsaw = strength_in_nation_territory(MAJOR_RUSSIA, kFinland) >= 1;
        g.only_from_border = sum_own_field_land_factors(MAJOR_RUSSIA, kWarsawBorderAreas[0]) >= 1 ||
                             sum_own_field_land_factors(MAJOR_RUSSIA, kWarsawBorderAreas[1]) >= 1;
    }
    return g;
}

bool muster_may_take(const MusterGates& g, int unit)
{
    const COUNTER& u = unit_info[unit];
    // Comes first because the tests below index the area table with this area.
    if (!ainfo.used(u.area) || !area_scan::belongs_to(u, g.nation)) return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0 ||
        unit_has_special_type(unit, SPECIAL_FREIKORPS) != 0)
        return false;
    // A corps that already has an order target or an intercept mode is spoken for; negative values
    // mean it is free.
    if (u.order_target >= 0 || u.intercept_mode >= 0) return false;
    const int owner = ainfo[u.area].nation;
    if (g.only_from_warsaw && owner != kFinland) return false;
    if (g.only_from_border && !is_one_of(u.area, kWarsawBorderAreas)) return false;
    // A minor's corps is not drawn away while its own capital is under siege.
    if (!is_major_power(u.nation)) {
        const int home = capital(u.nation);
        if (ainfo.valid_index(home) && ainfo[home].siege == 1) return false;
    }
    // A lent corps marches only against a nation its lender is at war with; a lender of -1 means
    // it is not on loan. Corps of nations 76 and 77 are exempt.
    const bool lender_fights = u.lender == -1 || (nation_info.valid_index(u.lender) && at_war(u.lender, g.target_nation));
    if (!lender_fights && !is_one_of(u.nation, kLentForcesNations)) return false;
    if (!may_leave(g, owner)) return false;
    return get_unit_area_if_enemy(unit) < 0;
}

// One veto is enough, and an exception inside one test does not override another.
bool muster_refuses(const MusterCase& c)
{
    const int owner = area_owner(c.unit);
    return held_in_campaign_minor(c, owner) || holds_a_front(c, owner) || too_near_or_far(c) || wrong_kind(c, owner);
}

// Returns the target unchanged when no rule fits. The rules depend on where the corps stands now,
// so asking again after it has moved can give a different area.
int muster_redirect(const MusterCase& c)
{
    const int area = unit_info[c.unit].area;
    const int owner = area_owner(c.unit);
    int target = c.target_area;
    if (c.nation == MAJOR_RUSSIA) {
        if ((target == kBalkanTargetArea || target == capital(kPoland)) && is_one_of(area, kRussianBlackSeaShore))
            target = kBalkanRallyArea;
        if ((target == kPolishTargetArea || target == capital(kFinland)) &&
            area_distance(area, kWarsawBorderAreas[0]) > area_distance(kEasternRallyArea, kWarsawBorderAreas[0]) &&
            owner == MAJOR_RUSSIA && area != kWarsawBorderAreas[1])
            target = kEasternRallyArea;
    }
    const int paris = capital(MAJOR_FRANCE);
    // Holds only while the corps is on Austrian land and farther from Paris than
    // kAustrianMeasureArea; past either limit it heads for Paris itself.
    if (c.nation == MAJOR_AUSTRIA && target == paris && c.goal == kGoalPeaceMuster && owner == MAJOR_AUSTRIA &&
        area_distance(area, paris) > area_distance(kAustrianMeasureArea, paris))
        target = kAustrianRallyArea;
    return target;
}

}  // namespace ardensk
