#include "content_support.h"

#include <fstream>
#include <iterator>

#include "built_scenario.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"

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

std::string joined(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + t;
    return out;
}

}  // namespace ardensk::test
