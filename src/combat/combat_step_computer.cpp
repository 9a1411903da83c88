// The battle window's steps that the computer takes for its sides after
// the dice of a round: the pursuit of a trivial combat it won, the
// commitment of its guard, and its rolls for reinforcements.
#include <string>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_reinforcement_rolls.h"
#include "combat/capture.h"
#include "combat/combat_step_parts.h"
#include "combat/pursuit.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// The computer's morale rule for its guard: committed when it is close to
// breaking while the enemy still holds.
constexpr float kGuardOwnMorale = 0.6f;
constexpr float kGuardEnemyMorale = 1.0f;

// Reinforcements are not called by a side four times as strong.
constexpr int kReinforcementRatioLimit = 4;

int winning_side(const BATTLE& b)
{
    if (b.undecided != 0 || b.winner == kBattleNoWinner) return -1;
    if (b.winner == b.attacker) return 0;
    return b.winner == b.defender ? 1 : -1;
}

// A trivial combat won by a computer side ends in its pursuit at once; the
// beaten side is wiped out, or its pursuit losses are taken for it.
void pursue_trivial_combat(const BATTLE& b, int area, int slot)
{
    const int winner = winning_side(b);
    if (b.type != BATTLE_TYPE_TRIVIAL || winner == -1 || !side_is_computer(b, winner) ||
        pursuit_allowed(area, slot, winner) == 0)
        return;
    const int loser = 1 - winner;
    PursuitOutcome out;
    const int result = resolve_pursuit(area, slot, winner, out);
    if (result == PURSUIT_FAILED) return;
    if (result == PURSUIT_ELIMINATED) {
        apply_pending_casualties(area, slot, loser);
        eliminate_side_factors(area, slot, loser);
        capture_after_battle(area, slot, loser);
    } else if (result == PURSUIT_LOSSES_OWED && combat_block.losses_owed[loser] != 0) {
        merge_outflank_group(area, slot, 0);
        merge_outflank_group(area, slot, 1);
        apply_pending_casualties(area, slot, loser);
        if (loser == 1) allocate_pursuit_losses_by_state(area, slot, loser);
        else allocate_pursuit_losses(area, slot, loser);
    }
    tell_pursuit(b, winner, result, out);
}

void commit_computer_guard(const BATTLE& b, int area, int slot)
{
    for (int side = 0; side < 2; ++side) {
        if (!side_is_computer(b, side) || count_battle_guard_factors(area, slot, side) < 1) continue;
        const bool close_to_breaking = b.morale[side] <= kGuardOwnMorale && b.morale[1 - side] > kGuardEnemyMorale;
        combat_block.guard_commitment[side] = close_to_breaking ? 1 : 0;
    }
    for (int side = 0; side < 2; ++side) {
        if (combat_block.guard_commitment[side] == 0) continue;
        const std::string text = bounded_text("%s Commits The Guard!", nation_name_of(battle_side_nation(b, side)));
        append_battle_log(text);
        add_battle_log_line(text);
    }
}

void roll_computer_reinforcements(const BATTLE& b, int area, int slot)
{
    if (b.type != BATTLE_TYPE_FIELD && b.type != BATTLE_TYPE_TRIVIAL) return;
    const int* strength = combat_block.land_strength;
    if (strength[0] >= 1 && strength[1] >= 1 && strength[0] / strength[1] >= kReinforcementRatioLimit) return;
    if (b.round != 2 && b.round != 3) return;
    for (int side = 0; side < 2; ++side)
        if (side_is_computer(b, side) && battle_side_nation(b, side) == game_state.current_nation)
            roll_battle_reinforcements(area, slot, side);
}

}  // namespace

void tell_pursuit(const BATTLE& b, int pursuer, int result, const PursuitOutcome& out)
{
    const int beaten = battle_side_nation(b, 1 - pursuer);
    std::string text;
    if (result == PURSUIT_ELIMINATED)
        text = bounded_text("%s Pursuit Totally Eliminated %s Forces!", nation_name_of(battle_side_nation(b, pursuer)),
                            nation_name_of(beaten));
    else
        text = bounded_text("%s Pursuit: Class:%d  Die:%d Mod:%d Net:%d Perc Loss:%d \nCav:%d/Inf:%d/Mil:%d",
                            nation_name_of(battle_side_nation(b, pursuer)), out.pursuit_class, out.die, out.modifier,
                            out.die + out.modifier, out.percentage, out.cavalry_loss, out.infantry_loss,
                            out.militia_loss);
    show_game_message(beaten, text, false);
}

void computer_round_steps(BATTLE& b, int area, int slot)
{
    pursue_trivial_combat(b, area, slot);
    commit_computer_guard(b, area, slot);
    roll_computer_reinforcements(b, area, slot);
}

bool pursued_in_round(const BATTLE& b, int side)
{
    return b.type == BATTLE_TYPE_TRIVIAL && (side == 0 || side == 1) &&
           combat_block.pursuit_result[side * kPursuitResultEntries] >= 1;
}

}  // namespace ardensk
