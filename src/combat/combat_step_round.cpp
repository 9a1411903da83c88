// Step 4 of the battle window's machine: the round of a land battle with its
// outflank and withdraw rolls, and the naval start with its evasion and
// forced retreats; then the losses the sides remove.
#include <string>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_round.h"
#include "combat/combat_step_machine.h"
#include "combat/combat_step_parts.h"
#include "combat/naval_evasion.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/context/developer_dice_switches.h"
#include "model/context/game_context.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/session/sounds.h"
#include "model/session/systems_test_log.h"
#include "model/store/store.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// The label line a side's label shows once its outflankers arrive.
constexpr int kOutflankArrivedLabel = 111;

const char* side_name(const BATTLE& b, int side) { return nation_name_of(battle_side_nation(b, side)); }

// Each side's chits add their nation modifiers; morale only in the day's
// first round. A battle fought without chits (a garrison attack, a siege)
// has none to look up: the chit table names no empty chit.
void add_nation_modifiers(BATTLE& b, int area, int slot, const std::string& attack, const std::string& defense)
{
    // One missing chit is enough to skip both sides, because the lookup needs the attack and the
    // defence chit together. A trivial combat passes its own key for both, so it does reach the
    // table.
    if (attack.empty() || defense.empty()) return;
    for (int side = 0; side < 2; ++side) {
        int found = 0, second = 0, third = 0, die = 0, morale = 0, strategic = 0, tactical = 0;
        // Only a result of 1 counts. Any other leaves this side's values untouched and the loop
        // goes on to the other side.
        if (tb_wqm_get_nation_combat_mod(area, slot, side, attack.c_str(), defense.c_str(), found, second, third, die,
                                         morale, strategic, tactical) != 1)
            continue;
        // These are added to what the battle already holds, so a second call in the same round
        // would count the modifiers twice.
        b.strategic[side] += strategic;
        b.tactical[side] += tactical;
        if (b.round == 0) b.morale[side] += static_cast<float>(morale);
    }
}

// The outflank rolls from the day's second round on; the attacker's roll
// failed when it was made and failed.
bool roll_outflanks(BATTLE& b, int area, const std::string& defense)
{
    bool attacker_failed = false;
    // Nobody rolls in round 0, so the result there is false: not failed, merely not tried. The
    // withdraw rules rely on that difference.
    if (b.round < 1) return false;
    for (int side = 0; side < 2; ++side) {
        // Only a side that chose to outflank and has not yet arrived rolls. Once outflank_made is
        // 1 the side is passed over in later rounds, and an attacker already there is not reported
        // as failed.
        if (combat_block.outflank_chosen[side] == 0 || combat_block.outflank_made[side] != 0) continue;
        const int round = b.round < 3 ? b.round : 2;
        // Each side has its own stretch of three dice. Round 1 reads index 0 for the attacker and
        // 3 for the defender, round 2 reads 1 and 4; the cap on the round keeps later rounds on
        // those last two.
        const int die = battle_dice.outflank_die[side * 3 + round - 1];
        const int terrain = ainfo[area].terrain;
        int mod = (terrain == 1 || terrain == 2 || terrain == 4) ? -1 : 0;
        if (side == 0 && defense == "Defend") ++mod;
        if (b.round == 2) mod += 2;
        // The roll succeeds at or below this number. With a strategic rating of 3, terrain 1 (-1),
        // a "Defend" chit (+1) and round 2 (+2), an attacker needs 5: a die of 5 succeeds and a 6
        // fails. A defender gets no "Defend" bonus but adds the round less one, so 1 more in round
        // 2.
        const int need = b.strategic[side] + mod + (side == 1 ? b.round - 1 : 0);
        const bool made = need >= die;
        const std::string text =
            bounded_text("Outflank Roll SR[%d] SR Mod[%d] Net SR[%d] Roll[%d] %s", b.strategic[side], mod,
                         b.strategic[side] + mod, die, made ? "SUCCESSFUL!" : "FAILURE!");
        show_game_message(battle_side_nation(b, side), text, false);
        append_battle_log(text);
        if (made) {
            combat_block.outflank_made[side] = 1;
            game_context.combat.side_label_news[static_cast<std::size_t>(side)] = label_text(kOutflankArrivedLabel);
            if (side == 0 && systems_test_switch_on()) count_systems_test_event(SYSTEMS_TEST_OUTFLANK);
        }
        if (side == 0 && !made) attacker_failed = true;
    }
    return attacker_failed;
}

// The defender slipped away: the battle is over without a winner.
int defender_withdrew(BATTLE& b)
{
    // The evaded flag is the same one that ask_to_fight_on sets when the defender does not fight
    // on.
    combat_block.evaded = 1;
    b.undecided = 0;
    b.winner = kBattleNoWinner;
    return STEP_OVER;
}

void tell_locally(const std::string& text)
{
    // The message goes to the local nation alone, unlike tell_battle_event, which shows it to
    // every player.
    show_game_message(get_local_nation(), text, false);
    append_battle_log(text);
    add_battle_log_line(text);
}

