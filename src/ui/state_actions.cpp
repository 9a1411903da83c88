/*
 * Runs four map actions on the selected area for the acting current nation: freeing a state,
 * downgrading it, making or enlarging a kingdom, and ceding a province. Each beeps when the nation
 * or the selection gives no valid number, then works through its refusals. Usually a yes/no
 * question follows before a rules function changes the game and the map is redrawn. The helpers
 * that return a refusal text use an empty one for "go on".
 */
#include "ui/state_actions.h"

#include <string>

#include "model/areas/area_finders.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "platform/window_seam.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_marks.h"
#include "rules/nations/special_units.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/state_orders.h"
#include "ui/map_action_frame.h"

namespace ardensk {
namespace {

constexpr int kNoUnitsToFree = 67;
constexpr int kNoKingdom = 69;
constexpr int kTestEventCreateKingdom = 9;
constexpr int kTestEventDowngrade = 11;
constexpr const char* kSelectAlly = "Select Ally...";

// The province of the selected area, or -1.
int selected_province()
{
    // The area is tested before it indexes ainfo, since without a selection it is negative.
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
    // An influenced minor is judged like an ally, by area_control_kind giving -1. A free state or
    // conquered minor is judged by guerrilla_target_enemy, where any number from 0 up bars the
    // downgrade.
    const bool forces_present = code == RELATION_INFLUENCED ? area_control_kind(target) == -1
                                                            : guerrilla_target_enemy(target) >= 0;
    // The ally is excluded again because forces_present was worked out for it by the guerrilla
    // test, which is no ground to refuse an ally.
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

// The one refusal of a cession that is a message box, or empty when the
// province may be ceded. `poland` is set when the creatable state of Poland
// is what is ceded.
std::string cession_refusal(int nation, int province, int target, bool& poland)
{
    // The province's owner decides the rules. Land of a major power is tested province by
    // province: not the nation's own, but controlled by it. Land of a minor is tested by who
    // controls the whole state.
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
    // Set before the refusals below, so it only counts for the caller when the returned text is
    // empty.
    poland = creatable && p.owner == kPoland;
    // For a creatable state the control is tested on the state of the selected area, not on the
    // province's owner.
    const int tested = creatable ? target : p.owner;
    if (controlling_power(tested) != nation) return "You CANNOT Cede A Minor Nation Not Controlled By You!";
    // Enemies are looked for on behalf of the minor that owns the province; the branch above looks
    // on behalf of the ceding nation.
    if (find_province_area_with_enemy(p.owner, province) >= 0)
        return "You CANNOT Cede A Minor Nation With Enemy Forces Present!";
    return "";
}

// The redraw after a cession, the nations' panels with it.
void redraw_with_panels(MapClickWindow& window)
{
    redraw_and_refresh(window);
    window.update_nation_panels();
}

// Whether every province Poland holds may go back to its previous owner:
// the player is asked about each whose previous owner is neither the nation
// nor its ally; false on a no.
bool may_dissolve_poland(int nation)
{
    // Only asks and changes nothing, so a no at a later province leaves the earlier ones as they
    // were. If Poland controls three provinces and one came from the nation, one from its ally and
    // one from a third state, a single question is asked.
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

// Takes the kingdom as a plain nation number; createk_action has already removed the minus sign.
// The rule is checked before the question, so the player is not asked about a province that cannot
// join.
void join_kingdom(int nation, int kingdom, int province, MapClickWindow& window)
{
    const PROVINCE& p = province_info[province];
    if (!may_join_kingdom(nation, kingdom, province)) {
        // Red on the status line, without a beep.
        show_status("CANNOT Add To This Kingdom.");
        status_line().is_error = true;
        return;
    }
    if (ask_yes_no(nation, bounded_text("Add Province %s To Kingdom %s.", p.name, nation_name_of(kingdom)),
                   "Proceed?") == ANSWER_NO)
        return;
    add_province_to_kingdom(nation, kingdom, province);
    redraw_and_refresh(window);
}

}  // namespace

void createfs_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    // Tested ahead of check_map_action, so a state without units gets this message whatever else
    // speaks against it.
    if (count_nation_units(target) == 0) return show_error(kNoUnitsToFree);
    if (const int reason = check_map_action(kMapActionCreateFreeState, nation, target); reason != -1)
        return show_error(reason);
    make_free_state(nation, target);
    redraw_and_refresh(window);
}

void downgrade_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int target = selected_area_nation();
    if (!nation_numbers(nation, target)) return refuse_with_beep();
    if (const int reason = check_map_action(kMapActionDowngrade, nation, target); reason != -1)
        return show_error(reason);
    // Read before start_downgrade, which may itself change the relation. The refusal, the question
    // and the test count below all depend on the relation as it was.
    const int code = relation_of(target, nation);
    const DowngradeStart start = start_downgrade(nation, target);
    if (start == DowngradeStart::sponsored) {
        show_game_message(get_local_nation(),
                          bounded_text("Sponsored Minor (%s) CANNOT Be Downgraded!", nation_name_of(target)), true);
        return;
    }
    // The step to conquered is already complete here, so it is counted and redrawn without a
    // question.
    if (start == DowngradeStart::made_conquered) {
        count_action_test_event(kTestEventDowngrade);
        return redraw_and_refresh(window);
    }
    if (const std::string refusal = downgrade_refusal(target, code); !refusal.empty()) {
        show_game_message(get_local_nation(), refusal, true);
        return;
    }
    if (ask_yes_no(nation, downgrade_question(target, code), "Proceed?") == ANSWER_NO) return;
    downgrade_to_neutral(nation, target);
    // The downgrade of an ally is not counted as a test event.
    if (code != RELATION_ALLIED) count_action_test_event(kTestEventDowngrade);
    redraw_and_refresh(window);
}

void createk_action(MapClickWindow& window)
{
    const int nation = acting_current_nation();
    const int province = selected_province();
    if (!nation_numbers(nation) || province < 0) return refuse_with_beep();
    // The result has three ranges: -1 for no state, below -1 the negated number of a kingdom to
    // join, and 0 or more a state to create. So -80 leads to join_kingdom with 80.
    const int state = find_creatable_state(province, nation);
    const int owner = province_info[province].owner;
    if (state == -1) return show_error(kNoKingdom);
    // Stands before the join as well, so a controlled owner 76 or 77 bars both joining and
    // creating.
    if ((owner == 76 || owner == 77) && controlling_power(owner) >= 0) return show_error(kNoKingdom);
    if (state < -1) return join_kingdom(nation, -state, province, window);
    if (ask_yes_no(nation, "Creating Kingdom", bounded_text("Create %s?", nation_name_of(state))) == ANSWER_NO) return;
    // The founding can still be refused after the yes; then nothing is redrawn or counted.
    if (const int refusal = found_kingdom(nation, state); refusal != kOrderDone) return show_error(refusal);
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
    // The allies are marked before the window offers the choice; a negative receiver ends the
    // action with nothing ceded.
    mark_allied_nations(nation);
    const int receiver = window.choose_nations(kSelectAlly);
    if (receiver < 0) return;
    if (poland) {
        if (ask_yes_no(nation, bounded_text("You Are About To Cede Poland To %s", nation_name_of(receiver)),
                       "Proceed?") != ANSWER_NO) {
            cede_poland(nation, receiver, province);
            return redraw_with_panels(window);
        }
        // After a no to ceding Poland, dissolving it is offered only if the chosen ally held the
        // selected province before. Every question is answered before dissolve_poland runs.
        if (nation_info[kPoland].province_prev_owner[province] != receiver) return;
        if (ask_yes_no(nation, "You May Dissolve The Kingdom Of Poland", "Proceed?") == ANSWER_NO) return;
        if (may_dissolve_poland(nation)) {
            dissolve_poland(nation);
            redraw_with_panels(window);
        }
        // Poland's branch ends here, so a no never falls through to ceding the single province.
        return;
    }
    if (ask_yes_no(nation,
                   bounded_text("You Are About To Cede %s To %s", province_info[province].name,
                                nation_name_of(receiver)),
                   "Proceed?") == ANSWER_NO)
        return;
    // The map and panels are redrawn only when the rule reports that the province was ceded.
    if (cede_province_to_ally(nation, receiver, province)) redraw_with_panels(window);
}

}  // namespace ardensk
