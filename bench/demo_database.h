// The demo scenario's database read into the store, for the benchmarks of
// rules that run on it without a window.
#pragma once

#include <cstdlib>

#include "model/store/scenario_database.h"
#include "platform/paths.h"

namespace ardensk::bench {

/// Reads the demo scenario's database from the built game folder into the
/// store; ends the program when it cannot, as no figure means anything then.
inline void load_demo_database()
{
    set_game_folder(ARDENSK_GAME_FOLDER);
    if (read_scenario_database("Data\\databases\\wqmnw001.ged") != DB_OK) std::abort();
}

}  // namespace ardensk::bench
