// The demo scenario's database read into the store, with the table project
// it names, for the benchmarks of rules that run on it without a window.
#pragma once

#include <cstdlib>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"

namespace ardensk::bench {

/// Reads the demo scenario's database from the built game folder into the
/// store, then the table project it names, as loading the scenario in the
/// game does; ends the program when either cannot be read, as no figure
/// means anything then.
inline void load_demo_database()
{
    set_game_folder(ARDENSK_GAME_FOLDER);
    if (read_scenario_database("Data\\databases\\wqmnw001.ged") != DB_OK) std::abort();
    if (db_header.table_file[0] == '\0' || read_table_project(db_header.table_file) < 0) std::abort();
}

}  // namespace ardensk::bench
