/*
 * Puts the live game into a fixed starting state, applies the bytes as a received turn file and
 * judges what is left. Each call begins from the demo store again, so one input's changes to the
 * store do not carry into the next. A refusal ends at the comparison with the snapshot; an
 * acceptance goes on through the unit, battle and save checks.
 */
#include "support/received_turn_file_checks.h"

#include <cstring>
#include <memory>

#include "combat/received_battle_checks.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "model/store/store.h"
#include "model/units/units_in_place.h"
#include "support/comm_file_checks.h"
#include "support/saved_game_checks.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

namespace {

bool battles_in_range()
{
    for (const auto& area : battles)
        for (const BATTLE& b : area) {
            if (!b.in_use()) continue;
            if (!received_morale_in_range(b.morale[0]) || !received_morale_in_range(b.morale[1])) return false;
            // Days count from 1 and rounds from 0: round 4 passes, day 0 or round 5 fails.
            if (b.day < 1 || b.day > kCombatBlockDays || b.round < 0 || b.round > 4) return false;
        }
    return true;
}

bool factors_in_range(const std::vector<int>& units)
{
    for (int unit : units) {
        if (!unit_info.used(unit)) continue;
        for (const auto& factor : unit_info[unit].factors)
            if (factor[COUNTER::factor_current] < 0 || factor[COUNTER::factor_maximum] < 0) return false;
    }
    return true;
}

}  // namespace

void take_received_turn_file_and_check(Bytes bytes)
{
    game_context.store = demo_scenario_store();
    game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    game_state.current_nation = 0;
    player_info[1].type = PLAYER_TYPE_HUMAN;
    set_text(game_context.saved_game.save_header.sequence, "3");
    // Filled after the set-up above, so that only what the file changes shows as a difference.
    // Static, so one buffer serves every call.
    static const std::unique_ptr<GameStore> before = std::make_unique<GameStore>();
    std::memcpy(static_cast<void*>(before.get()), &live_store, sizeof(GameStore));
    CommRefusal refusal;
    const int result = apply_comm_bytes(std::as_bytes(bytes), true, &refusal);
    require(known_comm_result(result), "the content stage returned a code it does not name");
    if (result != kCommDone) {
        require(std::memcmp(before.get(), &live_store, sizeof(GameStore)) == 0, "a refused file changed the store");
        return;
    }
    require_units_in_place();
    require(units_in_place(live_store), "an accepted file left a unit the saved-game loader refuses");
    // Only units whose records differ from the snapshot are looked at; an empty list passes.
    require(factors_in_range(units_changed_since(*before)), "an accepted file left a unit with negative factors");
    require(battles_in_range(), "an accepted file left a battle with a value outside its range");
    // Comes last because it loads a save over the live game.
    require_saved_again_loads_the_same();
}

}  // namespace ardensk::fuzz
