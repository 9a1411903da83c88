// The work of end_player_phase around a nation's part of a phase: the end
// of its part (and of its combat), the end of the phase, and the start of
// the next nation's part with the victory test.
#include "ai/economy/dominant_power.h"
#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "combat/phase_battles.h"
#include "games/pbem_turn_flow.h"
#include "games/player_record.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/siege_contacts.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "rules/areas/port_blockade_refresh.h"
#include "rules/areas/siege_moves.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/nations/depot_losses.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_marks.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/phases/land_combat_end.h"
#include "rules/phases/phase_skips.h"
#include "rules/units/factor_operations.h"
#include "rules/units/unit_resets.h"
#include "turns/diplomacy_chain.h"
#include "turns/phase_work.h"

namespace ardensk {

namespace {

// The manipulation level at which an economic phase changes nothing.
constexpr int kNeutralManipulation = 3;


void restore_seat_player_types()
{
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (player_info.used(seat) && nation_info.used(seat)) player_info[seat].type = nation_info[seat].saved_player_type;
}

// The end of a nation's move: the blockades of the ports are recomputed;
// after a land move the battles of the last phase are cleared and the
// sieges, field battles, relieved sieges and contested areas of the nation
// marked; then the battles of the phase are paired and created.
void movement_part_end_work(int nation, int type)
{
    game_host().clear_map_selection(MapSelectionPart::area);
    refresh_port_blockades();
    if (type == PHASE_LAND_MOVE) {
        clear_all_battles();
        mark_siege_battles(nation);
        mark_field_battles(nation);
        release_sieges_of_nation(nation);
        mark_contested_areas(nation);
        if (is_email_play()) keep_seat_player_types();
    }
    reset_combat_state();
    mark_battle_areas(-1);
    create_phase_battles(type, -1);
}

// The computer's plan for the nation is taken up from its first step.
void start_computer_plan(int nation)
{
    if (ai_nation.valid_index(nation) && ai_nation[nation].grand_strategy == -1) ai_nation[nation].grand_strategy = 0;
}

// A nation whose capital city an enemy holds cannot manipulate its economy.
void check_occupied_capital(int nation)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr || !ainfo.valid_index(n->capital_area)) return;
    const AINFO& capital = ainfo[n->capital_area];
    const int holder = capital.city_controller;
    if (holder == nation || !at_war(nation, holder)) return;
    n->manipulation_level = kNeutralManipulation;
    add_headline(bounded_text("%s Economic Manipulation Not Possible. %s Is Occupied!", n->name, capital.city_name));
}

}  // namespace

void keep_seat_player_types()
{
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (player_info.used(seat) && nation_info.used(seat)) nation_info[seat].saved_player_type = player_info[seat].type;
}

void player_part_end_work(int nation, int type)
{
    normalize_unit_factors();
    clear_self_relations();
    if (type == PHASE_BUILDS) {
        clear_all_contact_flags();
        (void)mark_free_states_changed(nation);
    }
    if (type == PHASE_SETUP) {
        resolve_declarations_of_war();
        (void)mark_free_states_changed(nation);
        refill_pooled_insurrection_units();
    }
    if (type == PHASE_LAND_MOVE || type == PHASE_LAND_COMBAT) {
        for (int major = 0; major < kNationCount; ++major)
            if (is_major_in_game(major)) relocate_special_units(major, LOCATION_UNPLACED, LOCATION_FORCE_POOL, -1);
    }
    if (is_movement(type)) movement_part_end_work(nation, type);
}

void combat_part_end_work(int nation, int type)
{
    // Between machines a nation's naval battles, fought or not, are its
    // machine's alone, as its land battles are below.
    if (type == PHASE_NAVAL_COMBAT && is_email_play()) forget_all_battles();
    if (type != PHASE_LAND_COMBAT) return;
    (void)guerrilla_check(nation);
    (void)anti_guerrilla_check(nation);
    (void)set_nation_battle_state(nation, 0);
    (void)evacuate_ports_taken_by(nation);
    (void)remove_depots_facing_enemies();
    if (is_email_play()) {
        restore_seat_player_types();
        (void)purge_battle_files(-1, -1);
        forget_all_battles();
    }
}

void phase_over_work(int ended_type, bool in_computer_loop)
{
    if (!in_computer_loop) {
        if (ended_type == PHASE_BUILDS) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
        if (ended_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
        reset_phase_done_flags();
    }
    evacuate_hostile_ports();
}

void after_phase_change_work()
{
    for (int seat = 0; seat < kPlayerCount; ++seat) mc_clear(seat);
}

bool nation_part_start_work(int next, int previous, int type)
{
    if (type == PHASE_DIPLOMACY) clear_peace_requests(next);
    if (type == PHASE_LAND_MOVE) {
        start_computer_plan(game_state.current_nation);
        (void)lose_depots_afloat(next);
        (void)remove_depots_from_enemy_areas(next);
    }
    if (type == PHASE_ECONOMIC) {
        if (nation_wins_at_part_start(next, type)) return true;
        check_occupied_capital(game_state.current_nation);
    }
    start_computer_plan(previous);
    if (type == PHASE_ECONOMIC && is_alternate_dominant_powers_on() && nation_info.valid_index(previous) &&
        is_computer_player(previous) == 0 && count_major_enemies(previous) == 0)
        ai_update_dominant_power(previous);
    return false;
}

bool nation_wins_at_part_start(int nation, int type)
{
    if (type != PHASE_ECONOMIC || !nation_info.valid_index(nation)) return false;
    const NATION& n = nation_info[nation];
    return n.vp_needed <= n.vp;
}

}  // namespace ardensk
