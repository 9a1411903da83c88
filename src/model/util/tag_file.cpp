/*
 * Looks up one tagged value by scanning a text file from the top and stopping at the first line
 * that holds a value. read_tag_value trims each line and passes it to value_on_line, which returns
 * a view into the line buffer; the result is copied to a string before the buffer goes away.
 */
#include "model/util/tag_file.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "platform/file_reading.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

// Lines longer than this are read as several pieces, each taken as a line.
constexpr int kLineBufferSize = 255;

// The casts matter because isspace is undefined for negative char values.
std::string_view trimmed(std::string_view line)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())) != 0) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) line.remove_suffix(1);
    return line;
}

// The value that `line` holds for `tag`, or an empty view when it holds none.
std::string_view value_on_line(std::string_view line, std::string_view tag)
{
    const std::size_t open_end = line.find('>');
    if (open_end == std::string_view::npos) return {};
    const std::string_view opening = line.substr(0, open_end);
    // The length is compared first, so front() is never called on an empty view.
    if (opening.size() != tag.size() + 1 || opening.front() != '<' || opening.substr(1) != tag) return {};
    const std::string_view rest = line.substr(open_end + 1);
    const std::size_t close = rest.find('<');
    if (close == std::string_view::npos) return {};
    // For "<user>someone<" open_end is 5 and close is 7, which leaves "someone".
    return rest.substr(0, close);
}

}  // namespace

std::optional<std::string> read_tag_value(const char* path, const char* tag)
{
    if (path == nullptr) return std::nullopt;
    const FileHandle file = open_file_for_reading(resolve_game_path(path), "r");
    if (!file) return std::nullopt;
    // A string_view must not be built from a null pointer.
    const std::string_view wanted = tag != nullptr ? tag : "";
    char line[kLineBufferSize];
    while (std::fgets(line, sizeof line, file.get()) != nullptr) {
        const std::string_view value = value_on_line(trimmed(line), wanted);
        if (!value.empty()) return std::string(value);
    }
    return std::string();
}

}  // namespace ardensk
