/*
 * Finds the game folder through a path fixed when the tests are compiled and loads its scenario
 * database into a freshly reset store, so nothing from an earlier test remains; it also words
 * numbers for messages.
 */
#include "built_scenario.h"

#include "model/store/scenario_database.h"
#include "model/store/store.h"

namespace ardensk::test {

std::filesystem::path built_game_folder()
{
    return std::filesystem::path(ARDENSK_GAME_FOLDER);
}

std::filesystem::path built_scenario_path()
{
    return built_game_folder() / "Data" / "databases" / "wqmnw001.ged";
}

int load_built_scenario()
{
    reset_store();
    return read_scenario_database(built_scenario_path().string().c_str());
}

std::string named(const char* what, int number, const char* role)
{
    return std::string(what) + " " + std::to_string(number) + " (" + role + ")";
}

}  // namespace ardensk::test
