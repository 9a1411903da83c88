/*
 * Appends log lines at the back and trims them at the front.
 */
#include "model/headlines/debug_log.h"

#include "model/context/game_context.h"

namespace ardensk {

int debug_log(const std::string& text)
{
    std::vector<std::string>& lines = game_context.developer_log.lines;
    // At 20000 lines the oldest 2000 go at once, so that the vector is not shifted on every
    // append.
    if (lines.size() >= kDeveloperLogLineLimit) lines.erase(lines.begin(), lines.begin() + kDeveloperLogLineLimit / 10);
    lines.push_back(text);
    return 1;
}

const std::vector<std::string>& debug_log_lines()
{
    return game_context.developer_log.lines;
}

void clear_debug_log()
{
    game_context.developer_log.lines.clear();
}

}  // namespace ardensk
