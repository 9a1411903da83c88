/*
 * Changes the records of a scenario being set up, leaving the actual work to the rules for free
 * states, cessions, kingdoms and moves. Each function picks the rule that fits the kind of nation
 * or unit, and the first two turn the outcome into an order result.
 */
#include "rules/orders/editor_orders.h"

#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/diplomacy/cessions.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_resets.h"

namespace ardensk {

namespace {

constexpr int kErrorNoKingdom = 69;
constexpr int kFreeStateStatus = 3;

}  // namespace

int add_province_in_editor(int nation, int province)
{
    // Tested before the tables are read; the 0 stays distinct from kOrderUnchanged, which means a
    // kind of nation that cannot be given provinces here.
    if (!nation_info.used(nation) || !province_info.used(province)) return 0;
    const int kind = nation_kind_of(nation);
    if (kind == NATION_KIND_CREATABLE) {
        nation_info[nation].status = kFreeStateStatus;
        mark_nation_changed(nation);
        create_free_state(nation, province);
    } else if (kind == NATION_KIND_MAJOR) {
        cede_province(province_info[province].controller, nation, province);
    } else {
        return kOrderUnchanged;
    }
    return kOrderDone;
}

int create_kingdom_in_editor(int nation, int province)
{
    const int state = find_creatable_state(province, nation);
    // The test for a negative state comes first, so create_poland is never called without one. It
    // serves whichever state was found.
    if (state < 0 || create_poland(state, nation) == -1) return kErrorNoKingdom;
    return kOrderDone;
}

void unplace_units_for_editor()
{
    reset_all_unit_links();
    reset_unit_locations();
}

void send_unit_in_editor(int unit, int location)
{
    // Leaders have a move function of their own, so the kind must be known before moving.
    if (unit_kind(unit) == UNIT_KIND_LEADER)
        move_leader(unit, location, location);
    else
        move_unit(unit, location, location);
}

}  // namespace ardensk
