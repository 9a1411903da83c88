/*
 * Moves a battle from one step to the next as the battle window's buttons are pressed.
 * advance_combat_step works on the shared combat_step: it refuses to move while a chit or a loss
 * is outstanding, lets the computer's choices happen within the same click, and fights a round
 * when the step reaches STEP_ROUND. After the losses it loops back for another round, goes on to
 * pursuit or ends the battle. press_pursuit_button handles the one choice that the continue button
 * does not make. The combat block carries debts, chits and picks between clicks, so casualties
 * must be applied before the next step reads the sides.
 */
#include "combat/combat_step_machine.h"

#include "ai/answers/ai_combat_groups.h"
#include "combat/battle_loss_allocation.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/combat_round.h"
#include "combat/combat_step_parts.h"
#include "combat/pursuit.h"
#include "combat/round_chit_pick.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/screen_layouts.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/window_seam.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/questions/questions.h"

#include <cstring>

namespace ardensk {

namespace {

// Only field battles wait for a chit; other types pass with none selected.
bool chit_missing(const BATTLE& b, int side)
{
    return b.type == BATTLE_TYPE_FIELD && selected_battle_chit(side) == -1;
}

// A side left without a factor in either group has nothing to pay what it
// still owes with, and the window would wait for it for ever.
void forgive_unpayable_losses(const BATTLE& b, int side)
{
    if (combat_block.losses_owed[side] == 0) return;
    // Units in the main and the outflanking group both count, so one unit with factors in either
    // keeps the debt alive.
    for (int unit = 0; unit < kUnitCount; ++unit)
        if ((b.units[side][unit] != -1 || b.outflank_units[side][unit] != -1) && unit_has_current_factors(unit)) return;
    combat_block.losses_owed[side] = 0;
}

// Waiting steps: a field battle's chit not chosen, or losses still owed.
bool still_waiting(const BATTLE& b, int step)
{
    // Debts that cannot be paid are dropped first, because the tests below would otherwise hold
    // the step for them.
    forgive_unpayable_losses(b, 0);
    forgive_unpayable_losses(b, 1);
    if (step == STEP_ATTACKER && chit_missing(b, 0)) return true;
    if (step == STEP_DEFENDER && chit_missing(b, 1)) return true;
    if ((step == STEP_ATTACKER_DONE || step == STEP_ATTACKER_PURSUED) && combat_block.losses_owed[0] != 0) return true;
    if ((step == STEP_DEFENDER_DONE || step == STEP_DEFENDER_PURSUED) && combat_block.losses_owed[1] != 0) return true;
    return false;
}

// A side forms its outflank group (steps 2 and 3): the computer forms it,
// and the step waits until both groups hold land factors.
bool outflank_group_formed(const BATTLE& b, int area, int slot, int side)
{
    // A human side has to move the units itself, so the click changes nothing until neither group
    // is empty. A computer side is split here and then put to the same test.
    if (side_is_computer(b, side)) combat_shift_side_units(area, slot, side);
    return side_land_factors(b, side, 0) > 0 && side_land_factors(b, side, 1) > 0;
}

// A pursuit that wiped the beaten side out: its factors are gone, its
// units go to the pool and its leaders are taken, whoever pursued.
void eliminate_pursued_side(int area, int slot, int beaten)
{
    // The outflanking group is merged back first, so that the elimination and the capture find the
    // side's units together in one group.
    merge_outflank_group(area, slot, beaten);
    eliminate_side_factors(area, slot, beaten);
    capture_after_battle(area, slot, beaten);
    // Everything is gone: nothing is left owing.
    combat_block.losses_owed[beaten] = 0;
}

// The computer's pursuit at once: both sides' picks applied, the pursuit
// resolved, the beaten side then removes its pursuit losses.
int computer_pursues(const BATTLE& b, int area, int slot, int pursuer)
{
    // Picks still pending are applied before the pursuit is worked out, so that it is measured
    // against the forces that survived the round.
    apply_pending_casualties(area, slot, 0);
    apply_pending_casualties(area, slot, 1);
    PursuitOutcome out;
    const int result = resolve_pursuit(area, slot, pursuer, out);
    if (result == PURSUIT_ELIMINATED) eliminate_pursued_side(area, slot, 1 - pursuer);
    tell_pursuit(b, pursuer, result, out);
    // The beaten side's step follows even when it owes nothing; the next click then finds no debt
    // and ends the battle.
    return pursuer == 0 ? STEP_DEFENDER_PURSUED : STEP_ATTACKER_PURSUED;
}

// The side has removed its pursuit losses (steps 9 and 10): the battle is over.
int pursuit_losses_removed(int area, int slot, int side, int step)
{
    BATTLE& b = battles[area][slot];
    // Pursuit is booked as round 4, so index 3 in the report below matches the b.round - 1 used
    // after ordinary rounds.
    b.round = 4;
    apply_pending_casualties(area, slot, side);
    // still_waiting let the click through, so this second look catches a debt that remains once
    // the picks are applied; the step then stays where it is.
    if (combat_block.losses_owed[side] != 0) {
        window_seam().beep();
        return step;
    }
    report_round_losses(area, slot, side, 3);
    return STEP_OVER;
}

// Step 5 done: the attacker has removed its losses; a computer defender
// removes its own at once.
int attacker_losses_removed(BATTLE& b, int area, int slot)
{
    apply_pending_casualties(area, slot, 0);
    report_round_losses(area, slot, 0, b.round - 1);
    compute_battle_modifiers(area, slot);
    int step = STEP_ATTACKER_DONE;
    // Only a computer defender with a debt is dealt with in this click. A human defender of an
    // undecided battle leaves the step at STEP_ATTACKER_DONE, and the caller moves it on by one to
    // the defender's turn.
    const bool computer_defender_owes = side_is_computer(b, 1) && combat_block.losses_owed[1] != 0;
    if (!computer_defender_owes) {
        if (b.undecided == 0) step = STEP_DEFENDER_DONE;
    } else {
        apply_pending_casualties(area, slot, 1);
        allocate_combat_losses(area, slot, 1);
        report_round_losses(area, slot, 1, b.round - 1);
        // A defender with no land strength left ends the battle here, so the choice of step below
        // already sees it as decided.
        if (combat_block.land_strength[1] == 0) b.undecided = 0;
        tally_battle_side_factors(area, slot);
        // A decided battle, or a third round without a winner, still has to pass through the
        // defender's step. Otherwise the step goes back to STEP_DEFENDER_OUTFLANK, from which the
        // click moves on towards the next round.
        step = (b.undecided == 0 || (b.winner == kBattleNoWinner && b.round == 3)) ? STEP_DEFENDER_DONE
                                                                                    : STEP_DEFENDER_OUTFLANK;
    }
    if (b.winner == kBattleNoWinner && b.round == 3 && b.undecided == 1 && b.type == BATTLE_TYPE_FIELD)
        ask_to_fight_on(b, 0);
    return step;
}

// Step 6 done with the battle decided: pursuit, or the end.
int decided_battle_after_losses(const BATTLE& b, int area, int slot)
{
    apply_pending_casualties(area, slot, 1);
    if (b.winner == kBattleNoWinner) return STEP_OVER;
    const int winner_side = b.winner == b.attacker ? 0 : 1;
    // A trivial combat may already have had its pursuit inside the round, and that winner must not
    // pursue twice.
    if (pursuit_allowed(area, slot, winner_side) == 0 || pursued_in_round(b, winner_side)) return STEP_OVER;
    // A computer winner pursues at once, while a human winner gets a step in which to press the
    // pursuit button. Garrison attacks take the waiting step for both, and a continue press there
    // ends the battle without a pursuit.
    if (side_is_computer(b, winner_side) && b.type != BATTLE_TYPE_GARRISON_ATTACK) {
        if (winner_side == 0) report_round_losses(area, slot, 1, b.round - 1);
        return computer_pursues(b, area, slot, winner_side);
    }
    return winner_side == 0 ? STEP_ATTACKER_PURSUIT : STEP_DEFENDER_PURSUIT;
}

// The computer defender's chit at the attacker's step 0 and what the two
// chits then ask for. True when the click ends here.
bool computer_defender_chit(int area, int slot, int& step, int& advance)
{
    // The round count starts again at 0, as the chits of a new battle are only now being settled.
    battles[area][slot].round = 0;
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    // In a DEV version a chit selected for the defender replaces the computer's own choice.
    if (std::strcmp(version_type(), "DEV") == 0 && selected_battle_chit(1) != -1) {
        combat_block.defense_chit = selected_battle_chit(1);
        show_game_message(-1, "Computer Defense Selection Overrode", false);
    } else {
        computer_side_chit(area, slot, 1);
    }
    // Result 1 stops the click so that the attacker can form its outflanking group. Result 2 lets
    // the computer defender form its group at once and goes straight to the round. In the
    // remaining cases advance stays 1 and the caller moves the step on.
    switch (apply_chit_interaction()) {
    case 1: step = STEP_ATTACKER_OUTFLANK; return true;
    case 2:
        combat_shift_side_units(area, slot, 1);
        step = STEP_ROUND;
        // The step is already STEP_ROUND, and advancing it again would skip the round.
        advance = 0;
        return false;
    default: step = STEP_DEFENDER_OUTFLANK; return false;
    }
}

// Both chits revealed at the defender's step 1. True when the click ends.
bool chits_revealed(const BATTLE& b, int area, int slot, int& step, int& advance)
{
    battles[area][slot].round = 0;
    // Outside play mode 0 the chosen marks are left as they are.
    if (game_state.play_mode == 0) combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    switch (apply_chit_interaction()) {
    case 1:
        // A human attacker needs another click to form the group; a computer attacker is split
        // here and the round follows in the same click.
        if (!side_is_computer(b, 0)) {
            step = STEP_ATTACKER_OUTFLANK;
            return true;
        }
        combat_shift_side_units(area, slot, 0);
        step = STEP_ROUND;
        advance = 0;
        return false;
    case 2: step = STEP_DEFENDER_OUTFLANK; return true;
    default: step = STEP_DEFENDER_OUTFLANK; return false;
    }
}

// Steps 9 to 12 of a click: after the losses of a round.
bool after_round_losses(BATTLE& b, int area, int slot, int& step)
{
    // The two tests run in sequence, so a click that settles the attacker's losses can go on
    // through the defender's step as well if nothing is owed there. True means that the click ends
    // with the step as it now stands.
    if (step == STEP_ATTACKER_DONE && combat_block.losses_owed[0] == 0) step = attacker_losses_removed(b, area, slot);
    if (step == STEP_DEFENDER_DONE && combat_block.losses_owed[1] == 0) {
        if (b.undecided == 0) {
            step = decided_battle_after_losses(b, area, slot);
            return true;
        }
        if (b.winner == kBattleNoWinner && b.round == 3 && b.type == BATTLE_TYPE_FIELD) {
            // After a third round without a winner the click ends with this question and the step
            // is not moved here; the attacker was asked when its own losses were removed.
            ask_to_fight_on(b, 1);
            return true;
        }
        apply_pending_casualties(area, slot, 1);
        report_round_losses(area, slot, 1, b.round - 1);
        step = STEP_DEFENDER_OUTFLANK;
        return false;
    }
    // Still being at the defender's step means that it owes losses, so the click stops there and
    // waits for its picks.
    return step == STEP_DEFENDER_DONE;
}

// The pursuit text of the button, with the line the result adds.
std::string pursuit_button_text(const BATTLE& b, int pursuer, int result, const PursuitOutcome& out)
{
    const char* pursuing = nation_name_of(battle_side_nation(b, pursuer));
    std::string text = bounded_text(pursuer == 0 ? "%s Pursuit: Class:%d  Die:%d Mod:%d Net:%d Perc Loss:%d \nCav:%d/Inf:%d/Mil:%d"
                                                 : "%s Pursuit: Class:%d  Die:%d Mod:%d Net:%d Perc Loss:%d\nCav:%d/Inf:%d/Mil:%d",
                                    pursuing, out.pursuit_class, out.die, out.modifier, out.die + out.modifier,
                                    out.percentage, out.cavalry_loss, out.infantry_loss, out.militia_loss);
    if (result == PURSUIT_NOT_EFFECTIVE) text += bounded_text("\n%s Pursuit Not Effective!", pursuing);
    if (result == PURSUIT_ELIMINATED)
        text += bounded_text("\n%s Pursuit Totally Eliminated %s Forces!", pursuing,
                             nation_name_of(battle_side_nation(b, 1 - pursuer)));
    return text;
}

}  // namespace

// Resolves the winner's pursuit and hands the turn to the beaten side. Outside the two pursuit
// steps it returns the current step unchanged, so a stray press does nothing.
int press_pursuit_button(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || (combat_step != STEP_ATTACKER_PURSUIT && combat_step != STEP_DEFENDER_PURSUIT))
        return combat_step;
    const int previous = combat_step;
    const int pursuer = combat_step == STEP_ATTACKER_PURSUIT ? 0 : 1;
    const int beaten = 1 - pursuer;
    play_sound(SOUND_PURSUIT);
    apply_pending_casualties(area, slot, 0);
    apply_pending_casualties(area, slot, 1);
    PursuitOutcome out;
    const int result = resolve_pursuit(area, slot, pursuer, out);
    const std::string text = pursuit_button_text(*b, pursuer, result, out);
    append_battle_log(text);
    if (result == PURSUIT_ELIMINATED) eliminate_pursued_side(area, slot, beaten);
    show_game_message(-1, text, result == PURSUIT_NOT_EFFECTIVE && pursuer == 1);
    b->round = 4;
    // A computer side removes its pursuit losses now; a human side does so through its picks
    // before the next continue press is let through.
    if (side_is_computer(*b, beaten)) {
        merge_outflank_group(area, slot, 0);
        merge_outflank_group(area, slot, 1);
        apply_pending_casualties(area, slot, beaten);
        allocate_combat_losses(area, slot, beaten);
        report_round_losses(area, slot, beaten, 3);
    }
    tally_battle_side_factors(area, slot);
    combat_step = pursuer == 0 ? STEP_DEFENDER_PURSUED : STEP_ATTACKER_PURSUED;
    // The hand-over may change combat_step to STEP_HANDED_OVER, so the value returned is read
    // again after the call.
    pbem_hand_over(area, slot, combat_step, previous);
    return combat_step;
}

