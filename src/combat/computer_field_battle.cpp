// A field battle that the computer fights for both sides, day by day: the
// day's chits, then up to three rounds with the nations' modifiers, the
// outflank rolls, the defender's withdrawal, the losses, the pursuit, the
// guard and the reinforcements; at the day's end each side fights on only
// while its morale is well above the other's.
#include <string>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_record.h"
#include "combat/battle_reinforcement_rolls.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/combat_round.h"
#include "combat/computer_battle_steps.h"
#include "combat/pursuit.h"
#include "combat/round_groups.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

constexpr int kRoundsOfADay = 3;
// The round whose end brings reinforcements.
constexpr int kReinforcementRound = 2;
// A side fights on into a new day with morale above this many times the other's.
constexpr double kFightOnMorale = 1.25;
// Morale a side loses for each day of the battle after the first.
constexpr float kMoraleLostADay = 0.5f;

// Each side's nation modifiers for the day's chits; morale in the first round only.
void add_nation_modifiers(const ComputerBattle& fight, BATTLE& b)
{
    for (int side = 0; side < 2; ++side) {
        int found = 0, second = 0, third = 0, die = 0, morale = 0, strategic = 0, tactical = 0;
        if (tb_wqm_get_nation_combat_mod(fight.area, fight.slot, side, fight.attack_name.c_str(),
                                         fight.defense_name.c_str(), found, second, third, die, morale, strategic,
                                         tactical) != 1)
            continue;
        b.strategic[side] += strategic;
        b.tactical[side] += tactical;
        if (b.round == 0) b.morale[side] += static_cast<float>(morale);
    }
}

// From the second round on a side's chosen outflank arrives when its
// strategic rating and modifier reach its outflank die.
void roll_outflanks(const ComputerBattle& fight, const BATTLE& b)
{
    if (b.round < 1) return;
    const int terrain = ainfo[fight.area].terrain;
    const int ground = (terrain == TERRAIN_MOUNTAINS || terrain == TERRAIN_MARSH || terrain == TERRAIN_FOREST) ? -1 : 0;
    for (int side = 0; side < 2; ++side) {
        if (combat_block.outflank_chosen[side] == 0 || combat_block.outflank_made[side] != 0) continue;
        int modifier = ground;
        if (side == 1) modifier += 2;
        else modifier += (fight.defense_name != "Defend" ? 1 : 0) + (b.round >= 2 ? 2 : 0);
        const int die = battle_dice.outflank_die[side * 3 + b.round - 1];
        if (b.strategic[side] + modifier >= die) combat_block.outflank_made[side] = 1;
    }
}

// The defence chit "Withdraw": true when the defender slips away this round.
bool withdrawal_succeeds(const ComputerBattle& fight, const BATTLE& b)
{
    if (fight.defense_name != "Withdraw" || fight.withdrew) return false;
    if (b.round == 0 && fight.attack_name == "Probe") return true;
    if (b.round >= 1)
        return fight.attack_name == "Outflank" && combat_block.outflank_chosen[0] != 0 &&
               combat_block.outflank_made[0] == 0;
    const int cavalry = side_has_only_cavalry(fight.area, fight.slot, 1) == 1 ? 1 : 0;
    const int flanking = (fight.attack_name == "Outflank" || fight.attack_name == "Echelon") ? 1 : 0;
    return cavalry + flanking + b.strategic[1] >= battle_dice.withdraw_die[1];
}

void withdraw_defender(ComputerBattle& fight, BATTLE& b)
{
    fight.withdrew = true;
    combat_block.evaded = 1;
    b.undecided = 0;
    b.winner = kBattleNoWinner;
    // Before any round the strengths are not counted yet; the retreat needs them.
    sum_side_land_strengths(fight.area, fight.slot);
    post_battle_retreats(fight.area, fight.slot, 1);
    ainfo[fight.area].battle_pending = 0;
}

// The winner pursues when it may; otherwise the beaten side retreats.
void after_the_decision(const ComputerBattle& fight, const BATTLE& b)
{
    for (int side = 0; side < 2; ++side)
        if (combat_block.outflank_chosen[side] == 1) combat_block.outflank_made[side] = 1;
    sum_side_land_strengths(fight.area, fight.slot);
    for (int side = 0; side < 2; ++side)
        if (combat_block.land_strength[side] == 0) capture_after_battle(fight.area, fight.slot, side);
    for (int side = 0; side < 2; ++side) {
        if (b.winner != battle_side_nation(b, side)) continue;
        if (pursuit_allowed(fight.area, fight.slot, side) == 1 && b.type != BATTLE_TYPE_GARRISON_ATTACK)
            debug_log(pursue_beaten_side(fight, side));
        else
            post_battle_retreats(fight.area, fight.slot, 1 - side);
    }
}

