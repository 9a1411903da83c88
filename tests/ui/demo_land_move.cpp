/*
 * Brings the demo game to the positions the map tests need and finds the units and areas they
 * click on. start_french_land_move plays on to France's land movement and attaches its leaders
 * before it shows the map. A corps must be selected before reachable_neighbour_of_paris reads the
 * reach table. british_corps_faces_paris instead edits the shared game state directly to set up a
 * battle.
 */
#include "demo_land_move.h"

#include <QApplication>

#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "demo_hot_seat.h"
#include "model/areas/reach_table.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/units/leaders.h"
#include "turns/player_phase.h"
#include "ui/forms/map_form.h"

namespace ardensk::test {

bool play_to_french_phase(int phase_type)
{
    for (int i = 0; i < 60; ++i) {
        // Checked before a part is ended, so a game already at that point stays there; the bound
        // of 60 ends a search that finds nothing.
        if (game_state.current_nation == kDemoFrance && current_phase_type() == phase_type) return true;
        end_player_phase();
    }
    return false;
}

bool play_to_french_land_move() { return play_to_french_phase(PHASE_LAND_MOVE); }

bool assign_french_leaders()
{
    // The search starts anew after each attachment, so a leader whom no corps accepts must end the
    // function, or the loop would find him again for ever.
    for (int leader = find_unassigned_leader(kDemoFrance); leader != -1; leader = find_unassigned_leader(kDemoFrance)) {
        const COUNTER& l = unit_info[leader];
        bool assigned = false;
        // A negative slot reads box 0; others are reduced to their box, so AREALOC_BOX_COUNT + 2
        // reads box 2.
        for (int unit : ainfo[l.area].loc_units[l.slot < 0 ? 0 : l.slot % AREALOC_BOX_COUNT])
            if (unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_CORPS && attach_leader(unit, leader) == 1) {
                assigned = true;
                break;
            }
        if (!assigned) return false;
    }
    return true;
}

int french_corps_in_paris()
{
    for (int unit : ainfo[kDemoParis].loc_units[AREALOC_FIELD_FIRST]) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation == kDemoFrance && unit_kind(unit) == UNIT_KIND_CORPS && u.land_flag && u.movement_points > 0)
            return unit;
    }
    return -1;
}

bool start_french_land_move(TMap& map)
{
    if (!start_hot_seat([&map](int slot) { return map.load_scenario(slot); }, {kDemoFrance, kDemoBritain})) return false;
    if (!play_to_french_land_move() || !assign_french_leaders()) return false;
    map.show_running_game();
    map.center_map_on_area(kDemoParis);
    QApplication::processEvents();
    return true;
}

int press_french_corps_in_paris(TMap& map)
{
    const int corps = french_corps_in_paris();
    // Without a corps the answer is -1 whatever the click returns, as corps itself is then -1.
    return click_counter(map, corps) ? corps : -1;
}

int reachable_neighbour_of_paris()
{
    // No early exit: the last neighbour that qualifies wins.
    int target = -1;
    for (int n : ainfo[kDemoParis].neighbours)
        if (ainfo.used(n) && !ainfo[n].is_sea && reach_table[n] >= 0) target = n;
    return target;
}

// France's land movement has left a British corps facing it in Paris, and
// the land-combat phase has begun for France.
bool british_corps_faces_paris()
{
    int british = -1;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].nation == kDemoBritain && unit_is_kind(unit, UNIT_KIND_CORPS) && ainfo.used(unit_info[unit].area)) {
            british = unit;
            break;
        }
    }
    if (british == -1) return false;
    // Removed first, while area and slot still name its old box.
    if (remove_from_area(unit_info[british].area, unit_info[british].slot, british) < 0) return false;
    if (add_to_area(british, kDemoParis, AREALOC_FIELD_OPPOSING) != kPlacementDone) return false;
    nation_info[kDemoFrance].relation[kDemoBritain] = RELATION_WAR;
    nation_info[kDemoBritain].relation[kDemoFrance] = RELATION_WAR;
    clear_all_battles();
    reset_combat_state();
    mark_battle_areas(-1);
    create_phase_battles(PHASE_LAND_MOVE, -1);
    // game_state.phase holds an index into phase_defs, not a phase type, hence the search.
    for (int i = 0; i < kPhaseCount; ++i)
        if (phase_defs[i].type == PHASE_LAND_COMBAT) game_state.phase = static_cast<std::int8_t>(i);
    game_state.current_nation = kDemoFrance;
    return battles[kDemoParis][0].in_use() && battles[kDemoParis][0].attacker == kDemoFrance && ainfo[kDemoParis].battle_pending == 1;
}

}  // namespace ardensk::test