// The defence chit "Withdraw": at once against a probe or a failed
// outflank, else a roll in the day's first round. -1 when the battle goes on.
int withdraw_chit(BATTLE& b, int area, int slot, const std::string& attack, bool outflank_failed)
{
    if (attack == "Probe" && b.round == 0) {
        tell_locally(bounded_text("%s Withdraw Due To Probe/Outflank Vs Withdraw", side_name(b, 1)));
        post_battle_retreats(area, slot, 1);
        ainfo[area].battle_pending = 0;
        return defender_withdrew(b);
    }
    if (attack == "Outflank" && b.round > 0 && combat_block.outflank_chosen[0] != 0 && outflank_failed) {
        tell_locally(bounded_text("%s Withdraw Due To Probe/Outflank Vs Withdraw", side_name(b, 1)));
        post_battle_retreats(area, slot, 1);
        ainfo[area].battle_pending = 0;
        return defender_withdrew(b);
    }
    // The die is tried in round 0 only. In later rounds -1 sends the caller on to fight the round;
    // 0 could not serve for that, being STEP_ATTACKER.
    if (b.round != 0) return -1;
    const int die = battle_dice.withdraw_die[1];
    int bonus = (attack == "Outflank" || attack == "Echelon") ? 1 : 0;
    if (side_has_only_cavalry(area, slot, 1) == 1) ++bonus;
    // With a strategic rating of 2, an "Echelon" attack (+1) and a defender of cavalry only (+1),
    // a die of 4 or less gets away and a 5 does not.
    const bool made = b.strategic[1] + bonus >= die;
    tell_locally(bounded_text("%s Withdraw (Must Roll SR %d Or Less)\nWithdraw SR Bonus %d\nRoll [%d] %s",
                              side_name(b, 1), b.strategic[1], bonus, die, made ? "SUCCESSFUL!" : "FAILURE!"));
    return made ? defender_withdrew(b) : -1;
}

void round_sound(const BATTLE& b)
{
    if (b.type == BATTLE_TYPE_SIEGE) {
        play_sound(SOUND_LAND_BATTLE_SIEGE);
        return;
    }
    // Whatever is neither a siege nor one of these three land types is taken as naval, so a new
    // land type must be added here to get land sounds.
    if (b.type != BATTLE_TYPE_FIELD && b.type != BATTLE_TYPE_GARRISON_ATTACK && b.type != BATTLE_TYPE_TRIVIAL) {
        play_sound(SOUND_NAVAL_BATTLE);
        return;
    }
    if (b.tally[0][0][FACTOR_ARTILLERY] > 0) play_sound(SOUND_CANNONS_LEFT);
    if (b.tally[1][0][FACTOR_ARTILLERY] > 0) play_sound(SOUND_CANNONS_RIGHT);
    play_sound(SOUND_LAND_BATTLE);
}

// A computer attacker removes its losses at once.
void computer_attacker_pays(const BATTLE& b, int area, int slot)
{
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    apply_pending_casualties(area, slot, 0);
    allocate_combat_losses(area, slot, 0);
    // The round counter has normally moved on before this call, so the round just fought is one
    // less: after round 0 the counter is 1 and the report is for 0. The naval start reports before
    // raising the counter and passes it unchanged.
    report_round_losses(area, slot, 0, b.round - 1);
}

// A side without heavy ships against heavy ships leaves before any round.
int forced_naval_retreat(BATTLE& b, int side)
{
    // The caller records who left before calling: attacker_retreated for side 0, evaded for side
    // 1.
    combat_block.land_strength[side] = 1;
    tell_battle_event(bounded_text("%s Forced to Retreat From %s", side_name(b, side), side_name(b, 1 - side)));
    post_battle_retreats(b.area, b.slot, side);
    b.undecided = 0;
    return STEP_OVER;
}

}  // namespace

