/*
 * Holds the tests that map actions share and the table that ties action names to their handlers.
 * An action calls the selection tests first and stops when one returns false, the error having
 * been shown already. Binding walks the table once and registers a callable per row, each of which
 * runs its handler on the same window.
 */
#include "ui/map_action_common.h"

#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "ui/builds_screen.h"
#include "ui/diplomacy_actions.h"
#include "ui/diplomacy_requests.h"
#include "ui/economic_actions.h"
#include "ui/editor_actions.h"
#include "ui/fleet_actions.h"
#include "ui/forage_actions.h"
#include "ui/garrison_actions.h"
#include "ui/move_actions.h"
#include "ui/order_actions.h"
#include "ui/pbem_file_actions.h"
#include "ui/state_actions.h"
#include "ui/unit_actions.h"

namespace ardensk {

namespace {

// Zero is a real error line, which is why -1 and not 0 marks a passed legality test.
constexpr int kErrorNoUnit = 0;

}  // namespace

bool selection_has_unit()
{
    // Asking used() first lets the caller index unit_info with unit_selected afterwards.
    if (unit_info.used(unit_selected)) return true;
    show_error(kErrorNoUnit);
    return false;
}

bool selection_has_unit_and_area()
{
    // A bad area shows the same error as a missing unit, so the message does not tell the two
    // cases apart.
    if (unit_info.used(unit_selected) && ainfo.valid_index(Edit_Area)) return true;
    show_error(kErrorNoUnit);
    return false;
}

bool show_check_failure(int check)
{
    if (check == -1) return false;
    show_error(check);
    return true;
}

// Lets callers such as the manipulation dialog beep without including the platform header
// themselves.
void window_seam_beep() { window_seam().beep(); }

namespace {

// The handlers of the map's actions, by action name.
const MapWindowAction kWindowActions[] = {
    // Diplomacy.
    {"declarewar", declarewar_action},
    {"recalldow", recalldow_action},
    {"tryalliance", tryalliance_action},
    {"breakally", breakally_action},
    {"truce", truce_action},
    {"startstopusatrade", startstopusatrade_action},
    {"denyusatrade", denyusatrade_action},
    {"usapeace", usapeace_action},
    {"nextcall", nextcall_action},
    {"callally", callally_action},
    {"sueforpeace", sueforpeace_action},
    {"reqaccess", reqaccess_action},
    {"denyaccess", denyaccess_action},
    {"supportminor", supportminor_action},
    {"deductvps", deductvps_action},
    {"actonminor", actonminor_action},
    {"lendtomp", lendtomp_action},
    // Economic actions and the actions on states.
    {"buildship", buildship_action},
    {"buildland", buildland_action},
    {"trade", trade_action},
    {"stoptrade", stoptrade_action},
    {"addpiracy", addpiracy_action},
    {"addantipiracy", addantipiracy_action},
    {"showpiracy", showpiracy_action},
    {"showantipiracy", showantipiracy_action},
    {"placedepot", placedepot_action},
    {"givemoney", givemoney_action},
    {"forage1", forage1_action},
    {"autoforage", autoforage_action},
    {"createfs", createfs_action},
    {"downgrade", downgrade_action},
    {"createk", createk_action},
    {"cede", cede_action},
    // Unit organisation, movement and battle.
    {"cancelaction", cancel_action},
    {"addtounit", add_to_unit_action},
    {"addtogarrison", add_to_garrison_action},
    {"undomove", undo_move_action},
    {"movetocity", move_to_city_action},
    {"movefromcity", move_from_city_action},
    {"attackport", attack_port_test_action},
    {"attack", attack_action},
    {"stackmove", stack_move_action},
    {"assaultcity", assault_city_action},
    {"nextbattle", next_battle_action},
    {"clearleader", clear_leader_action},
    {"setleader", set_leader_action},
    {"unittounit", unit_to_unit_action},
    {"lendunit", lend_unit_action},
    {"unitlevy", unit_levy_action},
    {"toggleins", toggle_insurrection_area_action},
    {"deletecounter", delete_counter_action},
    {"loadunit", load_unit_action},
    {"unloadunit", unload_unit_action},
    {"addtofleet", add_to_fleet_action},
    {"unitorders", unit_orders_action},
    {"viewbuilds", viewbuilds_action},
    {"viewfsbuilds", viewfsbuilds_action},
    {"viewcorps", viewcorps_action},
    {"changemove", change_move_action},
    {"editor", editor_action},
    {"loadpbemfile", loadpbemfile_action},
    {"loadpbmmsg", loadpbmmsg_action},
    {"pbemrewind", pbemrewind_action},
    {"pbemfastforward", pbemfastforward_action},
    {"showpbemadminmenu", showpbemadminmenu_action},
    {"msgtonation", msgtonation_action},
    {"msgtoall", msgtoall_action},
};

}  // namespace

// The span points into a constant table with static lifetime, so it stays valid for the whole run
// and its size follows the rows.
std::span<const MapWindowAction> map_window_actions() { return kWindowActions; }

// An action missing from the table is not bound here, and a row's name has to match the one the
// caller uses to reach it.
void bind_map_window_actions(MapActionHandlers& handlers, const std::shared_ptr<MapClickWindow>& window)
{
    for (const MapWindowAction& action : map_window_actions())
        handlers.set(action.name, [window, run = action.run] { run(*window); });
}

}  // namespace ardensk
