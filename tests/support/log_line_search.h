// A search of the developer log for the tests that look for one line of
// the computer's reasoning among many.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/headlines/debug_log.h"

namespace ardensk {

// Whether a line written to the developer log since its last clear starts
// with the text.
inline bool debug_logged_line_starting(const std::string& start)
{
    const std::vector<std::string>& lines = debug_log_lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

}  // namespace ardensk
