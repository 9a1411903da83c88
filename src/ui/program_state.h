// The program's own state beside a game: its settings block and the
// companion programs found beside it.
#pragma once

#include <string>
#include <vector>

#include "model/session/config_file_record.h"

namespace ardensk {

// The companion programs in ".\companions" (a mail program, a compression
// program), as the start-up found them.
struct CompanionPrograms {
    std::vector<std::string> files;  ///< file names found, in name order
    bool has(const char* file_name) const;
};

struct ProgramState {
    CONFIG_FILE config_block;               ///< the settings file's block in memory
    CompanionPrograms companion_programs;  ///< what ".\companions" held at the last look
};

}  // namespace ardensk
