/*
 * Opens the two order dialogs of the map, after checking that the local player may give the
 * orders. For standing orders, the unit's kind, special type and place in or out of a city box
 * decide which kinds are offered, and the window is asked to show them one after another. For the
 * order of moves, the phases are searched for the first one whose order the local nation chooses.
 * Both read the shared game state and the current selection, and leave the dialogs to the window.
 */
#include "ui/order_actions.h"

#include "model/areas/area_scan.h"
#include "model/areas/reach_table.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "ui/map_action_common.h"
#include "ui/map_action_frame.h"
#include "ui/standing_orders_view.h"

namespace ardensk {

namespace {
constexpr int kBritishFixedPhase = 3;
constexpr int kFrenchFixedPhase = 4;
constexpr int kFixedDominance = 2;

void add_kind(StandingOrderKinds& kinds, int kind)
{
    // A kind beyond the second is dropped, so the array cannot be overrun.
    if (kinds.count < 2) kinds.kinds[kinds.count++] = kind;
}

// The nation whose phase order is fixed while its dominance is 2.
bool move_order_fixed(int nation, int phase)
{
    // The record is read only for a nation in use; any dominance other than 2 leaves the order
    // free.
    if (!nation_info.used(nation) || nation_info[nation].dominance != kFixedDominance) return false;
    return (nation == MAJOR_GREAT_BRITAIN && phase == kBritishFixedPhase) || (nation == MAJOR_FRANCE && phase == kFrenchFixedPhase);
}

}  // namespace

// The order of the tests is the order in which the dialogs open. A Cossack or Freikorps corps in a
// city box gets two kinds: irregular first, then garrison or leader by its side of the siege. The
// same corps outside the box gets only the irregular kind.
StandingOrderKinds standing_order_kinds(int unit)
{
    StandingOrderKinds kinds;
    if (!unit_info.used(unit)) return kinds;
    const COUNTER& u = unit_info[unit];
    const int kind = unit_kind(unit);
    const bool irregular = unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS);
    if (kind == UNIT_KIND_FLEET) add_kind(kinds, STANDING_ORDERS_FLEET);
    if (irregular) add_kind(kinds, STANDING_ORDERS_IRREGULAR);
    if ((kind == UNIT_KIND_LEADER || kind == UNIT_KIND_CORPS) && !area_scan::in_city_box(u) && !irregular)
        add_kind(kinds, STANDING_ORDERS_LEADER);
    if (kind == UNIT_KIND_GARRISON || (kind == UNIT_KIND_CORPS && area_scan::in_city_box(u))) {
        // Units besieging the city take the orders of a field army.
        const bool besieging = u.slot == besieger_city_box(u.area);
        add_kind(kinds, besieging ? STANDING_ORDERS_LEADER : STANDING_ORDERS_GARRISON);
    }
    return kinds;
}

void unit_orders_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    const int unit = unit_selected;
    if (!unit_info.used(unit) || !nation_info.used(current) || get_local_nation() != current) return;
    const int nation = unit_info[unit].nation;
    // The relation is asked from the unit's nation toward the current one, so the free state must
    // be the owner of the unit.
    if (nation != current && relation_of(nation, current) != RELATION_FREE_STATE) return;
    const StandingOrderKinds kinds = standing_order_kinds(unit);
    for (int i = 0; i < kinds.count; ++i) {
        map_action_mode = 0;
        window.show_standing_orders(kinds.kinds[i]);
    }
    // This part runs even when the unit takes no standing orders: no dialog opens, but the move
    // stack and the reach highlight are still cleared.
    map_action_mode = 0;
    window.set_map_cursor(MapCursor::normal);
    clear_move_stack();
    clear_reach_highlight();
    show_status("");
    window.colour_areas_by_control();
    redraw_and_refresh(window);
}

void change_move_action(MapClickWindow& window)
{
    const int current = game_state.current_nation;
    // The fixed order is judged by the current nation, while the search below goes by the local
    // one.
    if (move_order_fixed(current, game_state.phase))
        return show_game_message(get_local_nation(), "You Can Not Change Move Order!", true);
    const int local = get_local_nation();
    for (int index = 0; index < kPhaseCount; ++index) {
        // The month's end and the unused places have no order of play to
        // choose: asking them would only tell of an invalid phase.
        if (phase_group_of_type(phase_type_at(index)) < 0) continue;
        // Without the test for -1, a phase whose chooser is also reported as -1 would count as a
        // match.
        if (local == -1 || play_order_chooser(index) != local) continue;
        window.show_move_order(index);
        return;
    }
    // Reached only when no phase was found, since the first match returns.
    window_seam_beep();
}

}  // namespace ardensk
