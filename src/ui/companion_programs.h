// The companion programs beside the game (a mail program, a compression
// program) in ".\companions". The start-up notes which are there; the play
// by e-mail code that runs them asks here.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

struct CompanionPrograms {
    std::vector<std::string> files;  // file names found, in name order
    bool has(const char* file_name) const;
};

// Looks into ".\companions" again and notes what it holds.
void find_companion_programs();
const CompanionPrograms& companion_programs();

}  // namespace ardensk
