#include "rules/phases/phase_work.h"

#include "ai/ai_nation_setup.h"
#include "combat/battle_setup.h"
#include "combat/phase_battles.h"
#include "games/player_record.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/port_blockade_refresh.h"
#include "model/areas/siege_contacts.h"
#include "model/areas/siege_moves.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/diplomacy/diplomacy_chain.h"
#include "rules/economy/economic_turn.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_marks.h"
#include "rules/nations/nation_turn_marker.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/phases/phase_codes.h"
#include "rules/phases/phase_skips.h"
#include "ui/map_selection.h"

namespace ardensk {

void phase_ending_work(int ending_type)
{
    if (ending_type == PHASE_LAND_MOVE || ending_type == PHASE_LAND_COMBAT) resolve_nation_falls();
}

void new_phase_work(int new_type)
{
    // A one-time skip of the builds holds until naval movement starts, one of
    // naval movement until land movement starts.
    if (new_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    if (new_type == PHASE_LAND_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
    // The declarations recorded from here on are the ones the coming
    // builds phase resolves.
    if (new_type == PHASE_DIPLOMACY) clear_dows_by(game_state.current_nation);
    if (new_type == PHASE_NAVAL_MOVE || new_type == PHASE_LAND_MOVE) clear_new_minor_controls();
    if (new_type == PHASE_BUILDS) run_diplomacy_chain();
    if (new_type == PHASE_ECONOMIC) run_economic_turn();
}

void month_end_before_calendar()
{
    clear_newly_controlled();
    ai_eval_status();
    expire_temporary_access();
    clear_all_dows_received();
    reset_nation_turn_marker();
}

namespace {

bool email_play_mode()
{
    return game_state.play_mode == PLAY_MODE_PBEM_HOST || game_state.play_mode == PLAY_MODE_PBEM_CLIENT;
}

// Over the land combat of an e-mail game the battle window may hand a seat
// to the computer; each seat's own type is kept to be given back after it.
void keep_seat_player_types()
{
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (player_info.used(seat) && nation_info.used(seat)) nation_info[seat].saved_player_type = player_info[seat].type;
}

// The end of a nation's move: the blockades of the ports are recomputed;
// after a land move the battles of the last phase are cleared and the
// sieges, field battles, relieved sieges and contested areas of the nation
// marked; then the battles of the phase are paired and created.
void movement_part_end_work(int nation, int type)
{
    previous_edit_area = Edit_Area;
    Edit_Area = -1;
    refresh_port_blockades();
    if (type == PHASE_LAND_MOVE) {
        clear_all_battles();
        mark_siege_battles(nation);
        mark_field_battles(nation);
        release_sieges_of_nation(nation);
        mark_contested_areas(nation);
        if (email_play_mode()) keep_seat_player_types();
    }
    reset_combat_state();
    mark_battle_areas(-1);
    create_phase_battles(type, -1);
}

}  // namespace

void player_part_end_work(int nation, int type)
{
    if (type == PHASE_BUILDS) {
        clear_all_contact_flags();
        mark_free_states_changed(nation);
    }
    if (is_movement(type)) movement_part_end_work(nation, type);
}

void phase_over_work(int ended_type, bool in_computer_loop)
{
    if (in_computer_loop) return;
    if (ended_type == PHASE_BUILDS) clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    if (ended_type == PHASE_NAVAL_MOVE) clear_one_time_skips(PHASE_SKIP_SLOT_NAVAL);
}

void after_computer_turn(int /*nation*/, int type)
{
    if (is_movement(type)) create_phase_battles(type, -1);
}

bool nation_wins_at_part_start(int nation, int type)
{
    if (type != PHASE_ECONOMIC || !nation_info.valid_index(nation)) return false;
    const NATION& n = nation_info[nation];
    return n.vp_needed <= n.vp;
}

}  // namespace ardensk
