#include "ui/scenario_loading.h"

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/table_project_file.h"
#include "platform/whole_file.h"

namespace ardensk {

ScenarioLoad load_scenario_database(int slot)
{
    ScenarioLoad load;
    if (slot < 0 || slot >= kDatabaseFileCount) return load;
    const std::string path = std::string("Data\\databases\\") + game_def.database_files[slot];
    if (game_def.database_files[slot][0] == '\0' || read_scenario_database(path.c_str()) != 1) {
        load.error = kScenarioLoadError;
        return load;
    }
    load.loaded = true;
    if (db_header.table_file[0] != '\0' && read_table_project(db_header.table_file) < 0)
        load.table_warning = kTableProjectMissing;
    // The map's pictures, built next, need the memory the database reader
    // keeps for a re-read more than a re-read needs it.
    release_spare_file_memory();
    return load;
}

}  // namespace ardensk
