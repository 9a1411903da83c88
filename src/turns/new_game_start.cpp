#include "turns/new_game_start.h"

#include <cstdlib>

#include "ai/diplomacy/nation_setup.h"
#include "ai/phase_driver.h"
#include "combat/battle_lists.h"
#include "dialogs/option_effects.h"
#include "games/comm_admin_records.h"
#include "games/comm_file_apply.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/scenario_loading.h"
#include "games/seat_password.h"
#include "games/seats.h"
#include "games/start_year_rules.h"
#include "model/areas/force_pools.h"
#include "model/areas/map_hit_tests.h"
#include "model/areas/reach_table.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/screen_layouts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/window_seam.h"
#include "rules/areas/city_control.h"
#include "rules/diplomacy/war_between.h"
#include "rules/economy/trade.h"
#include "rules/movement/move_paths.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/units/factor_operations.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_resets.h"
#include "turns/player_phase.h"

namespace ardensk {

namespace {

constexpr int kMajorPower = 1;
constexpr int kSavedForceSlots = 10;     ///< slots 0..9 of the slot table
constexpr int kClearedAtStartSlot = 46;  ///< the int at byte 13712, emptied by every new game

// The per-nation turn state of a new game.
void prepare_nation(int i)
{
    clear_insurrection_areas(i);
    NATION& n = nation_info[i];
    if (n.kind == kMajorPower) return_special_units(i);
    n.manipulation_level = 3;
    n.manipulation_target[0] = -1;
    n.manipulation_target[1] = -1;
    n.nuisance_from = -1;
    n.mutual_dow = 0;
    // The saved forces and the two ints after them.
    for (int slot = 0; slot < kSavedForceSlots; ++slot) n.set_slot_value(slot, 0);
    n.show_conquered = 1;
    n.show_free_states = 1;
    n.show_home_nation = 0;
    // No request of an allied player is pending.
    n.cede_province = -1;
    n.cede_to = -1;
    n.dow_request = -1;
    n.set_slot_value(kClearedAtStartSlot, 0);
    n.pbem_phase_done = 0;
    for (int loser = 0; loser < kPlayerCount; ++loser) n.surrender_terms.surrender_mode[loser] = 1;
    // Relations with the majors become symmetric.
    for (int j = 0; j < nation_info.size; ++j)
        if (n.relation[j] != 0 && nation_info[j].kind == kMajorPower) nation_info[j].relation[i] = n.relation[j];
    int partner = -1;
    int code = 0;
    political_status(i, partner, code);
    n.status_code = code;
    n.controller = partner;
}

// The clock at the scenario's start; the 1812 and 1813 setups start at
// their own turns.
void set_start_clock()
{
    game_state.turn = 1;
    game_state.phase = 0;
    game_state.year = std::atoi(db_header.start_year);
    game_state.month = db_header.start_month[0] != '\0' ? static_cast<std::int8_t>(std::max(0, month_index(db_header.start_month))) : 0;
    if (current_phase_type() != PHASE_SETUP) return;
    if (game_state.year == kCampaign1812) {
        game_state.turn = 90;
        game_state.month = 5;
    } else if (game_state.year == kCampaign1813) {
        game_state.turn = 99;
        game_state.month = 2;
    }
}

// The 1812 campaign starts with each major's domestic trade as its own
// holdings give it.
void set_1812_domestic_trade()
{
    for (int nation = 0; nation < nation_info.size; ++nation) {
        if (nation_info[nation].kind != kMajorPower) continue;
        int partner_trade = 0;
        int partner_second_trade = 0;
        int own_trade = 0;
        nation_info[nation].domestic_trade =
            domestic_trade_value(nation, -1, 1, partner_trade, partner_second_trade, own_trade);
    }
}

// In a setup phase the minors' areas take their holders from the minors'
// political status. A creatable state not yet created has no say: its
// lands stay with the power that holds them. A garrisoned minor city is
// then settled as the city recheck would settle it, so that the computer's
// first parts move no city a joining machine does not expect to move.
void set_minor_control_everywhere()
{
    if (current_phase_type() != PHASE_SETUP) return;
    for (int area = 0; area < ainfo.size; ++area) {
        if (nation_kind_of(ainfo[area].nation) != NATION_KIND_MINOR) continue;
        set_minor_area_control(area);
        settle_garrisoned_minor_city(area);
    }
}

void clear_command_records()
{
    for (auto& buffer : minicode)
        for (MINICODE& record : buffer) record.clear();
}

void clear_interactions()
{
    for (auto& queue : pending_interactions)
        for (INTERACTION& entry : queue) entry.clear();
}

// The computer plays every nation whose turn comes before the first human
// one, each part announced in the headlines ("%s Playing %s ..."). The
// sequencing's own loop is used: when the computer's parts end a phase it
// enters the next one, where a bare walk of the nations would give the
// same nation the same phase again.
void play_first_computer_turns()
{
    // A machine that joined a game leaves the computer's seats to the host,
    // whose turn files bring their parts.
    const int mode = game_state.play_mode;
    if (mode != PLAY_MODE_PBEM_CLIENT && mode != PLAY_MODE_IP_CLIENT) run_ai_players();
    clear_change_marks();
}

}  // namespace

void start_new_game()
{
    clear_turn_headlines();
    for (int i = 0; i < nation_info.size; ++i) prepare_nation(i);
    clear_interactions();
    for (BOX_SIZE& box : map_settings.loc_box_size) box.height += kCounterBoxGrowth;
    screen_clear_all_marks();
    set_start_clock();
    reset_map_selection();
    clear_command_records();
    reset_all_move_paths();
    clear_reach_table();
    reset_all_unit_links();
    // Battles a saved state brought along belong to no game any more.
    clear_all_battles();
    record_area_controllers();
    update_us_trade_flags();
    if (current_phase_type() == PHASE_SETUP && game_state.year == kCampaign1812) set_1812_domestic_trade();
    refill_pooled_insurrection_units();
    // Every seat starts without a password: its field and the reserved runs
    // a hash spreads into.
    for (int seat = 0; seat < kPlayerCount; ++seat) clear_seat_password(seat);
    forget_declined_passwords();
    free_trailing_unit_slots();
    game_state.current_nation = first_nation_in_phase(game_state.phase);
    if (game_state.current_nation == -1) show_message_box(kGameOverText, false);
}

int init_new_game(int slot, const ScenarioLoader& load)
{
    if (slot < 0 || slot >= kDatabaseFileCount || !load) return 0;
    backup_options();
    if (load(slot) != 1) return 0;
    restore_options();
    save_header.scenario = slot;
    set_text(save_header.version, kProgramVersion);
    game_state = game_state_staging;
    // The nations a game-start file brought replace the scenario's.
    commit_held_nations();
    reset_ai_nations();
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        compact_pools_of_nation(seat);
        player_info[seat] = player_staging[seat];
        if (is_computer_player(seat) == 1) ai_init_nation(seat);
    }
    start_new_game();
    game_state.in_progress = 1;
    // A choice to play on past a victory belongs to the game it was made in.
    forget_play_on_after_victory();
    clear_change_marks();
    // What the administrator's files left belongs to the game they came in.
    clear_admin_records();
    // The map actions the options enable are tagged again by the phase
    // buttons before they are shown.
    apply_game_options(true, true);
    apply_pending_wars();
    apply_start_year_rules();
    set_minor_control_everywhere();
    play_first_computer_turns();
    return 1;
}

void forget_play_on_after_victory() { game_context.end_of_phase.play_on_after_victory = 0; }

int load_scenario_headless(int slot) { return load_scenario_database(slot).loaded ? 1 : 0; }

}  // namespace ardensk
