// Left clicks on the "Builds" list screen: the current nation's off-map
// units. A click marks the unit under it for placement, or tells why it
// cannot be placed, or raises, places or buys it as the phase allows.
#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/orders/build_orders.h"
#include "ui/map_click_modes.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

constexpr int kAreaCaptured = -8;
constexpr int kAreaExiled = -9;
constexpr int kAreaOffMap = -1;
constexpr int kAreaAvailableLater = -1000;  ///< below it: available again from turn -area - 1000
constexpr int kAvailableFromLabel = 104;
constexpr int kDecember = 11;

// The screen shows what changed.
void frame_and_refresh(MapClickWindow& window)
{
    window.frame_screen_controls();
    window.refresh_map();
}

// The unit waits for a click on an area of its home province (mode 14);
// a feudal unit is raised there, others placed.
void await_special_placement(MapClickWindow& window, int unit, bool raise, bool outline)
{
    const COUNTER& u = unit_info[unit];
    const int province = u.home_provinces[0];
    unit_selected = unit;
    const std::string name = get_unit_display_name(unit);
    const char* home = province_info.valid_index(province) ? province_info[province].name : "";
    show_status(raise ? bounded_text("Select Area In %s To Raise %s ...", home, name.c_str())
                      : bounded_text("Select Area In %s To Place %s ...", home, name.c_str()));
    map_action_mode = MAP_MODE_PLACE_SPECIAL;
    action_arg1 = unit;
    action_arg2 = province;
    map_list_screen = 0;
    window.redraw_map_overlays();
    if (outline) window.outline_home_province_areas(unit);
    window.refresh_map();
}

// A Freikorps placed straight into the nation's capital, when the nation
// holds it and it is not besieged. False when that is not the case.
bool ask_to_place_freikorps_in_capital(MapClickWindow& window, int unit)
{
    const int current = game_state.current_nation;
    if (!freikorps_may_enter_capital(current)) return false;
    if (ask_yes_no(current, "Place Freikorps Unit.", "Place Unit?") != ANSWER_YES) return true;
    place_freikorps_in_capital(unit, current);
    const int capital = nation_info[current].capital_area;
    unit_selected = unit;
    show_status(bounded_text("%s Placed In %s!", get_unit_display_name(unit), ainfo[capital].name));
    map_list_screen = 0;
    window.redraw_map_overlays();
    window.refresh_map();
    return true;
}

void bring_out_of_exile(MapClickWindow& window, int control, int unit, int cost)
{
    const int current = game_state.current_nation;
    char text[160];
    if (std::snprintf(text, sizeof text, "Bring %s Out Of Exile For %d PP", get_unit_display_name(unit), cost) < 0)
        text[0] = '\0';
    if (ask_yes_no(current, text, "Proceed?") != ANSWER_YES) return;
    bring_unit_out_of_exile(unit, current, cost);
    window.update_nation_panels();
    screen_toggle_mark(control);
    frame_and_refresh(window);
}

// Buying a unit out of the force pool for 1 money, or cancelling the
// purchase for the money back. The unit's nation pays: its money is the
// money tested.
void counter_purchase(MapClickWindow& window, int control, int unit)
{
    const int nation = unit_info[unit].nation;
    const int current = game_state.current_nation;
    screen_toggle_mark(control);
    const CounterPurchase offer = counter_purchase_offer(unit);
    if (offer == CounterPurchase::buy) {
        if (ask_yes_no(current, "Counter Purchase.", "Purchase?") != ANSWER_YES) return;
        settle_counter_purchase(unit, current, offer);
        if (is_major_power(nation))
            window.update_nation_panels();
        else
            window.show_free_state_panel(nation);
    } else if (offer == CounterPurchase::cancel) {
        if (ask_yes_no(current, "Cancel Counter Purchase.", "Cancel Purchase?") != ANSWER_YES) return;
        settle_counter_purchase(unit, current, offer);
    } else {
        return;
    }
    window.update_nation_panels();
    screen_toggle_mark(control);
    frame_and_refresh(window);
}

// The click on a unit that the phase does not let be placed yet: why, with
// a beep; its mark is taken back.
void refuse_with_panel(MapClickWindow& window, int control, int unit, const std::string& text)
{
    show_status(text);
    window_seam().beep();
    window.show_unit_panel(unit);
    screen_toggle_mark(control);
}

}  // namespace

