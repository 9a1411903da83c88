/*
 * Turns the player's answer for one battle into file work and a result code: 0 writes the battle
 * file, 1 reads the results file, 2 touches no file.
 */
#include "combat/external_combat_run.h"

#include "combat/external_combat.h"
#include "model/headlines/headline_log.h"
#include "model/session/game_host.h"
#include "model/session/program_texts.h"
#include "platform/window_seam.h"

namespace ardensk {

int run_external_combat(int area, int slot)
{
    switch (game_host().choose_external_combat(area, slot)) {
        case 0: {
            // Just the value 1 counts as written; anything else leaves the status line alone and
            // reports the battle as cancelled.
            if (write_external_combat_file(area, slot, external_battle_file_path(area, slot)) != 1)
                return EXTERNAL_COMBAT_CANCELLED;
            show_status(label_text(kBattleFileWrittenLabel));
            return EXTERNAL_COMBAT_FILE_WRITTEN;
        }
        case 1:
            show_external_combat_error(read_external_combat_results(area, slot, external_results_file_path(area, slot)));
            return EXTERNAL_COMBAT_RESULTS_READ;
        case 2: return EXTERNAL_COMBAT_IN_WINDOW;
        default: return EXTERNAL_COMBAT_CANCELLED;
    }
}

}  // namespace ardensk
