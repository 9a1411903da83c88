/*
 * Brings a unit from off the map into an area's box, fills it from the nation's force pool and
 * takes the fee for it. Callers place first, and fill and charge only once ai_place_unit has
 * returned true. Placements, refusals and drawn factors leave lines in the debug log.
 */
#include "ai/economy/pool_placement.h"

#include "ai/economy/transfer_factors.h"
#include "model/areas/area_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/area_placement.h"
#include "rules/economy/treasury.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

bool ai_due_this_turn(int nation, int factor_type)
{
    return force_pool_count(nation, game_state.turn, factor_type) > 0;
}

bool ai_place_unit(int nation, int unit, int area, int box)
{
    if (!nation_info.valid_index(nation) || !unit_info.used(unit) || !ainfo.valid_index(area)) return false;
    const char* format = box == AREALOC_PORT ? "<PLACESEAUNIT> (UNIT)[%d]%s (AREA)[%d]%s"
                                             : "<PLACELANDUNIT> (UNIT)[%d]%s (AREA)[%d]%s";
    debug_log(bounded_text(format, unit, unit_info[unit].name, area, ainfo[area].name));
    const int result = add_to_area(unit, area, box);
    if (result == kPlacementDone) return true;
    debug_log("<PLACEERROR>");
    debug_log(bounded_text("(NATION)[%d]%s (UNIT)[%d]%s (AREA)[%d]%s (ERR)%s", nation, nation_info[nation].name, unit,
                           unit_info[unit].name, area, ainfo[area].name, error_text(result).c_str()));
    return false;
}

void ai_log_cannot_place(int unit)
{
    debug_log(bounded_text("<CANNOT PLACE %s>", get_unit_display_name(unit)));
}

int ai_fill_from_pool(int nation, int unit, int first_type, int last_type)
{
    int total = 0;
    // Both ends are included, so passing one type twice draws just that type. The callers' ranges
    // rest on the numeric order of the factor constants.
    for (int type = first_type; type <= last_type; ++type) {
        const int drawn = add_factors_from_pool(nation, unit, type, -1);
        if (drawn <= 0) continue;
        debug_log(bounded_text("<ADDFACTORS> (UNIT)%s (TYPE)%d (QTY)%d", unit_info[unit].name, type, drawn));
        total += drawn;
    }
    return total;
}

void ai_charge_placement_fee(int nation)
{
    // With 2 in the treasury the fee leaves 1; with 1 or less the unit comes free, so the fee
    // cannot empty the treasury.
    if (nation_info[nation].money <= 1) return;
    spend_money(nation, 1);
}

void ai_garrisons_feed_corps(int corps)
{
    const COUNTER& r = unit_info[corps];
    if (!ainfo.valid_index(r.area) || ainfo[r.area].siege != 0) return;
    // Acting nations are compared, not owners, so a garrison of another nation also gives when the
    // same nation acts for both.
    const int acting = ai_acting_nation(corps);
    for (int g : unit_info.used_indices()) {
        if (g == corps || unit_info[g].area != r.area || unit_kind(g) != UNIT_KIND_GARRISON) continue;
        if (ai_acting_nation(g) == acting) ai_transfer_factors(g, corps);
    }
}

}  // namespace ardensk
