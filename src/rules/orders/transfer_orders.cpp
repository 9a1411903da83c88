/*
 * Settles which garrison a corps may exchange factors with, making one if the city has none.
 * garrison_for_transfer runs the refusals in a fixed order and returns the first that applies;
 * creation comes after unit_refusal and place_refusal, so a refusal from those leaves no new
 * garrison behind. halt_after_garrison_transfer belongs after the transfer itself, which is done
 * by the caller.
 */
#include "rules/orders/transfer_orders.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/orders/city_orders.h"
#include "rules/orders/garrison_orders.h"
#include "rules/orders/order_outcomes.h"
#include "rules/orders/placement_orders.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

constexpr int kErrorRefused = 1;
constexpr int kErrorNoCity = 12;
constexpr int kErrorNotOwned = 24;
constexpr int kErrorNotInArea = 29;
constexpr int kErrorEnemyPresent = 33;
constexpr int kErrorSpecialUnit = 71;
constexpr int kErrorNoFactors = 85;
constexpr int kEntryClosedCapital = -4;

int garrison_factors(int unit)
{
    const COUNTER& u = unit_info[unit];
    return u.factors[FACTOR_INFANTRY][COUNTER::factor_current] + u.factors[FACTOR_MILITIA][COUNTER::factor_current];
}

bool minor_or_creatable(int nation)
{
    return nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR;
}

// The nation whose garrison takes the factors: a loaned unit's lender,
// unless the unit belongs to one of the two fixed special nations.
int garrison_nation(const COUNTER& u)
{
    return u.lender != -1 && !is_fixed_special_nation(u.nation) ? u.lender : u.nation;
}

// The refusals before any garrison is looked at: -1, or the error line.
int unit_refusal(int unit, int area, int owner)
{
    // A loaned unit gets past this test only if its nation is a fixed special one or creatable.
    // With garrison_nation this means that a creatable state's corps lent by nation 3 feeds nation
    // 3's garrison, while a fixed special nation's corps feeds its own.
    const COUNTER& u = unit_info[unit];
    if (u.lender != -1 && !is_fixed_special_nation(u.nation) && nation_kind_of(u.nation) != NATION_KIND_CREATABLE)
        return kErrorRefused;
    for (int special : {SPECIAL_FEUDAL, SPECIAL_FREIKORPS, SPECIAL_COSSACK, SPECIAL_INSURRECTION})
        if (unit_has_special_type(unit, special)) return kErrorSpecialUnit;
    if (u.area != area) return kErrorNotInArea;
    if (ainfo[area].city_size == 0) return kErrorNoCity;
    if (sum_enemy_city_factors(owner, area) > 0) return kErrorEnemyPresent;
    return -1;
}

// The refusals of the area's nation and of the unit's field box.
int place_refusal(int unit, int area, int owner)
{
    // Facing enemies matter only to a unit in one of the two field boxes; in any other slot this
    // test is skipped.
    const COUNTER& u = unit_info[unit];
    if ((u.slot == AREALOC_FIELD_FIRST || u.slot == AREALOC_FIELD_OPPOSING) && enemy_faces_box(owner, area, u.slot, 0))
        return kErrorEnemyPresent;
    const int holder = ainfo[area].nation;
    // A major holder passes without further tests. A minor or creatable one is refused when it is
    // the owner's free state with a war stance of -1, or when no power controls it.
    if (minor_or_creatable(holder)) {
        if (relation_of(holder, owner) == RELATION_FREE_STATE && free_state_war_stance(owner, holder) == -1)
            return kErrorRefused;
        if (controlling_power(holder) == -1) return kErrorRefused;
    }
    return -1;
}

// The new garrison of `owner` beside the unit: kOrderDone with its number,
// error 1, or kOrderUnchanged after the message of its making.
int create_field_garrison(int nation, int unit, int area, int owner, int& garrison)
{
    // Only the closed capital result stops the making; other results of the entry rules are passed
    // over here.
    if (check_area_entry_rules(unit, area) == kEntryClosedCapital || capital_closed_to(nation, area))
        return kErrorRefused;
    garrison = make_nation_garrison(owner, area, true);
    if (garrison < 0) return kOrderUnchanged;
    AINFO& a = ainfo[area];
    if (at_war(owner, a.nation)) {
        // Tested before the controller is replaced, since it asks about the old one. If the city
        // was held by a nation the owner is not at war with, the city still changes hands but the
        // capital status is not reset.
        if (at_war(owner, a.city_controller)) reset_capital_status(area);
        a.city_controller = owner;
        destroy_ships_building(area);
        mark_area_changed(area);
    }
    return kOrderDone;
}

}  // namespace

int garrison_for_transfer(int nation, int unit, int area, int& garrison)
{
    garrison = -1;
    const int owner = garrison_nation(unit_info[unit]);
    if (!nation_info.used(owner) || !nation_info.used(nation)) return kErrorNotOwned;
    if (const int refusal = unit_refusal(unit, area, owner); refusal != -1) return refusal;
    // From here on `garrison` can hold a number even when an error line is returned, so callers
    // should use it only with kOrderDone.
    garrison = find_nation_garrison_in_area(owner, area);
    if (garrison == -1 && garrison_factors(unit) == 0) return kErrorNoFactors;
    if (const int refusal = place_refusal(unit, area, owner); refusal != -1) return refusal;
    if (garrison == -1) {
        // A city holds one garrison: another nation's garrison keeps it.
        if (find_nation_garrison_in_area(-1, area) != -1) return kErrorNotOwned;
        if (const int made = create_field_garrison(nation, unit, area, owner, garrison); made != kOrderDone)
            return made;
    }
    // Factors on either side are enough: an empty corps beside a garrison of 3 passes. A garrison
    // just made cannot fail here for want of factors, because the corps was already found to have
    // some.
    if (garrison_factors(unit) == 0 && garrison_factors(garrison) == 0) return kErrorNoFactors;
    return kOrderDone;
}

void halt_after_garrison_transfer(int unit)
{
    mark_unit_and_its_nation(unit);
    unit_info[unit].move_flag = 1;
}

}  // namespace ardensk
