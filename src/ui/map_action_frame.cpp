/*
 * Turns the global selection and the current nation into checked numbers, with -1 for whatever is
 * not a record in use, so that a caller has one value to test before it indexes a table.
 */
#include "ui/map_action_frame.h"

#include "model/context/developer_dice_switches.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/orders/withdrawal_orders.h"

namespace ardensk {

int selected_area_or_none() { return ainfo.used(Edit_Area) ? Edit_Area : -1; }

int selected_area_nation()
{
    const AINFO* area = ainfo.find(selected_area_or_none());
    // An area in use may still carry a nation number that is no nation record, so both are tested.
    if (area == nullptr || !nation_info.used(area->nation)) return -1;
    return area->nation;
}

int selected_unit_or_none() { return unit_info.used(unit_selected) ? unit_selected : -1; }

void refuse_with_beep() { window_seam().beep(); }

int acting_current_nation() { return nation_info.used(game_state.current_nation) ? game_state.current_nation : -1; }

bool break_no_trade_term(int nation, int imposer)
{
    // An imposer of -1 fails the range test, so there is no term to break and the trade goes on
    // unasked.
    if (!nation_numbers(nation, imposer)) return true;
    const std::string question = bounded_text(
        "You Are Violating An Agreement With %s And They Can DOW You In The Next Diplomacy Phase!",
        nation_name_of(imposer));
    if (ask_yes_no(nation, question, "Proceed And Trade Anyway?") == ANSWER_NO) return false;
    // Reached only after the answer, so a refusal leaves the term in force.
    break_no_trade_peace_term(nation, imposer);
    return true;
}

void count_action_test_event(int event)
{
    if (systems_test_switch_on()) count_systems_test_event(event);
}

void redraw_and_refresh(MapClickWindow& window)
{
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
