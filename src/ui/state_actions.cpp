#include "ui/state_actions.h"

#include <string>

#include "model/areas/area_finders.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/cessions.h"
#include "rules/economy/province_sums.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/library_queries.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/nation_marks.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/relations.h"
#include "rules/nations/special_units.h"
#include "rules/nations/territory_forces.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kNoUnitsToFree = 67;
constexpr int kNoKingdom = 69;
constexpr int kLabelDowngraded = 79;
constexpr int kLabelToNeutral = 36;
constexpr int kLabelToConquered = 129;
constexpr int kConqueredDowngradeCost = 2;
constexpr int kTestEventCreateKingdom = 9;
constexpr int kTestEventDowngrade = 11;
constexpr const char* kSelectAlly = "Select Ally...";
constexpr int kProvinceSlots = 150;

void set_both(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

void lose_points(int nation, int points)
{
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - points);
    clamp_political_points(nation);
    mark_nation_changed(nation);
}

void status_and_headline(const std::string& text)
{
    show_status(text);
    add_headline(text);
}

// The province of the selected area, or -1.
int selected_province()
{
    const int area = selected_area_or_none();
    return area >= 0 && province_info.used(ainfo[area].province) ? ainfo[area].province : -1;
}

// The refusal of a downgrade from a state in which it may not happen now:
// the message box, or empty when it may.
std::string downgrade_refusal(int target, int code)
{
    const char* name = nation_name_of(target);
    if (code == RELATION_ALLIED && area_control_kind(target) == -1)
        return bounded_text("%s CANNOT Be Manipulated At This Time Due To Allied Forces Present!", name);
    const bool forces_present = code == RELATION_INFLUENCED ? area_control_kind(target) == -1
                                                            : guerrilla_target_enemy(target) >= 0;
    if (code != RELATION_ALLIED && forces_present)
        return bounded_text("%s CANNOT Be Downgraded At This Time Due To Ally/Enemy Forces Present!", name);
    return "";
}

std::string downgrade_question(int target, int code)
{
    const char* name = nation_name_of(target);
    switch (code) {
    case RELATION_ALLIED: return bounded_text("Downgrade %s From Ally To Neutral?", name);
    case RELATION_INFLUENCED: return bounded_text("Downgrade %s From Influenced to Neutral (No PP Cost)?", name);
    case RELATION_FREE_STATE: return bounded_text("Downgrade %s From Free State To Neutral At No Cost)?", name);
    default: return bounded_text("Downgrade %s From Conquered To Neutral (-2 PP)?", name);
    }
}

void downgrade_to_neutral(int nation, int target, int code)
{
    const int pending = nation_info[nation].relation[target];
    set_both(nation, target, RELATION_NEUTRAL);
    if (code == RELATION_INFLUENCED && pending == RELATION_DOW_PENDING)
        nation_info[nation].relation[target] = RELATION_DOW_PENDING;
    if (code == RELATION_INFLUENCED || code == RELATION_FREE_STATE) destroy_ships_in_nation_ports(target);
    if (code != RELATION_ALLIED) remove_forces_from_territory(target, nation);
    if (code == RELATION_FREE_STATE || code == RELATION_CONQUERED) clear_fallen_nation(target);
    mark_nation_changed(nation);
}

// The one refusal of a cession that is a message box, or empty when the
// province may be ceded. `poland` is set when the creatable state of Poland
// is what is ceded.
std::string cession_refusal(int nation, int province, int target, bool& poland)
{
    const PROVINCE& p = province_info[province];
    poland = false;
    if (is_major_power(p.owner)) {
        if (p.owner == nation) return "You CANNOT Cede Home Nation Provinces In This Phase!";
        if (p.controller != nation) return "You CANNOT Cede A Province Not Controlled By You!";
        if (find_province_area_with_enemy(nation, province) >= 0)
            return "You CANNOT Cede A Province With Enemy Forces Present!";
        return "";
    }
    const bool creatable = nation_kind_of(target) == NATION_KIND_CREATABLE;
    poland = creatable && p.owner == kPoland;
    const int tested = creatable ? target : p.owner;
    if (controlling_power(tested) != nation) return "You CANNOT Cede A Minor Nation Not Controlled By You!";
    if (find_province_area_with_enemy(p.owner, province) >= 0)
        return "You CANNOT Cede A Minor Nation With Enemy Forces Present!";
    return "";
}

