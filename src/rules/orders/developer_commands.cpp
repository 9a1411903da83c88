/*
 * Changes records straight from developer input, past the costs and checks of the normal orders.
 * The small commands write a field and set the change mark of the record. The unit commands rely
 * on the ordinary placement and movement functions, so the lists of units in the boxes and the
 * unit's own position have to be kept in step by the order of the calls. Garrisons are a special
 * case throughout: taking one off the map deletes its counter.
 */
#include "rules/orders/developer_commands.h"

#include <cstdint>

#include "model/session/bounded_text.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/economy/economic_phase.h"
#include "rules/economy/piracy.h"
#include "rules/economy/trade.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/debts.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/factor_operations.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_reload.h"

namespace ardensk {

void developer_lend_unit(int unit, int nation)
{
    if (!unit_info.used(unit) || !nation_info.used(nation)) return;
    COUNTER& u = unit_info[unit];
    // An existing loan is undone first, or the borrower would be recorded as lender and the owner
    // lost. A unit of nation 3 lent to 5 and now to 7 returns to 3, then ends with lender 3 and
    // nation 7.
    if (u.lender != -1) {
        u.nation = u.lender;
        u.lender = -1;
    }
    u.lender = u.nation;
    u.nation = nation;
    mark_unit_changed(unit);
}

void developer_restore_own_control(int nation)
{
    if (!nation_info.used(nation)) return;
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == nation) {
            ainfo[area].controller = static_cast<std::int8_t>(nation);
            mark_area_changed(area);
        }
    for (int province : province_info.used_indices())
        if (province_info[province].owner == nation) {
            province_info[province].controller = nation;
            mark_province_changed(province);
        }
}

void developer_add_money(int nation, int amount)
{
    if (!nation_info.used(nation)) return;
    nation_info[nation].money += amount;
    mark_nation_changed(nation);
}

void developer_mark_unit_changed(int unit)
{
    if (unit_info.used(unit)) mark_unit_changed(unit);
}

void developer_mark_nation_changed(int nation)
{
    if (nation_info.used(nation)) mark_nation_changed(nation);
}

void developer_mark_majors_changed() { mark_majors_changed(); }

void developer_run_every_economy()
{
    // The trade flags are brought up to date before any nation's economic step is run.
    update_us_trade_flags();
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (!nation_info.used(nation)) continue;
        if (nation_info[nation].kind == NATION_KIND_MAJOR) {
            piracy_check(nation);
            economic_phase(nation, true);
            continue;
        }
        // political_status fills both variables; only the code matters here, and nations that are
        // neither majors nor free states are passed over.
        int partner = -1, code = 0;
        political_status(nation, partner, code);
        if (code == RELATION_FREE_STATE) economic_phase(nation, false);
    }
    // Debts wait until the loop is over, so they are settled after every nation's step and not
    // between two of them.
    pay_debts();
}

void developer_remove_unit(int unit)
{
    if (!unit_info.used(unit)) return;
    switch (unit_kind(unit)) {
        case UNIT_KIND_GARRISON: delete_unit_counter(unit); break;
        case UNIT_KIND_LEADER: move_leader(unit, LOCATION_UNPLACED, LOCATION_UNPLACED); break;
        default: move_unit(unit, LOCATION_UNPLACED, LOCATION_UNPLACED); break;
    }
}

bool developer_disband_unit(int unit)
{
    if (!unit_info.used(unit)) return false;
    zero_current_factors(unit);
    // The box is left while area and slot still name it; the move to the force pool below changes
    // the unit's position.
    remove_from_area(unit_info[unit].area, unit_info[unit].slot, unit);
    if (unit_kind(unit) == UNIT_KIND_GARRISON)
        delete_unit_counter(unit);
    else
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    return true;
}

bool developer_reload_unit(int unit)
{
    // The reload returns the unit's own number on success. Any other answer ends here, before the
    // area is overwritten.
    if (reload_unit_from_database(unit, "") != unit) return false;
    unit_info[unit].area = -1;
    return true;
}

bool developer_place_unit(int unit, int area, int box)
{
    // The old position is kept in locals because the fallback at the end needs it after the unit
    // has been taken out of its box.
    const int from_area = unit_info[unit].area;
    const int from_box = unit_info[unit].slot;
    if (remove_from_area(from_area, from_box, unit) == -1)
        show_message_box(bounded_text("COULD NOT DELETE UNIT IN PBEM/IP MOVE\nUnit (%s)", get_unit_display_name(unit)));
    // The scope lasts to the end of the function, so it also covers the attempt to put the unit
    // back, not just the new placement.
    const ForcedPlacementScope forced;
    if (add_to_area(unit, area, box) == kPlacementDone) return true;
    show_message_box(bounded_text("%s add_to_area Error! Unit num %d", unit_info[unit].name, unit));
    // Back where it stood, so that no unit is left outside every box; a
    // unit off the map (but aboard) never left its place.
    if (from_area < 0 && from_area != LOCATION_ABOARD) return false;
    if (add_to_area(unit, from_area, from_box) != kPlacementDone) move_unit(unit, LOCATION_UNPLACED, LOCATION_UNPLACED);
    return false;
}

}  // namespace ardensk