// Performs one continue click and returns the resulting step. For example, a human attacker facing
// a computer defender in a field battle picks a chit and clicks once: the defender's chit is
// chosen, the pair is compared and, if nobody outflanks, the step moves on from
// STEP_DEFENDER_OUTFLANK in the same click.
int advance_combat_step(int area, int slot)
{
    BATTLE* found = find_battle(area, slot);
    if (found == nullptr || !found->in_use()) return combat_step;
    BATTLE& b = *found;
    // A reference to the shared state, so that every early return below leaves the window at the
    // step reached.
    int& step = combat_step;
    // Kept because the step can change within the click, and the outflanking test below must know
    // where the click began.
    const int entry = step;
    // At the round itself the step must not move before the fight, and a finished battle stays at
    // STEP_OVER.
    int advance = (step == STEP_ROUND || step == STEP_OVER) ? 0 : 1;
    if (still_waiting(b, step)) {
        if (step == STEP_ATTACKER_PURSUED || step == STEP_DEFENDER_PURSUED) window_seam().beep();
        return step;
    }
    const bool naval = is_naval_battle_type(b.type);
    if (step == STEP_ATTACKER && b.type == BATTLE_TYPE_FIELD && side_is_computer(b, 1)) {
        if (computer_defender_chit(area, slot, step, advance)) return step;
    } else if (step == STEP_DEFENDER && (b.type == BATTLE_TYPE_FIELD || b.type == BATTLE_TYPE_TRIVIAL)) {
        if (chits_revealed(b, area, slot, step, advance)) return step;
    } else if ((step == STEP_ATTACKER || step == STEP_DEFENDER) && naval) {
        // Naval battles leave the chit and outflanking steps aside; the step that follows is
        // chosen elsewhere and the click ends.
        step = naval_start_step(area, slot);
        return step;
    }
    // The click began at another step, so the defender's outflanking test below is skipped for a
    // siege and the step simply advances.
    if (step == STEP_SIEGE_START) step = STEP_DEFENDER_OUTFLANK;
    if (step == STEP_ATTACKER_OUTFLANK) {
        if (!outflank_group_formed(b, area, slot, 0)) return step;
        advance = 0;
        step = STEP_ROUND;
    }
    // The defender's group is formed in a click that begins at step 3.
    if (entry == STEP_DEFENDER_OUTFLANK && step == STEP_DEFENDER_OUTFLANK && apply_chit_interaction() == 2) {
        if (!outflank_group_formed(b, area, slot, 1)) return step;
        advance = 0;
        step = STEP_ROUND;
    }
    switch (step) {
    case STEP_DEFENDER_PURSUIT:
        step = (side_is_computer(b, 1) && b.type != BATTLE_TYPE_GARRISON_ATTACK) ? computer_pursues(b, area, slot, 1)
                                                                                : STEP_OVER;
        return step;
    // Pressing continue here declines the pursuit, which only press_pursuit_button would carry
    // out.
    case STEP_ATTACKER_PURSUIT: step = STEP_OVER; return step;
    case STEP_ATTACKER_PURSUED: step = pursuit_losses_removed(area, slot, 0, step); return step;
    case STEP_DEFENDER_PURSUED: step = pursuit_losses_removed(area, slot, 1, step); return step;
    default: break;
    }
    if (after_round_losses(b, area, slot, step)) return step;
    // The remaining land types have not been through chits_revealed, so their chits are compared
    // here. Either outflanking result ends the click; otherwise the step goes on towards the
    // round.
    if (step == STEP_DEFENDER && !naval && b.type != BATTLE_TYPE_FIELD && b.type != BATTLE_TYPE_TRIVIAL) {
        const int r = apply_chit_interaction();
        if (r == 1) {
            step = STEP_ATTACKER_OUTFLANK;
            return step;
        }
        step = STEP_DEFENDER_OUTFLANK;
        if (r == 2) return step;
    }
    if (advance == 1) {
        ++step;
        if (step == STEP_ATTACKER_DONE && combat_block.picked_unit < 0) pick_first_side_unit(0);
        // Gives a defender about to remove its losses a starting unit, but keeps a pick that was
        // already made.
        if (step == STEP_DEFENDER_DONE && combat_block.picked_unit < 0) pick_first_side_unit(1);
    }
    // When the step has just reached STEP_ROUND, the round is fought in the same click and its
    // result names the next step.
    if (step != STEP_ROUND) return step;
    step = fight_round_step(area, slot);
    return step;
}

void pick_first_side_unit(int side)
{
    if (!valid_side(side) || !screens.valid_index(active_screen)) return;
    SCREEN& screen = screens[active_screen];
    const char* list = side == 0 ? "Aunits" : "Dunits";
    for (int control = 0; control < 100; ++control) {
        // The comparison is bounded by the size of the name field, so a name that fills it without
        // a terminator is not read past its end.
        if (std::strncmp(screen.control_name[control], list, sizeof screen.control_name[control]) != 0) continue;
        const int unit = screen_unit_in(screen, control, screen.control_layer[control]);
        if (unit < 0) continue;
        // The picked unit and the highlighted control are set together so that the window shows
        // the unit the losses will use. If no matching control holds a unit, both stay as they
        // were.
        combat_block.picked_unit = unit;
        screen.selection[0] = control;
        return;
    }
}

}  // namespace ardensk
