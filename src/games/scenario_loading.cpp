/*
 * Turns a slot of game_def.database_files into a path, and through it reads a database's header,
 * checksums its file or loads it whole. Both searches probe the slots in ascending order and stop
 * at the first match. Header probes pass through the shared db_header and put it back, while
 * load_scenario_database takes the table project's name from it after the read.
 */
#include "games/scenario_loading.h"

#include <cstring>

#include "model/session/bounded_text.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/table_project_file.h"
#include "model/util/file_utils.h"
#include "model/util/version.h"
#include "platform/whole_file.h"

namespace ardensk {

std::string scenario_database_path(int entry) { return std::string("Data\\databases\\") + game_def.database_files[entry]; }

bool read_scenario_entry_header(int entry, GED_HEADER& header)
{
    if (entry < 0 || entry >= kDatabaseFileCount || game_def.database_files[entry][0] == '\0') return false;
    // read_scenario_header leaves its result in the global db_header, so the header in memory is
    // set aside first and restored even when the read fails.
    const GED_HEADER kept = db_header;
    const bool read = read_scenario_header(scenario_database_path(entry).c_str()) == DB_OK;
    header = db_header;
    db_header = kept;
    return read;
}

std::string no_scenario_text()
{
    return bounded_text("Talvane Engine Could Not Find The\nRequested Scenario! A Scenario Is Needed To Run!\n"
                        "Talvane Engine Version %s [%s]",
                        kProgramVersion, version_type());
}

int find_scenario_by_name(const char* name)
{
    if (name == nullptr) return -1;
    for (int entry = 0; entry < kDatabaseFileCount; ++entry) {
        GED_HEADER header{};
        // Empty and unreadable slots are passed over; the name must match exactly, case included.
        if (read_scenario_entry_header(entry, header) && std::strcmp(header.scenario_name, name) == 0) return entry;
    }
    return -1;
}

std::int32_t scenario_file_checksum(int entry)
{
    if (entry < 0 || entry >= kDatabaseFileCount || game_def.database_files[entry][0] == '\0') return kChecksumCannotOpen;
    return file_xor_checksum(scenario_database_path(entry).c_str(), 0);
}

int find_scenario_by_checksum(int /*number*/, std::int32_t checksum)
{
    for (int entry = 0; entry < kDatabaseFileCount; ++entry) {
        const std::int32_t sum = scenario_file_checksum(entry);
        // An empty slot yields kChecksumCannotOpen, so without these tests a caller passing that
        // code as `checksum` would be given the first empty slot.
        if (sum != kChecksumCannotOpen && sum != kChecksumBadOffset && sum == checksum) return entry;
    }
    return -1;
}

ScenarioLoad load_scenario_database(int slot)
{
    ScenarioLoad load;
    // Must come before the path is built, which indexes the slot names unchecked.
    if (slot < 0 || slot >= kDatabaseFileCount) return load;
    const std::string path = scenario_database_path(slot);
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
