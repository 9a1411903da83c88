// The developer log: one line per step of the computer player's reasoning,
// shown in the developer dialog of "DEV" builds.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// Appends the text as one line; returns 1.
int debug_log(const std::string& text);

/// The lines written since the last clear, oldest first.
const std::vector<std::string>& debug_log_lines();

void clear_debug_log();

}  // namespace ardensk
