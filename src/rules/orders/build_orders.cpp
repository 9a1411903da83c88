/*
 * Moves counters between the force pool, the off-map state and the map, and settles what each step
 * costs. A unit's area field carries its purchase state: -5 means it waits in the force pool, -1
 * that it is off the map and can be placed. No separate purchase record is kept here, so
 * settle_counter_purchase derives the offer again from that field before it touches money or area.
 * Placing a Freikorps goes through the same raising step as the other units once the capital has
 * been judged.
 */
#include "rules/orders/build_orders.h"

#include <cstdint>
#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/factor_operations.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

constexpr int kAreaForcePool = -5;
constexpr int kAreaOffMap = -1;

bool special_unit(int unit)
{
    for (int type : {SPECIAL_FEUDAL, SPECIAL_COSSACK, SPECIAL_GUERRILLA, SPECIAL_INSURRECTION, SPECIAL_FREIKORPS})
        if (unit_has_special_type(unit, type)) return true;
    return false;
}

}  // namespace

bool feudal_unit_may_return(int unit)
{
    if (!unit_info.used(unit)) return false;
    const int area = unit_info[unit].area;
    return unit_has_special_type(unit, SPECIAL_FEUDAL) == 1 && (area == kAreaOffMap || area == kAreaForcePool) &&
           special_unit_home_available(unit) == 1;
}

bool freikorps_may_enter_capital(int nation)
{
    if (!nation_info.used(nation)) return false;
    const int capital = nation_info[nation].capital_area;
    // The index test has to stand first: a nation without a valid capital area would otherwise
    // index ainfo out of range.
    return ainfo.valid_index(capital) && ainfo[capital].siege == 0 && ainfo[capital].controller == nation;
}

int raise_unit_in_area(int unit, int area)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return kOrderUnchanged;
    move_unit(unit, area, 0);
    mark_unit_changed(unit);
    refill_unit_factors(unit);
    return kOrderDone;
}

int place_freikorps_in_capital(int unit, int nation)
{
    if (!freikorps_may_enter_capital(nation)) return kOrderUnchanged;
    return raise_unit_in_area(unit, nation_info[nation].capital_area);
}

int bring_unit_out_of_exile(int unit, int nation, int cost)
{
    if (!unit_info.used(unit)) return kOrderUnchanged;
    COUNTER& u = unit_info[unit];
    char text[160];
    // A text longer than 159 characters is cut and still terminated. A negative result is a
    // formatting failure, and the headline is then empty instead of reading an undefined buffer.
    if (std::snprintf(text, sizeof text, "%s Brought Out Of Exile For %d PP", get_unit_display_name(unit), cost) < 0)
        text[0] = '\0';
    add_headline(text);
    u.area = kAreaOffMap;
    u.slot = -1;
    nation_info[u.nation].pp = static_cast<std::int8_t>(nation_info[u.nation].pp - cost);
    clamp_political_points(u.nation);
    mark_nation_changed(nation);
    mark_unit_changed(unit);
    return kOrderDone;
}

CounterPurchase counter_purchase_offer(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || special_unit(unit)) return CounterPurchase::none;
    // At least 1 money is required, so buying can bring the treasury down to 0 but not below. A
    // leader in the force pool fails this test and, with area -5, gets none from the last line.
    if (u->area == kAreaForcePool && !unit_is_kind(unit, UNIT_KIND_LEADER) && nation_info[u->nation].money > 0)
        return CounterPurchase::buy;
    return u->area == kAreaOffMap ? CounterPurchase::cancel : CounterPurchase::none;
}

int settle_counter_purchase(int unit, int nation, CounterPurchase purchase)
{
    // A second click on the same purchase ends here: after a buy the area is -1, the offer has
    // become cancel, and no money is taken twice.
    if (purchase == CounterPurchase::none || counter_purchase_offer(unit) != purchase) return kOrderUnchanged;
    COUNTER& u = unit_info[unit];
    NATION& payer = nation_info[u.nation];
    const bool buy = purchase == CounterPurchase::buy;
    u.area = buy ? kAreaOffMap : kAreaForcePool;
    payer.money += buy ? -1 : 1;
    // The acting nation and the unit's own nation can differ, so both are marked; the money moved
    // on the latter's record.
    mark_nation_changed(nation);
    mark_nation_changed(u.nation);
    mark_unit_changed(unit);
    return kOrderDone;
}

}  // namespace ardensk
