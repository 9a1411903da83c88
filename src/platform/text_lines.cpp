/*
 * Cuts a text into lines and gathers Name=Value pairs from such lines; both results hold copies,
 * so they outlive their input.
 */
#include "platform/text_lines.h"

namespace ardensk {

std::vector<std::string> split_text_lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // npos + 1 would wrap to 0, so without this exit the loop would never end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::map<std::string, std::string> first_name_values(const std::vector<std::string>& lines)
{
    std::map<std::string, std::string> values;
    for (const auto& line : lines) {
        const auto equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        // emplace leaves an existing entry alone, so the first line wins; "A=1=2" gives A the
        // value "1=2".
        values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return values;
}

}  // namespace ardensk
