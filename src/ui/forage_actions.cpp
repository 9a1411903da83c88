#include "ui/forage_actions.h"

#include <string>

#include "model/areas/area_depots.h"
#include "model/areas/area_scan.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_forces.h"
#include "rules/questions/questions.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/forage.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/siege_supply.h"
#include "rules/units/unit_factors.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kCannotForageKind = 71;
constexpr int kCannotForage = 74;
constexpr int kForagedState = 2;
constexpr int kFailedState = 3;
// A forage value this far above the modifiers feeds a unit without a roll.
constexpr int kSureForageMargin = 6;

bool of_nation_or_free_state(int unit, int nation)
{
    const int owner = unit_info[unit].nation;
    return owner == nation || relation_of(owner, nation) == RELATION_FREE_STATE;
}

bool forages_by_kind(int unit)
{
    const int kind = unit_kind(unit);
    return (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_GARRISON) && !area_scan::is_special(unit);
}

bool garrison_outside_siege(int unit)
{
    const COUNTER& u = unit_info[unit];
    return unit_is_kind(unit, UNIT_KIND_GARRISON) && (!ainfo.used(u.area) || ainfo[u.area].siege == 0);
}

// A failed forage: the unit is left failed, or taken off the map when the
// failure left it without strength.
void after_failure(int unit, const char* area_name)
{
    const COUNTER& u = unit_info[unit];
    if (unit_has_no_strength(unit) == -1 && u.area != LOCATION_FORCE_POOL) return end_unit_forage(unit, kFailedState);
    add_headline(bounded_text("%s %s Eliminated At %s Due To Failed Forage", nation_name_of(u.nation),
                              get_unit_display_name(unit), area_name));
    set_unit_place(unit, LOCATION_FORCE_POOL, -1);
}

// What a forage of a unit shut in a besieged city came to.
enum class BesiegedForage {
    not_besieged,  ///< the unit is not shut in: it forages as any other
    no_roll,       ///< the supply rules let it not forage at all
    failed,        ///< it failed and stays on the map: its ordinary forage follows
    ended,         ///< it was fed, or the failure took its last strength
};

// A unit in a city box of a besieged area, whose besieger is not its own
// side and that no depot reaches by sea, forages before anything else.
bool shut_in_without_sea_supply(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area) || ainfo[u.area].siege != 1) return false;
    if (!area_scan::in_city_box(u)) return false;
    const int besieger = city_besieger(u.area);
    if (besieger == u.nation || (besieger != -1 && besieger == controlling_power(u.nation))) return false;
    return find_sea_depot_near_port(nation, u.area) < 0 && find_depot_in_port(u.area) < 0;
}

BesiegedForage forage_while_besieged(int nation, int unit)
{
    if (!shut_in_without_sea_supply(nation, unit)) return BesiegedForage::not_besieged;
    const COUNTER& u = unit_info[unit];
    const std::string area_name = ainfo[u.area].name;
    int roll = 0;
    int loss = 0;
    const int result = forage_unit(unit, 1, roll, loss);
    if (result < 0) return BesiegedForage::no_roll;
    const char* name = get_unit_display_name(unit);
    add_headline(bounded_text("%s %s Attempting Forage Since They Are Besieged!", nation_name_of(u.nation), name));
    if (result == 1) {
        add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
        return BesiegedForage::ended;
    }
    add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation_name_of(u.nation), name,
                              area_name.c_str(), loss));
    after_failure(unit, area_name.c_str());
    return unit_has_no_strength(unit) == 1 ? BesiegedForage::ended : BesiegedForage::failed;
}

void end_forage(MapClickWindow& window, int shown_unit)
{
    window.show_unit_panel(shown_unit);
    map_action_mode = 0;
    window.set_map_cursor(MapCursor::normal);
    clear_reach_highlight();
    window.redraw_map_overlays();
}

void forage_one_of_many(int nation, int unit)
{
    const BesiegedForage besieged = forage_while_besieged(nation, unit);
    if (besieged == BesiegedForage::no_roll || besieged == BesiegedForage::ended) return;
    COUNTER& u = unit_info[unit];
    ForageModifiers mods;
    if (get_forage_numbers(unit, 1, mods) < 0) return;
    const char* name = get_unit_display_name(unit);
    const std::string area_name = ainfo[u.area].name;
    const int value = get_best_forage_value(unit);
    if (value >= mods.sum() + kSureForageMargin && !garrison_outside_siege(unit)) {
        add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
        return end_unit_forage(unit, kForagedState);
    }
    // A unit rolls where the supply rules find a source for its area; -1 is none.
    if (find_supply_source_for_area(u.nation, u.area) == -1) return;
    int roll = 0;
    int loss = 0;
    const int result = forage_unit(unit, 1, roll, loss);
    if (result < 0) return;
    if (result == 0) {
        add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation_name_of(nation), name,
                                  area_name.c_str(), loss));
        return after_failure(unit, area_name.c_str());
    }
    if (garrison_outside_siege(unit)) return;
    add_headline(bounded_text("%s %s Forage Successful", nation_name_of(nation), name));
    end_unit_forage(unit, kForagedState);
}

}  // namespace

void forage1_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int unit = selected_unit_or_none();
    if (!nation_numbers(nation) || unit < 0) return refuse_with_beep();
    if (!forages_by_kind(unit)) return show_error(kCannotForageKind);
    if (!of_nation_or_free_state(unit, nation)) return refuse_with_beep();
    const BesiegedForage besieged = forage_while_besieged(nation, unit);
    if (besieged == BesiegedForage::no_roll || besieged == BesiegedForage::ended) return end_forage(window, unit);
    ForageModifiers mods;
    if (get_forage_numbers(unit, 1, mods) < 0) return show_error(kCannotForage);
    COUNTER& u = unit_info[unit];
    const int value = get_best_forage_value(unit);
    const bool besieged_in_city = ainfo.used(u.area) && ainfo[u.area].siege == 1 && u.slot == 1;
    int with_move = 0;
    if (!besieged_in_city && u.movement_points > 0 &&
        ask_yes_no(nation, "Use Unused Move Points?", "YES - Does Not Allow Assault After Field Combat Victory") ==
            ANSWER_YES)
        with_move = 1;
    if (with_move == 0) get_forage_numbers(unit, 0, mods);
    int roll = 0;
    int loss = 0;
    const std::string area_name = ainfo[u.area].name;
    const int result = forage_unit(unit, with_move, roll, loss);
    const bool reported = !garrison_outside_siege(unit);
    const char* name = get_unit_display_name(unit);
    if (result == 0 && reported) {
        const std::string text = bounded_text("%s %s Forage:%d Lost=%d Mod:%d Net:%d", nation_name_of(nation), name,
                                              value, loss, mods.sum(), roll + mods.sum());
        window_seam().beep();
        show_status(text);
        add_headline(text);
        after_failure(unit, area_name.c_str());
    } else if (result == 1 && reported) {
        const std::string text = bounded_text("%s %s Forage:%d GOOD! Mod:%d Net:%d", nation_name_of(nation), name,
                                              value, mods.sum(), roll + mods.sum());
        show_status(text);
        add_headline(text);
    }
    end_forage(window, unit);
    window.refresh_map();
}

void autoforage_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    if (!nation_numbers(nation)) return refuse_with_beep();
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (!of_nation_or_free_state(unit, nation) || !forages_by_kind(unit) || u.area < 0 || u.supply_state >= 2)
            continue;
        forage_one_of_many(nation, unit);
    }
    end_forage(window, selected_unit_or_none());
    window.colour_areas_by_control();
    window.refresh_map();
}

}  // namespace ardensk