void after_cession(int nation, int receiver, int ceded_owner, MapClickWindow& window)
{
    add_headline(bounded_text("%s Ceded %s To %s", nation_name_of(nation), nation_name_of(ceded_owner),
                              nation_name_of(receiver)));
    add_headline(bounded_text("%s -1 PP", nation_name_of(nation)));
    lose_points(nation, 1);
    nation_info[nation].cessions += 1;
    redraw_and_refresh(window);
    window.update_nation_panels();
}

// The relation Poland's new holder takes: the control the ceding nation
// held over it, conquered before free state; a free state when it held
// neither (the code is always a relation, never a nation number).
int poland_relation_code(int nation)
{
    const int toward = relation_of(nation, kPoland);
    const int from = relation_of(kPoland, nation);
    if (toward == RELATION_CONQUERED || from == RELATION_CONQUERED) return RELATION_CONQUERED;
    return RELATION_FREE_STATE;
}

void cede_poland(int nation, int receiver, int province, MapClickWindow& window)
{
    const int code = poland_relation_code(nation);
    cede_province(nation, receiver, province);
    for (int p : province_info.used_indices())
        if (province_info[p].controller == kPoland) mark_province_changed(p);
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        const bool polish_province = province_info.used(area.province) && province_info[area.province].owner == kPoland;
        if (!polish_province && area.nation != kPoland) continue;
        if (province_info.used(area.province)) {
            province_info[area.province].owner = kPoland;
            province_info[area.province].controller = kPoland;
        }
        area.nation = kPoland;
        area.controller = kPoland;
        if (area.city_controller >= 0) area.city_controller = receiver;
        mark_area_changed(a);
    }
    set_both(receiver, kPoland, code);
    mark_nation_changed(receiver);
    mark_nation_changed(kPoland);
    after_cession(nation, receiver, kPoland, window);
}

// Whether every province Poland holds may go back to its previous owner:
// the player is asked about each whose previous owner is neither the nation
// nor its ally; false on a no.
bool may_dissolve_poland(int nation)
{
    for (int p : province_info.used_indices()) {
        if (province_info[p].controller != kPoland) continue;
        const int previous = nation_info[kPoland].province_prev_owner[p];
        if (previous == nation || relation_of(nation, previous) == RELATION_ALLIED) continue;
        if (ask_yes_no(nation,
                       bounded_text("You CANNOT Cede Province %s To %s", province_info[p].name,
                                    nation_name_of(previous)),
                       "Proceed And Dissolve The Kingdom Of Poland?") == ANSWER_NO)
            return false;
    }
    return true;
}

// Poland's lands go back to the owners they had before the kingdom took
// them; a province without a known previous owner stays as it is.
void dissolve_poland(int nation, MapClickWindow& window)
{
    int previous_owner[kProvinceSlots];
    for (int p = 0; p < kProvinceSlots; ++p) previous_owner[p] = nation_info[kPoland].province_prev_owner[p];
    clear_fallen_nation(kPoland);
    set_both(nation, kPoland, RELATION_NEUTRAL);
    mark_nation_changed(nation);
    mark_nation_changed(kPoland);
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (!province_info.used(area.province)) continue;
        PROVINCE& p = province_info[area.province];
        if (p.owner != kPoland && area.nation != kPoland) continue;
        const int previous = previous_owner[area.province];
        if (!nation_info.used(previous)) continue;
        p.owner = previous;
        p.controller = previous;
        area.nation = static_cast<std::int8_t>(previous);
        area.controller = static_cast<std::int8_t>(previous);
        if (area.city_controller >= 0) area.city_controller = previous;
        mark_province_changed(area.province);
        mark_area_changed(a);
    }
    redraw_and_refresh(window);
    window.update_nation_panels();
}

