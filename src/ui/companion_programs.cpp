#include "ui/companion_programs.h"

#include "platform/paths.h"

namespace ardensk {

namespace {

CompanionPrograms& programs() { return game_context.program.companion_programs; }

}  // namespace

bool CompanionPrograms::has(const char* file_name) const
{
    for (const std::string& file : files)
        if (wildcard_match(file_name, file)) return true;
    return false;
}

void find_companion_programs()
{
    programs().files.clear();
    for (const auto& path : find_game_files(".\\companions\\*")) programs().files.push_back(path.filename().string());
}

const CompanionPrograms& companion_programs() { return programs(); }

}  // namespace ardensk