void pay_owed_round_losses(const ComputerBattle& fight)
{
    for (int side = 0; side < 2; ++side) {
        if (combat_block.losses_owed[side] == 0) continue;
        apply_pending_casualties(fight.area, fight.slot, side);
        allocate_round_losses(fight.area, fight.slot, side);
    }
}

// One round of the day; false when the defender withdrew before it.
bool fight_field_round(ComputerBattle& fight, BATTLE& b)
{
    add_nation_modifiers(fight, b);
    roll_outflanks(fight, b);
    if (withdrawal_succeeds(fight, b)) {
        withdraw_defender(fight, b);
        return false;
    }
    const int round = b.round;
    apply_pending_casualties(fight.area, fight.slot, 0);
    apply_pending_casualties(fight.area, fight.slot, 1);
    resolve_combat_round(fight.area, fight.slot, fight.attack_name.c_str(), fight.defense_name.c_str());
    log_computer_round(fight, round, bounded_text("COMBAT ROUND %d", round + 1));
    for (int side = 0; side < 2; ++side) {
        apply_pending_casualties(fight.area, fight.slot, side);
        allocate_round_losses(fight.area, fight.slot, side);
    }
    if (b.undecided == 0) {
        after_the_decision(fight, b);
        return true;
    }
    if (round <= 1) commit_guard_when_losing(fight);
    if (round == kReinforcementRound) {
        for (int side = 0; side < 2; ++side) {
            if (is_computer_player(fight.side_nation[side]) != 1) continue;
            roll_battle_reinforcements(fight.area, fight.slot, side);
            combat_block.reinforcement_state[side] = 1;
        }
    }
    if (b.undecided == 0) return true;
    // The allocation leaves nothing owed; the round goes on even if a loss
    // could not be placed, so that the day always ends.
    pay_owed_round_losses(fight);
    if (b.round == round) ++b.round;
    return true;
}

// The day's chits and the outflanks they give.
void start_the_day(ComputerBattle& fight)
{
    combat_block.reinforcement_state[0] = combat_block.reinforcement_state[1] = 0;
    pick_field_chit(fight, 0, fight.attack_name);
    pick_field_chit(fight, 1, fight.defense_name);
    settle_chit_outflanks(fight);
}

bool attacker_fights_on(const ComputerBattle& fight, const BATTLE& b)
{
    const int defender = fight.side_nation[1];
    const bool minor_at_home = nation_info.valid_index(defender) && nation_info[defender].kind == NATION_KIND_MINOR &&
                               nation_info[defender].capital_area == fight.area;
    return static_cast<double>(b.morale[0]) > kFightOnMorale * static_cast<double>(b.morale[1]) || minor_at_home;
}

// The day is over undecided: true when both sides fight on into a new day.
bool next_day_follows(const ComputerBattle& fight, BATTLE& b)
{
    apply_pending_casualties(fight.area, fight.slot, 0);
    apply_pending_casualties(fight.area, fight.slot, 1);
    const bool attacker_on = attacker_fights_on(fight, b);
    const bool defender_on = static_cast<double>(b.morale[1]) > kFightOnMorale * static_cast<double>(b.morale[0]);
    combat_block.attacker_retreated = attacker_on ? 0 : 1;
    combat_block.evaded = defender_on ? 0 : 1;
    combat_block.pursuit_flag[0] = attacker_on ? 1 : 0;
    combat_block.pursuit_flag[1] = defender_on ? 1 : 0;
    // The combat block keeps six days: a battle that would go on ends with the last.
    if (!attacker_on || !defender_on || combat_day_row(b.day + 1) == -1) return false;
    battle_dice.rolled = 0;
    preroll_battle_dice();
    ++b.day;
    ++combat_block.days;
    b.round = 0;
    merge_outflank_group(fight.area, fight.slot, 0);
    merge_outflank_group(fight.area, fight.slot, 1);
    tally_battle_side_factors(fight.area, fight.slot);
    for (int side = 0; side < 2; ++side)
        b.morale[side] = combat_block.start_morale[side] - kMoraleLostADay * static_cast<float>(b.day - 1);
    combat_block.attack_chit = combat_block.defense_chit = -1;
    return true;
}

}  // namespace

FightEnd fight_field_battle(ComputerBattle& fight)
{
    BATTLE* begun = begin_fight(fight, 4, 5);
    if (begun == nullptr) return FightEnd::not_begun;
    BATTLE& b = *begun;
    while (b.undecided != 0) {
        start_the_day(fight);
        while (b.undecided != 0 && b.round < kRoundsOfADay)
            if (!fight_field_round(fight, b)) return FightEnd::fought;
        if (b.undecided == 0) {
            combat_remove_dead_units_from_battle(fight.area, fight.slot);
            return FightEnd::fought;
        }
        if (!next_day_follows(fight, b)) break;
    }
    return FightEnd::fought;
}

}  // namespace ardensk
