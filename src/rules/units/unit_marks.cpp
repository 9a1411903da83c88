/*
 * Fills unit_marks, the shared list that holds a number for each unit slot, with the units that
 * suit a given action. Two routines clear the list first; the other three scan one area and write
 * over whatever is there, so a caller wanting a fresh list has to clear it beforehand. on_side_of
 * supplies the common test of whose units count. A return inside a scan's lambda skips that one
 * unit, and the scan goes on.
 */
#include "rules/units/unit_marks.h"

#include <initializer_list>

#include "model/areas/area_scan.h"
#include "model/areas/sieges.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

using area_scan::each_unit_in;

void mark(int unit, int value)
{
    // Slot numbers such as -1, from an empty action argument or a full unit table, are dropped
    // here.
    if (unit_info.valid_index(unit)) unit_marks[unit] = value;
}

// The unit is the nation's, a free state's of it, or with allies an ally's.
bool on_side_of(const COUNTER& u, int nation, bool allies)
{
    if (u.nation == nation) return true;
    // Allies count only on request, while units of a free state always do.
    const int relation = relation_of(u.nation, nation);
    return relation == RELATION_FREE_STATE || (allies && relation == RELATION_ALLIED);
}

bool of_special_type(int unit, std::initializer_list<int> types)
{
    for (int type : types)
        if (unit_has_special_type(unit, type)) return true;
    return false;
}

bool mobile_land_unit(const COUNTER& u) { return u.movement != 0 && u.land_flag != 0; }

}  // namespace

void mark_units_at_location(int area, int box)
{
    clear_unit_marks();
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && unit_info[unit].slot == box) unit_marks[unit] = 1;
}

void mark_selected_units()
{
    clear_unit_marks();
    // The 2 sets apart a slot that holds no unit yet from the existing units, which get 1.
    if (action_arg1 == -1 && ainfo.valid_index(Edit_Area) && ainfo[Edit_Area].city_size > 0)
        mark(find_free_unit_slot(), 2);
    else
        mark(action_arg1, 1);
    if (action_arg2 != -1) mark(action_arg2, 1);
}

void mark_loadable_units(int nation, int area)
{
    if (!ainfo.valid_index(area) || ainfo[area].port == PORT_NONE) return;
    // Without a siege this stays -1 and the box test below excludes nothing.
    const int besiegers = ainfo[area].siege != 0 ? besieger_city_box(area) : -1;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!mobile_land_unit(u) || !on_side_of(u, nation, true)) return;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT) return;
        if (of_special_type(unit, {SPECIAL_COSSACK, SPECIAL_GUERRILLA, SPECIAL_FREIKORPS})) return;
        if (besiegers != -1 && u.slot == besiegers) return;
        // A suitable unit too large for the selected fleet gets an explicit 0, which also wipes a
        // mark left from before.
        unit_marks[unit] = fleet_carry_capacity(unit_selected, unit) >= 0 ? 1 : 0;
    });
}

void mark_transferable_units(int nation, int area, int allies, int count)
{
    // The count only switches the marking on or off; it does not limit how many units are marked.
    if (count < 1) return;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        const int kind = unit_kind(unit);
        // Leaders and garrisons drop out here, because only the three kinds named can pass.
        if (u.battle_state != 0 || (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_FLEET && kind != UNIT_KIND_DEPOT)) return;
        if (of_special_type(unit, {SPECIAL_FEUDAL, SPECIAL_GUERRILLA, SPECIAL_NO_FACTOR_TRANSFER, SPECIAL_COSSACK,
                                   SPECIAL_FREIKORPS}))
            return;
        if (on_side_of(u, nation, allies != 0)) unit_marks[unit] = 1;
    });
}

void mark_friendly_units_at(int nation, int area, int allies, int enemy, int count)
{
    if (count <= 0) return;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (u.battle_state != 0 || !mobile_land_unit(u) || !on_side_of(u, nation, allies != 0)) return;
        unit_marks[unit] = 1;
        const bool lent_by_non_enemy = u.lender != -1 && relation_of(u.lender, enemy) != RELATION_WAR;
        // The mark just set is taken back, and with it one from an earlier call, when the lender
        // is not at war with the enemy. A creatable state holding the unit keeps it marked.
        if (lent_by_non_enemy && nation_kind_of(u.nation) != NATION_KIND_CREATABLE) unit_marks[unit] = 0;
    });
}

}  // namespace ardensk
