/*
 * Reads built files and loads the built scenario for the content tests. A file that cannot be
 * opened gives an empty result, not an error, so callers check existence or size themselves. The
 * scenario is loaded before the tables because its header names the table project to read.
 */
#include "content_support.h"

#include <fstream>
#include <iterator>

#include "built_scenario.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::test {

std::vector<char> file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> file_lines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Files are opened in binary mode, so the CR of a CRLF ending is still there to be
        // dropped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int load_built_scenario_and_tables()
{
    load_built_scenario();
    set_game_folder(built_game_folder());
    return read_table_project(live_store.db_header.table_file);
}

int load_built_scenario_for_computer_majors(std::uint32_t seed)
{
    const int loaded = load_built_scenario_and_tables();
    for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_MED_AI;
    // Clearing and seeding follow the loading, so neither the log nor the dice sequence carries
    // anything over from it.
    clear_debug_log();
    seed_dice(seed);
    return loaded;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + t;
    return out;
}

}  // namespace ardensk::test
