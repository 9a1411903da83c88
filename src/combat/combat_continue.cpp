// The battle window's continue button and the ways the window closes: the
// conclusion at step 14, the hand-over of an e-mail battle, the close rule
// and the developer's quick end.
#include <cstring>
#include <string>

#include "combat/battle_files.h"
#include "combat/battle_report.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_step_machine.h"
#include "combat/combat_step_parts.h"
#include "model/areas/sieges.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/pending_interactions.h"
#include "model/session/screen_layouts.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/provinces.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

bool pbem_between_humans(const BATTLE& b)
{
    return is_email_play() && !side_is_computer(b, 0) && !side_is_computer(b, 1);
}

// A city taken by its besieger in a siege or garrison attack it won.
void besieger_takes_city(const BATTLE& b, int area)
{
    // The city passes to the besieger only if the besieger is also the recorded winner. A
    // besieging nation that is not a major and whose free state status is not 1 is replaced by its
    // controlling power first, since the winner is compared with that power.
    int besieger = city_besieger(area);
    if (nation_info.valid_index(besieger) && nation_info[besieger].kind != NATION_KIND_MAJOR &&
        free_state_status(besieger) != 1)
        besieger = controlling_power(besieger);
    if ((b.type != BATTLE_TYPE_SIEGE && b.type != BATTLE_TYPE_GARRISON_ATTACK) || b.winner != besieger ||
        besieger < 0)
        return;
    area_surrenders(area, besieger);
    // The defender's remaining debt is dropped, as the surrender has settled the garrison.
    combat_block.losses_owed[1] = 0;
    reset_capital_status(area);
}

// Step 14: the report, the city, the conclusion.
void end_battle(int area, int slot)
{
    BATTLE& b = battles[area][slot];
    write_battle_report(game_state.current_nation, area, slot);
    besieger_takes_city(b, area);
    // Both flags are worked out before conclude_battle, which may clear the battle's slot and with
    // it the winner and the sides. With a computer attacker and a known winner, the conclusion is
    // not made here.
    const bool computer_resolves = side_is_computer(b, 0) && b.winner != kBattleNoWinner;
    const bool defender_evaded = side_is_computer(b, 1) && combat_block.evaded == 1;
    if (!computer_resolves) conclude_battle(area, slot);
    if (defender_evaded) {
        post_battle_retreats(area, slot, 1);
        b.undecided = 0;
        ainfo[area].battle_pending = 0;
    }
    close_battle_window(area);
}

}  // namespace

// Returns true only when the battle was concluded and the window closed here. False covers several
// cases: no battle between two humans by e-mail, a step that needs no hand-over, a file that could
// not be written, and a file written while the window stays open to show its message.
bool pbem_hand_over(int area, int slot, int step, int previous_step)
{
    BATTLE* found = find_battle(area, slot);
    if (found == nullptr || !pbem_between_humans(*found)) return false;
    // Nothing is written while a seat is lent to the computer for a battle.
    if (game_context.combat.seat_on_loan != -1) return false;
    const int local = get_local_nation();
    // The attacker's own seat concludes the finished battle directly and writes no battle file. If
    // the first pending interaction is the kind 5 wait for this area, it is closed too, as there
    // is nothing left to wait for.
    if (step == STEP_OVER && local == found->attacker) {
        write_battle_report(local, area, slot);
        const int first = first_pending_interaction(game_state.current_nation);
        if (first != -1) {
            const auto& p = pending_interactions[game_state.current_nation][first];
            if (p.kind == 5 && p.value1 == area) close_pending_interaction(game_state.current_nation, first);
        }
        conclude_battle(area, slot);
        close_battle_window(area);
        return true;
    }
    // An acting nation of -1 means that play goes on at this seat, so no file is needed unless the
    // battle is over.
    const int acting = get_battle_acting_nation(area, slot, previous_step, step);
    if (acting == -1 && step != STEP_OVER) return false;
    const std::string folder = battles_folder();
    const bool over = step == STEP_OVER;
    const int written = write_battle_file(area, slot, over ? found->attacker : acting, step, folder);
    if (written != 1) {
        // A failed write leaves combat_step unchanged, so the window does not count as handed over
        // and no wait is recorded.
        show_game_message(game_state.current_nation,
                          bounded_text("Could Not Save Battle To Battles Dir RET=%d DIR=%s", written, folder.c_str()),
                          true);
        return false;
    }
    const std::string text =
        over ? bounded_text("BATTLE OVER! Please Email Battle File To %s\nClick DONE To Exit.",
                            nation_name_of(game_state.current_nation))
             : std::string("PBEM Battle File Created And Ready!\nClick DONE To Exit");
    // From here the next press of the continue button closes the window without advancing the
    // battle.
    combat_step = STEP_HANDED_OVER;
    show_game_message(game_state.current_nation, text, false);
    const int other = local == found->attacker ? found->defender : found->attacker;
    add_pending_interaction(game_state.current_nation, 5, area, 0, found->defender,
                            bounded_text("Awaiting Results From %s For Battle Of %s\nClick On Battle Area If File Is "
                                         "Received",
                                         nation_name_of(other), ainfo[area].name));
    return false;
}

// Handles one click: it first deals with a window that only needs closing, then advances the step
// machine once. A battle between humans by e-mail goes to pbem_hand_over whatever the new step is;
// other battles stay open until STEP_OVER and then run end_battle.
ContinueOutcome press_continue_button(int area, int slot)
{
    if (combat_step == STEP_HANDED_OVER) {
        close_battle_window(area);
        return ContinueOutcome::closes;
    }
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return ContinueOutcome::stays_open;
    // A battle already concluded is not concluded again.
    if (!b->in_use()) {
        close_battle_window(area);
        return ContinueOutcome::closes;
    }
    if (screens.valid_index(active_screen)) {
        SCREEN& screen = screens[active_screen];
        screen.selection[0] = screen.selection[1] = -1;
        screen.label_clicked = 0;
    }
    // The step before the click is kept because pbem_hand_over uses both the old and the new step
    // to find the acting nation.
    const int previous = combat_step;
    const int step = advance_combat_step(area, slot);
    if (pbem_between_humans(battles[area][slot])) {
        return pbem_hand_over(area, slot, step, previous) ? ContinueOutcome::closes : ContinueOutcome::stays_open;
    }
    if (step != STEP_OVER) return ContinueOutcome::stays_open;
    end_battle(area, slot);
    return ContinueOutcome::closes;
}

bool battle_window_may_close() { return combat_step == STEP_OVER || combat_step == STEP_HANDED_OVER; }

void close_battle_window(int area)
{
    if (ainfo.valid_index(area)) ainfo[area].battle_pending = 0;
    stop_sound();
    game_context.combat.chit_selection[0] = game_context.combat.chit_selection[1] = -1;
    // The saved flags are put back first and then cleared, since an empty list stands for no open
    // window.
    put_back_battle_layout_flags(game_context.combat.layout_flags_at_open);
    game_context.combat.layout_flags_at_open.clear();
}

// Sets only the step and names no winner. Outside e-mail play the next continue press finds
// STEP_OVER, which advance_combat_step leaves as it is, and end_battle then concludes the battle.
bool developer_end_battle(int area, int slot)
{
    if (std::strcmp(version_type(), "DEV") != 0) return false;
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !b->in_use()) return false;
    combat_step = STEP_OVER;
    return true;
}

}  // namespace ardensk
