/*
 * Lets one selected unit or every eligible unit of the acting nation forage, then puts the map
 * back in its normal state. Both actions check the nation first, leave the outcome to the supply
 * rules and finish through the same reset of mode, cursor and highlight. Refusals return before
 * that reset, so they leave the map mode as it was.
 */
#include "ui/forage_actions.h"

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/orders/forage_orders.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kCannotForageKind = 71;
constexpr int kCannotForage = 74;

void end_forage(MapClickWindow& window, int shown_unit)
{
    window.show_unit_panel(shown_unit);
    map_action_mode = 0;
    window.set_map_cursor(MapCursor::normal);
    clear_reach_highlight();
    window.redraw_map_overlays();
}

}  // namespace

void forage1_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int unit = selected_unit_or_none();
    if (!nation_numbers(nation) || unit < 0) return refuse_with_beep();
    if (!forages_by_kind(unit)) return show_error(kCannotForageKind);
    if (!forages_for_nation(unit, nation)) return refuse_with_beep();
    // The siege case is tried before the ordinary one. Results no_roll and ended close the action
    // here, and any other result goes on to the checks below.
    const BesiegedForage besieged = forage_while_besieged(nation, unit);
    if (besieged == BesiegedForage::no_roll || besieged == BesiegedForage::ended) return end_forage(window, unit);
    if (!unit_may_forage(unit)) return show_error(kCannotForage);
    const COUNTER& u = unit_info[unit];
    // A unit in slot 1 of an area with siege 1 is not asked about its movement, nor is a unit with
    // no points left; with_move stays 0 for both.
    const bool besieged_in_city = ainfo.used(u.area) && ainfo[u.area].siege == 1 && u.slot == 1;
    int with_move = 0;
    if (!besieged_in_city && u.movement_points > 0 &&
        ask_yes_no(nation, "Use Unused Move Points?", "YES - Does Not Allow Assault After Field Combat Victory") ==
            ANSWER_YES)
        with_move = 1;
    const UnitForage forage = forage_ordered_unit(nation, unit, with_move);
    // Result 0 beeps only when there is a report to show with it.
    if (forage.result == 0 && !forage.report.empty()) window_seam().beep();
    if (!forage.report.empty()) show_status(forage.report);
    end_forage(window, unit);
    window.refresh_map();
}

void autoforage_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    forage_every_unit(nation);
    end_forage(window, selected_unit_or_none());
    window.colour_areas_by_control();
    window.refresh_map();
}

}  // namespace ardensk
