/*
 * Decides whether a fleet may take on ships in a port, and lands the troops a fleet carries. For
 * filling, the caller asks fleet_filling_refusal, which settles whose ships they are through
 * fleet_builder, and calls mark_fleet_filled once the ships are aboard. A landing runs in one
 * call: a siege is lifted if the player agrees, an enemy depot is destroyed, and then the
 * passengers go ashore. Unit, area and nation tables are shared by both paths.
 */
#include "rules/orders/fleet_orders.h"

#include <string>

#include "combat/battle_lists.h"
#include "model/areas/area_depots.h"
#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/areas/geography.h"
#include "model/areas/sieges.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/systems_test_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/carriers.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/map_action_checks.h"
#include "rules/questions/questions.h"
#include "rules/supply/depot_sea_access.h"

namespace ardensk {

namespace {

constexpr int kErrorNoUnit = 0;
constexpr int kErrorNoPort = 16;
constexpr int kErrorNoShipsBuilding = 18;
// The systems test's count of landings from the sea.
constexpr int kAmphibiousLandingEvent = 28;
// The supply state of a unit that foraged the depot it destroyed.
constexpr int kSuppliedByForaging = 4;

bool port_has_ships_ready(int area)
{
    // Ready means that the area's pool holds a ship type under the current turn number; one such
    // type is enough.
    for (int type = FACTOR_FIRST_SHIP; type < FACTOR_TYPE_COUNT; ++type)
        if (area_pool_count(area, game_state.turn, type) > 0) return true;
    return false;
}

// In land movement an unprotected enemy depot where the passengers land is
// destroyed; the nation chooses whether the landing forages it.
void destroy_depot_at_landing(int fleet, int area, int nation)
{
    const int depot = find_unprotected_enemy_depot(nation, area);
    if (!unit_info.used(depot)) return;
    // Owner, area and name are read before the depot goes to the force pool, because the move
    // changes its place and the question and headline still need them.
    const int owner = unit_info[depot].nation;
    const int depot_area = unit_info[depot].area;
    // The owner's depots are dealt with while this one is still on the map, and only if it stood
    // in a port area and the sea access check gave something other than -1.
    if (ainfo.valid_index(depot_area) && ainfo[depot_area].port != 0 && check_depot_sea_access(owner, depot_area) != -1)
        unload_or_remove_depots(owner);
    const std::string depot_name = get_unit_display_name(depot);
    move_unit(depot, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(depot);
    const std::string question = bounded_text(
        "Unprotected %s Depot!\nYES - Destroy Depot, Gaining Supply, Preventing Sieges.\n NO - Destroy Depot "
        "Without Foraging, Allowing Sieges.\n",
        nation_name_of(owner));
    // The depot is already gone, so the answer decides only about supply. A yes feeds the unit in
    // the first cargo place, which works because the passengers are still aboard at this point.
    if (ask_yes_no(nation, question, "Destroy Depot And Supply Unit?") == ANSWER_YES) {
        const int first = unit_info[fleet].cargo[0];
        if (unit_info.used(first)) unit_info[first].supply_state = kSuppliedByForaging;
    }
    add_headline(bounded_text("%s %s Was Destroyed By %s", nation_name_of(owner), depot_name.c_str(),
                              nation_name_of(nation)));
}

}  // namespace

int fleet_builder(int fleet)
{
    const COUNTER* u = unit_info.find(fleet);
    if (u == nullptr) return -1;
    // A lent fleet counts as the lender's, unless its nation is of the creatable kind. So a
    // minor's fleet with lender 3 yields 3, and without a lender the minor itself.
    return u->lender != -1 && nation_kind_of(u->nation) != NATION_KIND_CREATABLE ? u->lender : u->nation;
}

bool fleet_fills_from_force_pool(int fleet)
{
    const COUNTER* u = unit_info.find(fleet);
    return u != nullptr && nation_kind_of(u->nation) == NATION_KIND_MINOR && nation_info[u->nation].newly_controlled == 1;
}

int fleet_filling_refusal(int fleet, int nation, int port)
{
    if (!unit_info.used(fleet) || unit_kind(fleet) != UNIT_KIND_FLEET) return kFillingNoFleet;
    const int holder = unit_info[fleet].nation;
    // A nation commands its own fleets and those of a nation it controls.
    if (!nation_info.used(nation) || (holder != nation && controlling_power(holder) != nation))
        return kFillingNotCommanded;
    if (!ainfo.used(port)) return kFillingNoPort;
    // The ships belong to the port's nation: only its own fleets take them.
    if (fleet_builder(fleet) != ainfo[port].nation) return kFillingOtherNationsPort;
    const int at = unit_info[fleet].area;
    // In setup, or for a newly controlled minor, an area bordering the port will do, and the
    // checks on map actions and ships ready are skipped. In normal play the fleet must be in the
    // port itself: from a neighbouring area the same order ends in kFillingNoPort.
    if (current_phase_type() == PHASE_SETUP || fleet_fills_from_force_pool(fleet))
        return at == port || border_type(port, at) != -1 ? -1 : kFillingNotNearPort;
    if (const int check = check_map_action_on(kMapActionAddToFleet, nation, -1, fleet, port); check != -1) return check;
    if (ainfo[port].port == PORT_NONE) return kErrorNoPort;
    if (!port_has_ships_ready(port)) return kErrorNoShipsBuilding;
    return at == port ? -1 : kFillingNoPort;
}

void mark_fleet_filled(int fleet, int port)
{
    // Outside e-mail play nothing is marked here.
    if (!is_email_play()) return;
    mark_area_changed(port);
    mark_unit_changed(fleet);
}

int land_fleet_passengers(int fleet, int area, int nation)
{
    if (!unit_info.used(fleet) || !ainfo.valid_index(area)) return kErrorNoUnit;
    // With an enemy facing that box the passengers land in the opposing field box, otherwise in
    // the first one.
    const int box = enemy_faces_box(unit_info[fleet].nation, area, AREALOC_FIELD_OPPOSING, 0) ? AREALOC_FIELD_OPPOSING
                                                                                              : AREALOC_FIELD_FIRST;
    // Stays 1 for an ordinary landing and drops to 0 once a siege is lifted; unload_units receives
    // it.
    int keep_moves = 1;
    if (update_siege_on_entry(fleet, area) == 1) {
        // Asked before the siege is touched, so any answer but yes leaves it standing and the
        // troops aboard.
        if (ask_yes_no(nation, "Must Lift Siege", bounded_text("Lift Siege On %s (CANNOT Undo)?", ainfo[area].city_name)) !=
            ANSWER_YES)
            return kOrderUnchanged;
        keep_moves = 0;
        lift_siege_for_battle(area);
        clear_battle(area, 0);
        // Set after clear_battle, so that the area ends up with a battle pending whatever the
        // clearing did.
        ainfo[area].battle_pending = 1;
    }
    // Must come before the unloading, since the supply gained goes to a unit found in the fleet's
    // cargo.
    if (current_phase_type() == PHASE_LAND_MOVE) destroy_depot_at_landing(fleet, area, nation);
    if (unload_units(fleet, area, box, keep_moves) == -1) return kOrderUnchanged;
    if (systems_test_switch_on()) count_systems_test_event(kAmphibiousLandingEvent);
    mark_area_changed(area);
    mark_unit_changed(fleet);
    return kOrderDone;
}

void set_naval_warnings_off(int nation, bool off)
{
    // A number not in use is ignored, without an error to the caller.
    if (!nation_info.used(nation)) return;
    nation_info[nation].naval_warnings_off = off ? 1 : 0;
    mark_nation_changed(nation);
}

}  // namespace ardensk
