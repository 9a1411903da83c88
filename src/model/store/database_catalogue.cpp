/*
 * Pairs the database files found on disk with the numbered entries of game_def, and builds the
 * path of a single database. The scan changes game_def in memory only; its return value tells the
 * caller whether there is anything to write back. Entries whose file has gone keep their old name.
 */
#include "model/store/database_catalogue.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>

#include "model/layout/record_layout.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"

namespace ardensk {

int database_number_of(const char* file_name)
{
    const std::size_t length = std::strlen(file_name);
    constexpr std::size_t kSuffix = 4;  // ".ged"
    // Keeps the pointer below from landing before the start of a short name.
    if (length < kSuffix + 3) return 0;
    // For "abc012.ged" the length is 10, so the digits start at 3 and give 12. The suffix itself
    // is not compared.
    const char* digits = file_name + length - kSuffix - 3;
    int number = 0;
    for (int i = 0; i < 3; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return 0;
        number = number * 10 + (digits[i] - '0');
    }
    return number >= 1 && number <= kDatabaseFileCount ? number : 0;
}

std::string database_game_path(const std::string& name)
{
    const std::optional<std::string> safe = sanitize_file_name(name);
    if (!safe || *safe != name) return {};
    return std::string(kDatabaseFolder) + "\\" + name;
}

int list_game_databases()
{
    const auto files = find_game_files(std::string(kDatabaseFolder) + "\\*.ged");
    if (files.empty()) return -1;
    int changed = 0;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const int number = database_number_of(name.c_str());
        // An entry needs room for the ending zero too, hence >= and not >.
        if (number == 0 || name.size() >= sizeof game_def.database_files[0]) continue;
        if (std::strcmp(game_def.database_files[number - 1], name.c_str()) == 0) continue;
        set_text(game_def.database_files[number - 1], name.c_str());
        ++changed;
    }
    return changed;
}

}  // namespace ardensk
