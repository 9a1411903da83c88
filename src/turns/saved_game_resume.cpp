#include "turns/saved_game_resume.h"

#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/port_blockade_refresh.h"
#include "rules/movement/unit_turn_operations.h"
#include "rules/units/unit_resets.h"
#include "turns/new_game_start.h"

namespace ardensk {

void resume_loaded_game()
{
    game_state.in_progress = 1;
    normalize_unit_factors();
    // A choice to play on past a victory belongs to the game it was made in.
    forget_play_on_after_victory();
    const int phase_type = current_phase_type();
    if (phase_type == PHASE_BUILDS || phase_type == PHASE_LAND_MOVE) update_nation_supply(game_state.current_nation);
    validate_units();
    refresh_port_blockades();
    // Battle files of past turns are no longer awaited outside the combat phases.
    if (phase_type != PHASE_NAVAL_COMBAT && phase_type != PHASE_LAND_COMBAT) purge_battle_files(-1, -1);
    reset_combat_state();
}

}  // namespace ardensk
