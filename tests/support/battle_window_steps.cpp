/*
 * Plays a battle forward by reading the global combat_step, making the choice that step asks for
 * and pressing continue, until the press reports that the window closes.
 */
#include "support/battle_window_steps.h"

#include "combat/battle_loss_allocation.h"
#include "combat/battle_record.h"
#include "combat/combat_step_machine.h"
#include "model/queries/battle_records.h"

namespace ardensk::test {

bool play_battle_window_steps(int area, int slot, int limit)
{
    // The limit bounds a battle that never closes, so it ends in false and not in a hang.
    for (int presses = 0; presses < limit; ++presses) {
        if (combat_step == STEP_ATTACKER) select_battle_chit(area, slot, 0, ATTACK_CHIT_ASSAULT);
        if (combat_step == STEP_DEFENDER) select_battle_chit(area, slot, 1, DEFENSE_CHIT_DEFEND);
        if (combat_step == STEP_ATTACKER_DONE || combat_step == STEP_ATTACKER_PURSUED)
            allocate_combat_losses(area, slot, 0);
        if (combat_step == STEP_DEFENDER_DONE || combat_step == STEP_DEFENDER_PURSUED)
            allocate_combat_losses(area, slot, 1);
        if (press_continue_button(area, slot) == ContinueOutcome::closes) return true;
    }
    return false;
}

}  // namespace ardensk::test