void click_builds_screen(MapClickWindow& window, int x, int y)
{
    const int control = screen_control_at(active_screen, x, y);
    if (control == -1) return;
    const int unit = screens[active_screen].unit_at_cursor;
    if (map_action_mode == MAP_MODE_VIEW_ONLY) {
        screen_clear_marks(active_screen);
        screen_toggle_mark(control);
        frame_and_refresh(window);
        if (unit != -1) window.show_unit_panel(unit);
        return;
    }
    if (!unit_info.used(unit)) {
        // An empty control: nothing to mark.
        window_seam().beep();
        return;
    }
    screen_toggle_mark(control);
    COUNTER& u = unit_info[unit];
    const int phase_type = click_phase_type();
    const int current = game_state.current_nation;
    if (unit_has_special_type(unit, SPECIAL_FEUDAL) && phase_type == PHASE_BUILDS) {
        window.show_unit_panel(unit);
        screen_clear_marks(active_screen);
        frame_and_refresh(window);
        return;
    }
    if (u.area == kAreaCaptured) {
        const int captor = u.slot;
        refuse_with_panel(window, control, unit,
                          bounded_text("%s Is Being Held Prisoner By %s", get_unit_display_name(unit),
                                      nation_name_of(captor)));
        return;
    }
    if ((phase_type == PHASE_SETUP || phase_type == PHASE_BUILDS || phase_type == PHASE_ECONOMIC) &&
        u.area < kAreaAvailableLater) {
        int year = 0;
        int month = 0;
        turn_to_date(-u.area + kAreaAvailableLater, year, month);
        char text[160];
        if (std::snprintf(text, sizeof text, "%s %s %d", label_text(kAvailableFromLabel).c_str(), month_name(month),
                          year) < 0)
            text[0] = '\0';
        refuse_with_panel(window, control, unit, text);
        return;
    }
    if (phase_type == PHASE_LAND_MOVE) {
        if (unit_has_special_type(unit, SPECIAL_FREIKORPS) && u.area == kAreaOffMap) {
            if (ask_yes_no(current, "Place Freikorps.", "Proceed And Place Unit?") == ANSWER_YES)
                await_special_placement(window, unit, false, true);
        } else if (feudal_unit_may_return(unit) && u.start_area < 0) {
            const std::string name = get_unit_display_name(unit);
            if (ask_yes_no(current, bounded_text("Return Feudal Unit %s", name.c_str()), "Proceed And Place Unit?") ==
                ANSWER_YES)
                await_special_placement(window, unit, true, true);
        }
        return;
    }
    // The December levy restores a feudal unit to its home.
    if (phase_type == PHASE_ECONOMIC && game_state.month == kDecember && feudal_unit_may_return(unit)) {
        if (ask_yes_no(current, "Feudal Unit Levy.", "Restore Unit?") == ANSWER_YES)
            await_special_placement(window, unit, true, false);
        return;
    }
    if (phase_type == PHASE_ECONOMIC && u.area == kAreaOffMap) {
        if (unit_has_special_type(unit, SPECIAL_FREIKORPS) && ask_to_place_freikorps_in_capital(window, unit)) return;
        if (unit_has_special_type(unit, SPECIAL_COSSACK)) {
            if (ask_yes_no(current, "Place Cossack Unit.", "Place Unit?") == ANSWER_YES)
                await_special_placement(window, unit, false, true);
            return;
        }
    }
    const int exile_cost = u.strategic_rating + u.tactical_rating;
    if (u.area == kAreaExiled && phase_type == PHASE_ECONOMIC && exile_cost <= nation_info[u.nation].pp) {
        bring_out_of_exile(window, control, unit, exile_cost);
        return;
    }
    // Cancelling a purchase needs no money: it gives the money back.
    if (phase_type != PHASE_ECONOMIC || (nation_info[u.nation].money < 1 && u.area != kAreaOffMap)) {
        frame_and_refresh(window);
        window.show_unit_panel(unit);
        return;
    }
    counter_purchase(window, control, unit);
}

}  // namespace ardensk
