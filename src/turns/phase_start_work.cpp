// The work of start_phase: the ending work of the phase that ends, and the
// work of the new phase's type once its index is set.
#include <cstring>
#include <string>

#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "model/areas/force_pools.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/map_selection.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_classes.h"
#include "rules/areas/illegal_unit_evacuation.h"
#include "rules/economy/economic_turn.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/phases/phase_skips.h"
#include "rules/phases/scripted_turn_rules.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_resets.h"
#include "turns/diplomacy_chain.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {

// Prussia's manpower saved at the start of each quarter, for a Prussia
// played at this machine or by a remote player.
void save_prussian_manpower()
{
    if (!nation_info.used(MAJOR_PRUSSIA) || is_computer_player(MAJOR_PRUSSIA) != 0) return;
    if (game_state.month % 3 != 0) return;
    NATION& prussia = nation_info[MAJOR_PRUSSIA];
    prussia.special_counter = prussia.manpower_reserve;
}

// A diplomacy phase starts: the battles and the declarations of the last
// turn are gone, and every loan ends; each reclaim's text becomes a headline.
void start_diplomacy()
{
    (void)purge_battle_files(-1, -1);
    clear_all_battles();
    const int current = game_state.current_nation;
    clear_dows_by(current);
    if (nation_info.valid_index(current)) nation_info[current].awaiting_replies = 0;
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (!is_major_in_game(nation)) continue;
        reclaim_loaned_units(nation);
        const std::string text(message_buffer, strnlen(message_buffer, sizeof message_buffer));
        if (!text.empty()) add_headline(text);
    }
    (void)lend_corps_of_1812();
}

// A movement phase starts: the order of moves is told, the special units
// bought are made ready to place, and the first nation's units get their
// movement points.
void start_movement()
{
    report_move_orders();
    for (int nation = 0; nation < kNationCount; ++nation)
        if (is_major_in_game(nation))
            relocate_special_units(nation, LOCATION_FORCE_POOL, LOCATION_UNPLACED, SPECIAL_FEUDAL);
    clear_new_minor_controls();
    clear_reach_highlight();
    game_host().set_map_action_mode(0);
    reset_units_for_turn(first_nation_in_phase(game_state.phase));
}

}  // namespace

void phase_ending_work(int ending_type)
{
    for (int nation = 0; nation < kNationCount; ++nation) compact_pools_of_nation(nation);
    if (ending_type == PHASE_LAND_MOVE || ending_type == PHASE_LAND_COMBAT) {
        resolve_nation_falls();
        remove_empty_units();
        evacuate_hostile_ports();
        evacuate_illegal_units();
    }
    if (ending_type == PHASE_BUILDS) {
        clear_turn_headlines();
        evacuate_illegal_units();
    }
}

void new_phase_work(int new_type)
{
    if (new_type == PHASE_DIPLOMACY) save_prussian_manpower();
    // A one-time skip of the builds holds until naval movement starts, one of
    // naval movement until land movement starts.
    if (new_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    if (new_type == PHASE_LAND_MOVE) {
        game_host().clear_map_selection(MapSelectionPart::unit);
        clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
    }
    if (new_type == PHASE_BUILDS) return_leaders_from_exile();
    if (new_type == PHASE_DIPLOMACY) start_diplomacy();
    if (new_type == PHASE_ECONOMIC) (void)pay_british_subsidy();
    if (new_type == PHASE_BUILDS) run_diplomacy_chain();
    if (new_type == PHASE_ECONOMIC) run_economic_turn();
    if (is_movement(new_type)) start_movement();
    if (new_type == PHASE_LAND_MOVE) {
        (void)purge_battle_files(-1, -1);
        clear_all_battles();
    }
    if (is_combat(new_type)) mark_battle_areas(-1);
    validate_units();
}

}  // namespace ardensk