// Moves the province's areas into the kingdom, with the minors' units; the
// capital city of an area's former nation goes to the kingdom only when
// that capital stands in the province.
void hand_areas_to_kingdom(int nation, int kingdom, int province)
{
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.province != province) continue;
        mark_area_changed(a);
        const int former = area.nation;
        if (const NATION* o = nation_info.find(former)) {
            const int capital = o->capital_area;
            if (ainfo.used(capital) && ainfo[capital].province == province) {
                ainfo[capital].city_controller = kingdom;
                mark_area_changed(capital);
            }
            if (!is_major_power(former)) {
                set_both(nation, former, RELATION_NEUTRAL);
                for (int u : unit_info.used_indices()) {
                    COUNTER& unit = unit_info[u];
                    if (unit.nation != former || unit.area == -7) continue;
                    unit.lender = former;
                    unit.nation = static_cast<std::int8_t>(kingdom);
                    mark_unit_changed(u);
                }
            }
        }
        area.nation = static_cast<std::int8_t>(kingdom);
        area.controller = static_cast<std::int8_t>(kingdom);
    }
}

bool may_join_kingdom(int nation, int kingdom, int province)
{
    const PROVINCE& p = province_info[province];
    return nation_info[kingdom].kingdom_provinces[province] != -1 &&
           (p.controller == nation || controlling_power(p.owner) == nation) &&
           find_province_area_with_enemy(nation, province) == -1;
}

void join_kingdom(int nation, int kingdom, int province, MapClickWindow& window)
{
    PROVINCE& p = province_info[province];
    if (!may_join_kingdom(nation, kingdom, province)) {
        // Red on the status line, without a beep.
        show_status("CANNOT Add To This Kingdom.");
        status_line().is_error = true;
        return;
    }
    if (ask_yes_no(nation, bounded_text("Add Province %s To Kingdom %s.", p.name, nation_name_of(kingdom)),
                   "Proceed?") == ANSWER_NO)
        return;
    p.controller = nation;
    mark_nation_changed(kingdom);
    const int owner = p.owner;
    nation_info[kingdom].province_prev_owner[province] = owner;
    mark_nation_changed(owner);
    if (nation_kind_of(owner) == NATION_KIND_MINOR) force_pool_transfer(owner, kingdom);
    p.owner = kingdom;
    p.controller = kingdom;
    mark_province_changed(province);
    add_headline(bounded_text("%s Added Province %s To Kingdom %s", nation_name_of(nation), p.name,
                              nation_name_of(kingdom)));
    bool has_area = false;
    for (int a : ainfo.used_indices()) has_area = has_area || ainfo[a].province == province;
    hand_areas_to_kingdom(nation, kingdom, province);
    if (has_area) {
        change_control(nation, kingdom, RELATION_FREE_STATE);
        free_state_joins_wars(kingdom, nation);
    }
    redraw_and_refresh(window);
}

}  // namespace

void createfs_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (count_nation_units(target) == 0) return show_error(kNoUnitsToFree);
    if (const int reason = check_map_action(kMapActionCreateFreeState, nation, target); reason != -1)
        return show_error(reason);
    change_control(nation, target, RELATION_FREE_STATE);
    free_state_joins_wars(target, nation);
    eliminate_nation_units(target);
    restore_saved_forces(target);
    return_nation_forces_to_pool(target);
    nation_info[target].newly_controlled = 1;
    mark_nation_changed(target);
    redraw_and_refresh(window);
    lose_points(nation, count_provinces_owned(target));
    status_and_headline(bounded_text("%s %s %s", nation_name_of(nation), label_line(LABEL_MAKES_A_FREE_STATE_OF),
                                     nation_name_of(target)));
}

