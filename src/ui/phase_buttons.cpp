/*
 * Turns the action names of the game definition into what the tool bar and the phase buttons show,
 * and runs a clicked button's action by that name. Both click paths end in run_bound_action, so a
 * name that matches no action is reported the same way from either row. set_phase_buttons keeps in
 * the game context the phase and page it last answered for and gives no view while neither
 * changes. In editor mode both click paths write kEditorPhase into the game state, and only
 * run_phase_button puts the old phase back.
 */
#include "ui/phase_buttons.h"

#include <cstdio>

#include "games/player_record.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/play_order.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/window_seam.h"
#include "ui/option_actions.h"

namespace ardensk {

namespace {

struct ToolbarSlot {
    const char* button;   ///< the map window's button
    const char* picture;  ///< its picture in the buttons folder
    const char* hint;     ///< its design hint; empty for none
};

// Row order is slot order: row k goes with button_defs.tool_actions[k], so moving a row binds its
// button to another action. The numbers in the names do not follow the slots; slot 5, for example,
// is SpeedButton27 with tb27.bmp.
const ToolbarSlot kToolbarSlots[kToolbarButtons] = {
    {"SpeedButton1", "tb1.bmp", "Go To Main Menu"},
    {"SpeedButton2", "tb2.bmp", "End Current Phase"},
    {"SpeedButton3", "tb3.bmp", "Show Nation's Statistics"},
    {"SpeedButton4", "tb4.bmp", "Show Selected Nation Information"},
    {"SpeedButton5", "tb5.bmp", "View Available Counters"},
    {"SpeedButton27", "tb27.bmp", "Show Full Unit Report"},
    {"SpeedButton29", "tb29.bmp", "Show Prisoners (Held And Held By)"},
    {"SpeedButton6", "tb6.bmp", "Show Current Surrender Settings"},
    {"SpeedButton7", "tb7.bmp", "Show Diplomatic Settings"},
    {"SpeedButton8", "tb8.bmp", "Show Political Standings"},
    {"SpeedButton9", "tb9.bmp", "Show Victory Point Status"},
    {"SpeedButton30", "tb30.bmp", "Show All Nations Report"},
    {"SpeedButton10", "tb10.bmp", "Show Phase Skip Menu"},
    {"SpeedButton33", "tb33.bmp", "Show AAR Menu"},
    {"SpeedButton34", "tb34.bmp", ""},
    {"SpeedButton35", "tb35.bmp", ""},
};

// Hints for the actions a game definition may bind to a slot that has no
// hint of its own, so that no tool bar button is left unexplained.
struct ActionHint {
    const char* action;
    const char* hint;
};
constexpr ActionHint kToolbarActionHints[] = {
    {"turnincome", "Show This Turn's Income"}, {"savegame", "Save The Game"}, {"loadgame", "Load A Saved Game"},
    {"mainmenu", "Go To Main Menu"},           {"endphase", "End Current Phase"},
};

std::string hint_for_action(const std::string& action)
{
    for (const ActionHint& h : kToolbarActionHints)
        if (action == h.action) return h.hint;
    return "";
}

constexpr int kViewOnlyMode = 13;
constexpr int kEditorPhase = 2;
constexpr int kDiplomacyPhaseType = 1;

bool valid_toolbar_slot(int slot) { return slot >= 0 && slot < kToolbarButtons; }

bool valid_phase(int phase) { return phase >= 0 && phase < kPhaseCount; }

// Runs the action of that name, or beeps and names the slot when there is none.
void run_bound_action(const MapActionHandlers& handlers, std::string_view name, int slot)
{
    if (run_map_action(handlers, name)) return;
    show_game_message(-1, invalid_button_text(slot), true);
}

// The first button of the tool bar in a diplomacy phase of an e-mail or
// networked game, for the last human of the phase: the files of everybody's
// simultaneous diplomacy must be in before the phase ends.
bool diplomacy_files_confirmed()
{
    if (current_phase_type() != kDiplomacyPhaseType) return true;
    const int local = get_local_nation();
    // A negative local nation is ruled out before it can index player_info below.
    if (local < 0 || local != last_nation_in_phase(game_state.phase, 1)) return true;
    if (!player_info.valid_index(local)) return true;
    const int type = player_info[local].type;
    const int mode = game_state.play_mode;
    if (type == PLAYER_TYPE_HUMAN || mode == PLAY_MODE_LOCAL) return true;
    // The question is left for an e-mail host in any mode but local play, and for other non-human
    // types only in e-mail play.
    if (type != PLAYER_TYPE_EMAIL_HOST && !is_email_play()) return true;
    // Only ANSWER_NO holds the phase back; any other answer lets the action run.
    return ask_yes_no(local, "Verify All PBEM Simultaneous Diplomacy Files Are Loaded.", "Proceed?") != ANSWER_NO;
}

}  // namespace

const char* toolbar_button_name(int slot) { return valid_toolbar_slot(slot) ? kToolbarSlots[slot].button : ""; }

std::string invalid_button_text(int slot)
{
    char text[80];
    // A negative result means that formatting failed, and the text then becomes empty instead of
    // being read uninitialised.
    if (std::snprintf(text, sizeof text, "KVL ERROR ->INVALID BUTTON ASSIGNMENT Phase_button=%d", slot) < 0)
        text[0] = '\0';
    return text;
}

int is_map_action_enabled(std::string_view name)
{
    const int index = map_action_index(name);
    // The index is tested first, so the tag is never asked for a name that matches no action.
    return index >= 0 && map_action_tag(index) == 1 ? 1 : 0;
}

ToolbarView toolbar_view()
{
    ToolbarView view;
    for (int k = 0; k < kToolbarButtons; ++k) {
        ButtonView& button = view[static_cast<std::size_t>(k)];
        button.action = button_defs.tool_actions[k];
        // A bound name is enough to show a tool bar button; unlike the phase buttons, the action's
        // enabled flag is not consulted here.
        button.shown = !button.action.empty();
        button.hint = kToolbarSlots[k].hint;
        // The slot's own hint wins; the hint by action serves only slots without one, such as 14
        // and 15.
        if (button.hint.empty()) button.hint = hint_for_action(button.action);
        button.picture = std::string(".\\Graphics\\ui\\buttons\\") + kToolbarSlots[k].picture;
    }
    return view;
}

void run_toolbar_button(const MapActionHandlers& handlers, int slot)
{
    if (!valid_toolbar_slot(slot)) return;
    if (editor_mode != 0) game_state.phase = static_cast<std::int8_t>(kEditorPhase);
    // Slot 0 ignores its binding in the game definition, so the way to the main menu cannot be
    // bound away.
    if (slot == 0) {
        run_bound_action(handlers, "mainmenu", slot);
        return;
    }
    // The check goes with slot 1, whatever action is bound there, and a refusal returns without
    // running anything.
    if (slot == 1 && !diplomacy_files_confirmed()) return;
    run_bound_action(handlers, button_defs.tool_actions[slot], slot);
}

std::optional<PhaseButtonsView> set_phase_buttons(int phase, int force)
{
    PhaseButtonState& state = game_context.phase_buttons;
    if (editor_mode != 0) phase = kEditorPhase;
    // The two fields compared are the phase and page of the last view given out, while
    // phase_button_page is the page now wanted. A nonzero force skips the comparison, for example
    // when the options changed but the phase did not.
    if (phase == state.phase_buttons_phase && state.phase_button_page == state.phase_buttons_page && force == 0)
        return std::nullopt;
    state.phase_buttons_phase = phase;
    state.phase_buttons_page = state.phase_button_page;
    // This must come before the loop, which reads the enabled flags through is_map_action_enabled.
    apply_options(false, false);
    PhaseButtonsView view;
    // An invalid phase gives a view with every button hidden rather than no view, so the caller
    // clears the old buttons.
    if (!valid_phase(phase)) return view;
    const int page = state.phase_button_page == 1 ? 1 : 0;
    for (int i = 0; i < kPhaseButtons; ++i) {
        // The second page follows the first in the same row of the table: button 3 is slot 3 on
        // page 0 and slot 13 on page 1.
        const int slot = i + kPhaseButtons * page;
        ButtonView& button = view[static_cast<std::size_t>(i)];
        button.action = button_defs.phase_actions[phase][slot];
        button.shown = !button.action.empty() && is_map_action_enabled(button.action) == 1;
        if (!button.shown) continue;
        button.hint = button_defs.phase_hints[phase][slot];
        button.picture = ".\\Graphics\\phasebuttons\\pb" + button.action + ".bmp";
    }
    return view;
}

void run_phase_button(const MapActionHandlers& handlers, int button)
{
    if (map_action_mode == kViewOnlyMode) return;
    if (button < 0 || button >= kPhaseButtons) return;
    const int slot = game_context.phase_buttons.phase_button_page == 1 ? button + kPhaseButtons : button;
    // The phase is kept because it may be overwritten below, and it has to survive the action in
    // editor mode.
    const int kept = game_state.phase;
    if (editor_mode != 0) game_state.phase = static_cast<std::int8_t>(kEditorPhase);
    const int phase = game_state.phase;
    if (!valid_phase(phase)) {
        game_state.phase = static_cast<std::int8_t>(kept);
        return;
    }
    // The action may change the phase (the end of a phase does), so the
    // name is copied before it runs.
    const std::string name = button_defs.phase_actions[phase][slot];
    // With no action to run, the phase is put back before the message appears, so the editor's
    // phase is not in force while it shows.
    if (map_action_index(name) < 0) game_state.phase = static_cast<std::int8_t>(kept);
    run_bound_action(handlers, name, slot);
    // Outside editor mode the phase is left alone here, since the action may have moved the game
    // on to the next one.
    if (editor_mode != 0) game_state.phase = static_cast<std::int8_t>(kept);
}

std::optional<PhaseButtonsView> turn_phase_button_page(int page)
{
    // Any page but 1 counts as 0. No force is needed below, because a changed page differs from
    // the one remembered; asking for the page already shown gives no view.
    game_context.phase_buttons.phase_button_page = page == 1 ? 1 : 0;
    return set_phase_buttons(game_state.phase, 0);
}

}  // namespace ardensk
