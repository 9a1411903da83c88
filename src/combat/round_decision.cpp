// The decision of a land round: the breaks of both sides, the siege's end
// after its third round, a failed outflank, artillery left alone, the guard
// committed, and the cavalry loss that a beaten side owes.
#include <algorithm>

#include "combat/battle_loss_allocation.h"
#include "combat/capture.h"
#include "combat/combat_round.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "combat/round_steps.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/port_blockades.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/nations/provinces.h"

namespace ardensk {

namespace {

constexpr int kSiegeRounds = 3;

bool computer(int nation) { return is_computer_player(nation) == 1; }

// A side's strength for the break test: its main group, with its outflank
// group only while an outflank was both chosen and made.
int break_strength(const BATTLE& b, int side)
{
    int strength = side_land_factors(b, side, 0);
    if (combat_block.outflank_chosen[side] != 0 && combat_block.outflank_made[side] != 0)
        strength += side_land_factors(b, side, 1);
    return strength;
}

bool side_breaks(const BATTLE& b, int side, const int kept_morale[2], const int kept_loss[2])
{
    return combat_block.losses_owed[side] >= break_strength(b, side) || b.morale[side] <= 0.0f ||
           kept_morale[side] - kept_loss[side] < 1;
}

void decide(BATTLE& b, int winner_side)
{
    b.winner = winner_side < 0 ? kBattleNoWinner : battle_side_nation(b, winner_side);
    b.undecided = 0;
}

// After a break both outflank groups rejoin their main groups and the broken
// side's strength is its main group alone.
void regroup_after_break(int a, int s, int side)
{
    merge_outflank_group(a, s, 0);
    merge_outflank_group(a, s, 1);
    tally_battle_side_factors(a, s);
    BATTLE& b = battles[a][s];
    combat_block.land_strength[side] = side_land_factors(b, side, 0);
    combat_block.losses_owed[side] = std::min(combat_block.losses_owed[side], combat_block.land_strength[side]);
}

// The broken side still has factors beyond what it owes (not in a siege):
// its losses must include a cavalry factor.
void owe_cavalry_after_break(const BATTLE& b, int side)
{
    if (b.type == BATTLE_TYPE_SIEGE) return;
    if (combat_block.land_strength[side] > combat_block.losses_owed[side]) combat_block.cavalry_loss_due[side] = 1;
}

void attacker_breaks(int a, int s)
{
    regroup_after_break(a, s, 0);
    BATTLE& b = battles[a][s];
    decide(b, 1);
    owe_cavalry_after_break(b, 0);
    if (b.type == BATTLE_TYPE_SIEGE) {
        ainfo[a].city_controller = combat_block.city_controller_at_start;
        reset_capital_status(a);
    }
}

// A broken defender that must remove all it has, or a computer defender,
// takes its losses at once.
void defender_takes_losses_now(int a, int s)
{
    BATTLE& b = battles[a][s];
    const bool all_lost = combat_block.losses_owed[1] == combat_block.land_strength[1];
    const bool computer_against_human = computer(b.attacker) && !computer(b.defender);
    if ((all_lost && computer_against_human) || (combat_block.losses_owed[0] == 0 && all_lost) || computer(b.defender)) {
        ++b.round;
        apply_pending_casualties(a, s, 1);
        allocate_combat_losses(a, s, 1);
        report_round_losses(a, s, 1, b.round - 1);
        compute_battle_modifiers(a, s);
        combat_block.losses_owed[1] = 0;
    }
    if (computer_against_human && combat_block.land_strength[1] > 0) {
        ++b.round;
        apply_pending_casualties(a, s, 0);
        apply_pending_casualties(a, s, 1);
    }
}

void defender_breaks(int a, int s, bool attacker_broke)
{
    regroup_after_break(a, s, 1);
    BATTLE& b = battles[a][s];
    b.undecided = 0;
    // The losses and strengths as the break left them, before a computer
    // defender pays its losses.
    const int owed[2] = {combat_block.losses_owed[0], combat_block.losses_owed[1]};
    const int strength[2] = {combat_block.land_strength[0], combat_block.land_strength[1]};
    defender_takes_losses_now(a, s);
    if (attacker_broke) {
        int winner = -1;
        if (owed[1] == strength[1] && owed[0] < strength[0]) winner = 0;
        if (owed[0] == strength[0] && owed[1] < strength[1]) winner = 1;
        decide(b, winner);
    } else {
        decide(b, owed[0] >= strength[0] && owed[1] < strength[1] ? 1 : 0);
        if (b.type == BATTLE_TYPE_SIEGE) ainfo[a].siege = 0;
    }
    const bool attacker_won = b.winner == b.attacker && b.winner != kBattleNoWinner;
    if (attacker_won && (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK)) ainfo[a].siege = 0;
    // The beaten defender owes a cavalry factor as a beaten attacker does.
    if (attacker_won) owe_cavalry_after_break(b, 1);
    if (b.winner != kBattleNoWinner && ainfo[a].port != 0 && port_blockader(a) == b.winner &&
        enemy_naval_strength(b.winner, a) == 0) {
        ainfo[a].portblockade = 0;
        blockade_fleets_enter_port(a);
    }
}

void fail_outflank(int a, int s, int side)
{
    eliminate_side_main_group(a, s, side);
    merge_outflank_group(a, s, side);
    tally_battle_side_factors(a, s);
    sum_side_land_strengths(a, s);
    BATTLE& b = battles[a][s];
    b.morale[side] = 0.0f;
    decide(b, 1 - side);
    capture_side_leaders(a, s, side);
}

// Both or one side left with artillery alone; false when neither is.
bool artillery_alone(int a, int s)
{
    BATTLE& b = battles[a][s];
    const bool only[2] = {side_has_only_artillery(a, s, 0) == 1, side_has_only_artillery(a, s, 1) == 1};
    if (!only[0] && !only[1]) return false;
    if (only[0]) b.morale[0] = 0.0f;
    if (only[1]) b.morale[1] = 0.0f;
    decide(b, only[0] && only[1] ? -1 : (only[0] ? 1 : 0));
    return true;
}

// A side that committed its guard alone must win the round with it.
void guard_rule(int a, int s)
{
    BATTLE& b = battles[a][s];
    const bool committed[2] = {combat_block.guard_commitment[0] != 0, combat_block.guard_commitment[1] != 0};
    const bool undecided = b.undecided != 0;
    if (committed[0] && committed[1]) {
        if (undecided || count_battle_guard_factors(a, s, 1) == 0) {
            b.morale[0] = b.morale[1] = 0.0f;
            decide(b, -1);
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        if (!committed[side]) continue;
        if (undecided || count_battle_guard_factors(a, s, side) == 0) {
            b.morale[side] = 0.0f;
            decide(b, 1 - side);
        }
    }
}

void cavalry_loss_rule(const BATTLE& b)
{
    if (b.undecided != 0 || b.winner == kBattleNoWinner) return;
    const int loser = b.winner == b.defender ? 0 : 1;
    if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        combat_block.cavalry_loss_due[loser] = 0;
        return;
    }
    int cavalry = b.tally[loser][0][FACTOR_CAVALRY];
    if (combat_block.outflank_made[loser] != 0) cavalry += b.tally[loser][1][FACTOR_CAVALRY];
    const bool due = cavalry > 0 && combat_block.losses_owed[loser] > 0 && b.morale[loser] <= 0.0f;
    combat_block.cavalry_loss_due[loser] = due ? 1 : 0;
}

}  // namespace

void decide_land_round(int a, int s, const int kept_morale[2], const int kept_loss[2])
{
    BATTLE& b = battles[a][s];
    const bool attacker_broke = side_breaks(b, 0, kept_morale, kept_loss);
    if (attacker_broke) attacker_breaks(a, s);
    if (side_breaks(b, 1, kept_morale, kept_loss)) defender_breaks(a, s, attacker_broke);

    const bool siege = b.type == BATTLE_TYPE_SIEGE;
    const bool attacker_won = b.undecided == 0 && b.winner == b.attacker;
    if (siege && !attacker_won && combat_block.rounds_resolved >= kSiegeRounds) decide(b, 1);

    combat_block.land_strength[0] = break_strength(b, 0);
    if (b.undecided == 0) reassign_loser_leaders(a, s);

    const int failed = outflank_failure_side(a, s);
    if (failed != -1) {
        fail_outflank(a, s, failed);
    } else if (!artillery_alone(a, s)) {
        guard_rule(a, s);
        if (siege && b.undecided != 0 && combat_block.rounds_resolved == kSiegeRounds) decide(b, 1);
        cavalry_loss_rule(b);
    }
}

}  // namespace ardensk