// The order matters: the nation modifiers come first because the outflank and withdraw rolls both
// compare dice with b.strategic, and a withdrawal returns before any round is resolved. Only then
// are the combat dice applied, the computer's steps taken and the modifiers worked out again for
// the new state.
int fight_round_step(int area, int slot)
{
    BATTLE* found = find_battle(area, slot);
    if (found == nullptr) return combat_step;
    BATTLE& b = *found;
    const std::string attack = b.type == BATTLE_TYPE_TRIVIAL ? kTrivialChitKey : step_chit_name(0);
    const std::string defense = b.type == BATTLE_TYPE_TRIVIAL ? kTrivialChitKey : step_chit_name(1);
    add_nation_modifiers(b, area, slot, attack, defense);
    // This runs even against a "Withdraw" chit, since a failed outflank lets the defender go
    // without a roll of its own.
    const bool outflank_failed = roll_outflanks(b, area, defense);
    if (defense == "Withdraw") {
        // outflank_failed can be true only from round 1 on, so the first round of such a battle
        // goes to withdraw_chit instead.
        if ((attack == "Probe" || attack == "Outflank") && outflank_failed) {
            tell_locally(bounded_text("%s Automatic Withdraw Since %s Outflankers Failed To Arrive!", side_name(b, 1),
                                      side_name(b, 0)));
            if (systems_test_switch_on()) count_systems_test_event(SYSTEMS_TEST_WITHDRAW);
            const int step = defender_withdrew(b);
            post_battle_retreats(area, slot, 1);
            ainfo[area].battle_pending = 0;
            return step;
        }
        const int step = withdraw_chit(b, area, slot, attack, outflank_failed);
        if (step != -1) return step;
    }
    round_sound(b);
    // Kept because the counter is compared after the round is resolved: it is raised below only if
    // it still has this value, so it cannot move twice.
    const int round = b.round;
    resolve_combat_round(area, slot, attack.c_str(), defense.c_str());
    // Rounds count from 0, so this is the day's third round or a later one.
    if (round >= 2) combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    // Once the battle is decided, every chosen outflank group counts as arrived, whatever its
    // roll.
    if (b.undecided == 0)
        for (int side = 0; side < 2; ++side)
            if (combat_block.outflank_chosen[side] == 1) combat_block.outflank_made[side] = 1;
    // A land battle moves to the next round only while both sides have strength left; a naval
    // battle moves on regardless.
    if (b.round == round && combat_block.land_strength[0] >= 1 && combat_block.land_strength[1] >= 1) ++b.round;
    else if (b.round == round && is_naval_battle_type(b.type)) ++b.round;
    combat_block.reinforcement_state[0] = combat_block.reinforcement_state[1] = 0;
    computer_round_steps(b, area, slot);
    compute_battle_modifiers(area, slot);
    // An undecided naval battle returns to step 0, its start, so evasion and forced retreat are
    // tested again before the next round.
    if (is_naval_battle_type(b.type)) return b.undecided != 0 ? STEP_ATTACKER : STEP_ATTACKER_DONE;
    if (side_is_computer(b, 0)) {
        computer_attacker_pays(b, area, slot);
        return STEP_DEFENDER_DONE;
    }
    // A negative picked_unit means none is picked; a unit the player has already picked is kept.
    if (combat_block.picked_unit < 0) pick_first_side_unit(0);
    return STEP_ATTACKER_DONE;
}

// The battle must exist, as the record is taken by index without a check. Evasion is tried first,
// then the forced retreats, and a round is fought only if neither ended the battle.
int naval_start_step(int area, int slot)
{
    BATTLE& b = battles[area][slot];
    if (naval_evasion_possible(area, slot) != -1) {
        const int d = roll_evasion_die(area, slot);
        // Two faces of six succeed, a chance of one in three.
        const bool evaded = d == 1 || d == 2;
        show_game_message(-1,
                          bounded_text("%s Attempts To Evade %s\n1d6 (1 Or 2 Succeeds) Roll:%d %s", side_name(b, 1),
                                       side_name(b, 0), d, evaded ? "GOOD!" : "FAILED!"),
                          true);
        append_battle_log(bounded_text("%s Evasion Roll %d %s", side_name(b, 1), d, evaded ? "GOOD!" : "FAIL!"));
        if (evaded) return STEP_OVER;
    }
    // A side is forced out only when the other does have heavy ships; if both lack them, the round
    // is fought.
    if (side_has_no_heavy_ships(area, slot, 0) == 1 && side_has_no_heavy_ships(area, slot, 1) != 1) {
        // An attacker intercepted at a blockaded port has nowhere to go: the defender is named
        // winner and no retreat is posted.
        if (ainfo[area].port != 0 && ainfo[area].portblockade != 0 && b.type == BATTLE_TYPE_INTERCEPTION) {
            combat_block.attacker_retreated = 0;
            b.winner = b.defender;
            tell_battle_event(bounded_text("%s Unable to Retreat From %s", side_name(b, 0), side_name(b, 1)));
            return STEP_OVER;
        }
        combat_block.attacker_retreated = 1;
        return forced_naval_retreat(b, 0);
    }
    // In a port attack the defender stays and fights even without heavy ships.
    if (side_has_no_heavy_ships(area, slot, 1) == 1 && side_has_no_heavy_ships(area, slot, 0) != 1 &&
        b.type != BATTLE_TYPE_PORT_ATTACK) {
        combat_block.evaded = 1;
        return forced_naval_retreat(b, 1);
    }
    resolve_combat_round(area, slot, "", "");
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    int step = STEP_ATTACKER_DONE;
    if (side_is_computer(b, 0)) {
        apply_pending_casualties(area, slot, 0);
        allocate_combat_losses(area, slot, 0);
        report_round_losses(area, slot, 0, b.round);
        // The computer attacker has already paid, so a person defending goes straight to removing
        // losses, if any are owed. Otherwise the machine stops at the attacker's step.
        step = (!side_is_computer(b, 1) && combat_block.losses_owed[1] != 0) ? STEP_DEFENDER_DONE : STEP_ATTACKER_DONE;
    }
    play_sound(SOUND_NAVAL_BATTLE);
    compute_battle_modifiers(area, slot);
    ++b.round;
    ainfo[area].battle_pending = 0;
    // The unit is picked from the side that acts next, the attacker at step 5 and the defender at
    // step 6.
    if (combat_block.picked_unit < 0) pick_first_side_unit(step == STEP_ATTACKER_DONE ? 0 : 1);
    return step;
}

}  // namespace ardensk
