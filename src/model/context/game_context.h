// The game context: every piece of mutable logic state of the program, in
// one object. The store's tables, the rules tables, the game definition,
// the dice, the headlines and the map window's logic-side state each sit in
// a named group; the names the rest of the program uses (nation_info,
// rules_tables, unit_selected ...) are references into it, declared by the
// headers that own them.
//
// Because everything is here, one call returns the program to a fresh
// start (each group rebuilt from its default member initializers, so that a
// reset context and a new one agree), and a copy of the context is a snapshot of the whole game that a
// test can compare with the state after a rule ran. State that holds window
// objects stays with the windows.
#pragma once

#include <memory>

#include "ai/knowledge/computer_play_state.h"
#include "combat/combat_state.h"
#include "dialogs/dialog_state.h"
#include "dialogs/transfer_state.h"
#include "games/comm_state.h"
#include "games/saved_game_state.h"
#include "games/seat_password_state.h"
#include "games/seat_state.h"
#include "model/areas/path_state.h"
#include "model/areas/placement_state.h"
#include "model/headlines/developer_log_state.h"
#include "model/headlines/headline_state.h"
#include "model/queries/dice_state.h"
#include "model/session/screen_layout_state.h"
#include "model/store/store_state.h"
#include "model/tables/game_definition_state.h"
#include "model/tables/rules_tables_state.h"
#include "model/units/mark_list_state.h"
#include "rules/minicode/minicode_state.h"
#include "rules/movement/move_stack_state.h"
#include "rules/peace/peace_state.h"
#include "rules/supply/supply_state.h"
#include "ui/area_panel_state.h"
#include "ui/map_turn_state.h"
#include "ui/map_window_state.h"
#include "ui/program_state.h"

namespace ardensk {

struct GameContext {
    GameContext() = default;
    /// The program's one context, of static storage and so zero bytes
    /// before it is built: its large tables write only what is not zero in
    /// them, so that a start touches no more memory than it must.
    explicit GameContext(ZeroFilledStorage zero) : store(zero), rules(zero), communication(zero) {}

    // The game a save carries: the records, the save's own header and turn
    // headlines, and the battle being fought.
    GameStore store;                     ///< every record a scenario database or a saved game holds
    SavedGameState saved_game;           ///< save header, turn headlines, interaction responder, systems test
    CombatState combat;                  ///< the battle being fought and the last one concluded

    // The program's session: what the program loaded and keeps beside a
    // game, the dice, the rules' work tables and what the computer is owed.
    StoreBuffers buffers;                ///< records beside the store and the readers' buffers
    RulesTablesState rules;              ///< the scenario's rules tables and the latest lookup
    GameDefinitionState game_definition; ///< the game definition file's blocks and the help file
    DiceState dice;                      ///< the generator and the developer's die switches
    ProgramState program;                ///< the settings block and the companion programs
    CommState communication;             ///< what the next communication file carries
    DeveloperLogState developer_log;     ///< the computer player's reasoning, for the developer dialog
    SeatState seats;                     ///< staged seats, the staged game state, the bid winners
    DialogState dialogs;                 ///< the options backup, option borders, the sound warning
    SeatPasswordState seat_passwords;    ///< the password step's memory between seats
    MarkListState mark_lists;            ///< the nations and units a dialog has marked
    ReachState reach;                    ///< where the selected unit can get to
    PathBufferState path;                ///< the last route a search built
    MoveStackState move_stack;           ///< the units moving together
    PlacementState placement;            ///< whether placements are forced
    SupplyState supply;                  ///< the last depot network built, the forage switch
    ComputerPlayState computer_play;     ///< what the rules left for the computer to play

    // The windows' logic state: what the map window and its dialogs show
    // and have selected.
    HeadlineState headlines;             ///< headline log, pending headlines, status line
    MapSelectionState selection;         ///< what the map window has selected
    MapViewState map_view;               ///< the part of the map in view
    MapActionsState map_actions;         ///< the map actions' tags
    MapKeyboardState map_keyboard;       ///< the typed command line and the Ctrl stack
    PlayClockState play_clock;           ///< minutes of play
    ScreenLayoutState screen_layouts;    ///< the current screen layout and the controls' draw styles
    PhaseButtonState phase_buttons;      ///< the phase buttons' page and what they show
    EndOfPhaseState end_of_phase;        ///< play on after victory, the systems-test switch
    AreaPanelState area_panel;           ///< the stack grid's box and cells, the unit pick popup's units
    PeaceEditState peace_edit;           ///< the working copy of the local nation's peace settings
    MinicodeReplayState minicode_replay; ///< the playback buttons and the refusals of the last replay
    TransferState transfers;             ///< the transfer being prepared and the builds dialog's budget
};

// Returns one group of the context to the state its default member
// initializers give it, in place: the old group is destroyed and a
// value-initialised one built where it stood, so that no copy of a large
// group lands on the stack.
template <typename Group>
void reset_group(Group& group)
{
    std::destroy_at(&group);
    std::construct_at(&group);
}

// The one context of the program.
extern GameContext game_context;

// Returns every group of the context to the state of a fresh start of the
// program: empty tables and blocks, the dice at their fixed first seed,
// nothing selected, no headlines, no game definition.
void reset_context();

}  // namespace ardensk
