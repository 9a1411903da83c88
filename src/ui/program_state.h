// The program's own state beside a game: its settings block and the
// companion programs found beside it.
#pragma once

#include <string>
#include <vector>

#include "model/session/config_file_record.h"

namespace ardensk {

// The file names of the two companion programs in ".\companions".
inline constexpr const char* kMailCompanionName = "quorvel";  ///< sends turn files, keeps the mail account
inline constexpr const char* kZipCompanionName = "tressik";   ///< packs and unpacks turn files

// The companion programs in ".\companions" (a mail program, a compression
// program), as the start-up found them.
struct CompanionPrograms {
    std::vector<std::string> files;  ///< file names found, in name order
    std::string mail_companion_exe;  ///< the mail program's name when it is there, else empty
    std::string zip_companion_exe;   ///< the compression program's name when it is there, else empty
    bool has(const char* file_name) const;
};

struct ProgramState {
    CONFIG_FILE config_block{};             ///< the settings file's block in memory
    CompanionPrograms companion_programs;  ///< what ".\companions" held at the last look
};

}  // namespace ardensk
