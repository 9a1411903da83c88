/*
 * Turns the newest-first headline list into undated lines, oldest first, working on a copy.
 */
#include "support/headline_lines.h"

#include "model/headlines/headline_log.h"

namespace ardensk {

std::vector<std::string> headlines_in_written_order()
{
    const std::vector<std::string>& newest_first = headline_log().headlines;
    std::vector<std::string> lines(newest_first.rbegin(), newest_first.rend());
    for (std::string& line : lines) {
        // The date ends at the second space; a line with fewer spaces stays whole.
        const std::size_t date_end = line.find(' ', line.find(' ') + 1);
        if (date_end != std::string::npos) line.erase(0, date_end + 1);
    }
    return lines;
}

}  // namespace ardensk
