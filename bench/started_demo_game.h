// A new game started on the demo scenario through the map window, every
// seat played by a person, so that the start plays no computer turns: what
// the window benchmarks of a started game begin from.
#pragma once

#include "games/player_record.h"
#include "games/seats.h"
#include "model/store/store.h"
#include "turns/new_game_start.h"
#include "ui/forms/map_form.h"

namespace ardensk::bench {

/// Starts the game from scenario slot 0, loaded through `map` (which builds
/// its pictures) as the Start button does: init_new_game's result.
inline int start_demo_game_for_people(TMap& map)
{
    const auto load_for_people = [&map](int slot) {
        const int loaded = map.load_scenario(slot);
        for (int seat = 0; seat < kPlayerCount; ++seat) player_staging[seat].type = PLAYER_TYPE_HUMAN;
        return loaded;
    };
    return init_new_game(0, load_for_people);
}

}  // namespace ardensk::bench