void downgrade_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionDowngrade, nation, target); reason != -1)
        return show_error(reason);
    mark_nation_changed(target);
    const int code = relation_of(target, nation);
    const char* name = nation_name_of(target);
    if (code == RELATION_FREE_STATE && free_state_status(target) <= 0) {
        show_game_message(get_local_nation(), bounded_text("Sponsored Minor (%s) CANNOT Be Downgraded!", name), true);
        return;
    }
    if (code == RELATION_FREE_STATE && count_nation_units(target) == 0) {
        status_and_headline(bounded_text("%s %s %s", name, label_line(kLabelDowngraded), label_line(kLabelToConquered)));
        set_both(nation, target, RELATION_CONQUERED);
        mark_nation_changed(nation);
        count_action_test_event(kTestEventDowngrade);
        return redraw_and_refresh(window);
    }
    if (const std::string refusal = downgrade_refusal(target, code); !refusal.empty()) {
        show_game_message(get_local_nation(), refusal, true);
        return;
    }
    if (ask_yes_no(nation, downgrade_question(target, code), "Proceed?") == ANSWER_NO) return;
    status_and_headline(bounded_text("%s %s %s", name, label_line(kLabelDowngraded), label_line(kLabelToNeutral)));
    downgrade_to_neutral(nation, target, code);
    if (code != RELATION_ALLIED) count_action_test_event(kTestEventDowngrade);
    if (code == RELATION_CONQUERED) {
        status_and_headline(bounded_text("%s Loses -2 PP", nation_name_of(nation)));
        lose_points(nation, kConqueredDowngradeCost);
    }
    redraw_and_refresh(window);
}

void createk_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int province = selected_province();
    if (!nation_numbers(nation) || province < 0) return refuse_with_beep();
    const int state = find_creatable_state(province, nation);
    const int owner = province_info[province].owner;
    if (state == -1) return show_error(kNoKingdom);
    if ((owner == 76 || owner == 77) && controlling_power(owner) >= 0) return show_error(kNoKingdom);
    if (state < -1) return join_kingdom(nation, -state, province, window);
    if (ask_yes_no(nation, "Creating Kingdom", bounded_text("Create %s?", nation_name_of(state))) == ANSWER_NO) return;
    if (create_kingdom(state, nation) == -1) return show_error(kNoKingdom);
    mark_nation_changed(nation);
    mark_nation_changed(state);
    const int points = nation_info[state].kingdom_creation_pp;
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + points);
    clamp_political_points(nation);
    add_headline(bounded_text("%s Created %s", nation_name_of(nation), nation_name_of(state)));
    add_headline(bounded_text("%s %s %d %s", nation_name_of(nation), label_line(LABEL_GAINS), points,
                              label_line(LABEL_PP)));
    redraw_and_refresh(window);
    count_action_test_event(kTestEventCreateKingdom);
}

void cede_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int province = selected_province();
    if (!nation_numbers(nation) || province < 0) return refuse_with_beep();
    if (nation_info[nation].cessions >= 1) {
        show_game_message(nation, "You CANNOT Cede Any Provinces At This Time!", true);
        return;
    }
    bool poland = false;
    if (const std::string refusal = cession_refusal(nation, province, selected_area_nation(), poland);
        !refusal.empty()) {
        show_game_message(nation, refusal, true);
        return;
    }
    mark_allied_nations(nation);
    const int receiver = window.choose_nations(kSelectAlly);
    if (receiver < 0) return;
    if (poland) {
        if (ask_yes_no(nation, bounded_text("You Are About To Cede Poland To %s", nation_name_of(receiver)),
                       "Proceed?") != ANSWER_NO)
            return cede_poland(nation, receiver, province, window);
        if (nation_info[kPoland].province_prev_owner[province] != receiver) return;
        if (ask_yes_no(nation, "You May Dissolve The Kingdom Of Poland", "Proceed?") == ANSWER_NO) return;
        if (may_dissolve_poland(nation)) dissolve_poland(nation, window);
        return;
    }
    if (ask_yes_no(nation,
                   bounded_text("You Are About To Cede %s To %s", province_info[province].name,
                                nation_name_of(receiver)),
                   "Proceed?") == ANSWER_NO)
        return;
    if (cede_province(nation, receiver, province) == 0) return;
    after_cession(nation, receiver, province_info[province].owner, window);
}

}  // namespace ardensk
