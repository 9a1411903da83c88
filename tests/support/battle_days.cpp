/*
 * Runs battles through the combat code on the shared battle_dice and combat_block.
 * fight_battle_to_its_end rolls and then calls fight_battle_day for each day, so dice fixed with
 * set_day_dice only count when fight_battle_day is called directly.
 */
#include "support/battle_days.h"

#include "combat/battle_loss_allocation.h"
#include "combat/combat_round.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/store.h"

namespace ardensk {

void set_day_dice(int attacker_die, int defender_die)
{
    for (int round = 0; round < 3; ++round) {
        // Entries 0 to 2 are the attacker's rounds, 3 to 5 the defender's.
        battle_dice.combat_die[round] = attacker_die;
        battle_dice.combat_die[3 + round] = defender_die;
        battle_dice.bombard_die[round] = 3;
        battle_dice.bombard_die[3 + round] = 3;
    }
    battle_dice.rolled = 1;
}

void fight_battle_day(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return;
    combat_block.days = b->day;
    combat_block.attack_chit = ATTACK_CHIT_ASSAULT;
    combat_block.defense_chit = DEFENSE_CHIT_DEFEND;
    for (int round = 0; round < 3 && b->undecided != 0; ++round) {
        b->round = round;
        resolve_combat_round(area, slot, "Assault", "Defend");
        // A defender that must give up everything has done so within the round.
        const bool defender_paid = b->round != round;
        // Must follow the defender_paid test, which looks for a round number changed by
        // resolve_combat_round; this write would hide it.
        b->round = round + 1;
        for (int side = 0; side < 2; ++side) {
            // Allocating here again would charge the defender twice.
            if (side == 1 && defender_paid) continue;
            allocate_combat_losses(area, slot, side);
            report_round_losses(area, slot, side, b->round - 1);
        }
        compute_battle_modifiers(area, slot);
    }
}

int fight_battle_to_its_end(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return 0;
    int days = 0;
    if (b->day < 1) b->day = 1;
    while (b->undecided != 0 && combat_day_row(b->day) != -1) {
        battle_dice.rolled = 0;
        preroll_battle_dice();
        fight_battle_day(area, slot);
        ++days;
        // Leaves before the increment, so b->day stays on the last day fought.
        if (b->undecided == 0 || !battle_may_fight_another_day(*b)) break;
        ++b->day;
    }
    return days;
}

}  // namespace ardensk
