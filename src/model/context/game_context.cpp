#include "model/context/game_context.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/store/store.h"

namespace ardensk {

GameContext game_context;

namespace {

// Several groups are too large to build a fresh copy of on the stack, so
// each is emptied where it stands.
void reset_rules(RulesTablesState& rules)
{
    rules.rules_tables.clear();
    clear_record(rules.table_results);
}

void reset_game_definition(GameDefinitionState& definition)
{
    clear_record(definition.button_defs);
    for (PHASE_DEF& phase : definition.phase_defs) clear_record(phase);
    clear_record(definition.game_def);
    definition.application_help_file.clear();
}

void reset_headlines(HeadlineState& headlines)
{
    headlines.log = HeadlineLog{};
    headlines.status = StatusLine{};
    std::memset(headlines.pending_headlines, 0, sizeof headlines.pending_headlines);
}

void reset_program(ProgramState& program)
{
    clear_record(program.config_block);
    program.companion_programs = CompanionPrograms{};
}

// The network's tables start empty (-1), as the supply rules clear them.
void reset_supply_network(SupplyNetworkState& network)
{
    std::fill(std::begin(network.supply_sources), std::end(network.supply_sources), -1);
    std::fill(&network.depot_links[0][0], &network.depot_links[0][0] + kSupplyRows * kSupplyColumns, -1);
    std::fill(&network.depot_links_spare[0][0], &network.depot_links_spare[0][0] + kSupplyRows * kSupplyColumns, -1);
    std::fill(std::begin(network.depot_row_visited), std::end(network.depot_row_visited), -1);
}

}  // namespace

void reset_context()
{
    GameContext& context = game_context;
    reset_store(context.store);
    clear_record(context.buffers);
    reset_rules(context.rules);
    reset_game_definition(context.game_definition);
    context.dice = DiceState{};
    reset_headlines(context.headlines);
    context.selection = MapSelectionState{};
    context.map_view = MapViewState{};
    context.area_panel = AreaPanelState{};
    context.peace_edit = PeaceEditState{};
    context.minicode_replay = MinicodeReplayState{};
    context.computer_play = ComputerPlayState{};
    for (SURRENDER_OFFER& offer : context.peace_edit.surrender_edit.offers) offer.conditional_offer = -1;
    context.screen_layouts = ScreenLayoutState{};
    context.reach = ReachState{};
    context.path = PathBufferState{};
    context.move_stack = MoveStackState{};
    context.placement = PlacementState{};
    context.map_actions = MapActionsState{};
    context.phase_buttons = PhaseButtonState{};
    context.end_of_phase = EndOfPhaseState{};
    context.play_clock = PlayClockState{};
    reset_program(context.program);
    context.communication = CommState{};
    context.developer_log = DeveloperLogState{};
    context.seats.player_staging.clear();
    context.seats.bid_winners.clear();
    clear_record(context.seats.game_state_staging);
    context.seats.selected_player_row = 1;
    for (auto& row : context.seats.start_war_table)
        for (int& entry : row) entry = -1;
    context.seats.scenario_items.clear();
    context.dialogs.option_backup.clear();
    for (OptionBorderLink& link : context.dialogs.option_links) link = OptionBorderLink{};
    context.dialogs.sound_error_shown = 0;
    context.dialogs.master_password_hash.clear();
    clear_record(context.combat.last_battle);
    clear_record(context.combat.combat_block);
    context.combat.battle_screen = -1;
    context.combat.combat_step = 0;
    context.combat.chit_selection[0] = context.combat.chit_selection[1] = -1;
    context.combat.seat_on_loan = -1;
    context.combat.log_list.clear();
    context.combat.log_hint.clear();
    context.seat_passwords = SeatPasswordState{};
    context.mark_lists = MarkListState{};
    clear_record(context.saved_game.save_header);
    context.saved_game.turn_headlines.clear();
    context.saved_game.interaction_responder = -1;
    context.saved_game.systems_test = SystemsTestState{};
    context.supply = SupplyState{};
    reset_supply_network(context.supply.network);
}

}  // namespace ardensk
