/*
 * Saves the option table as text lines and sets options again from such a file. Both directions
 * share the key made from an option's text, and pair options add their bounds under the same key
 * with a suffix. Reading splits the whole file into keys and optional numbers first, then looks
 * values up by key, so a pair's three lines may stand in any order.
 */
#include "dialogs/option_defaults_file.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/text_lines.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

struct SettingLine {
    std::string key;
    std::optional<int> value;  ///< empty when the text after '=' is not a decimal integer
};

std::string key_of(const OPTION& option)
{
    // The text is measured within its array, so one that fills it without a terminator is still
    // handled. The key ends before the first dot: "Fog. Hides units" gives "Fog".
    const std::size_t length = strnlen(option.text, sizeof option.text);
    const char* dot = static_cast<const char*>(std::memchr(option.text, '.', length));
    return std::string(option.text, dot != nullptr ? static_cast<std::size_t>(dot - option.text) : length);
}

bool is_pair(int kind)
{
    return kind == OPTION_KIND_WAR_PAIR || kind == OPTION_KIND_BORDER_PAIR;
}

std::optional<int> parse_int(std::string_view text)
{
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The number must take up the whole text: "12" and "-3" are accepted, while "12x", " 12", "+5"
    // and an empty text give no value.
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return value;
}

std::vector<SettingLine> split_lines(std::string_view text)
{
    std::vector<SettingLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is still taken, after which the rest becomes empty and
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            lines.push_back({std::string(line), std::nullopt});
            continue;
        }
        lines.push_back({std::string(line.substr(0, equals)), parse_int(line.substr(equals + 1))});
    }
    return lines;
}

// The value of the first line with that key that holds a number.
std::optional<int> value_of(const std::vector<SettingLine>& lines, const std::string& key)
{
    // A line without a number does not hide a later one with the same key: after "A=x", "A=1"
    // supplies the value.
    for (const SettingLine& line : lines) {
        if (line.key == key && line.value) return line.value;
    }
    return std::nullopt;
}

bool write_line(AtomicFile& out, const std::string& key, const char* suffix, int value)
{
    char line[300];
    const int length = std::snprintf(line, sizeof line, "%s%s=%d\r\n", key.c_str(), suffix, value);
    // The returned length is that of the full text even when it was cut, so a line that does not
    // fit in 300 bytes is a failure and is not written shortened.
    return length > 0 && static_cast<std::size_t>(length) < sizeof line && out.write(line, static_cast<std::size_t>(length));
}

}  // namespace

bool write_default_settings(std::string_view game_path)
{
    AtomicFile out;
    if (!out.open(resolve_game_path(game_path))) return false;
    for (int i : option_table.used_indices()) {
        const OPTION& option = option_table[i];
        const std::string key = key_of(option);
        if (option.kind == OPTION_KIND_NUMBER) {
            if (!write_line(out, key, "", option.value)) return false;
            continue;
        }
        if (!write_line(out, key, "", option.on)) return false;
        if (is_pair(option.kind) && !(write_line(out, key, "min", option.min) && write_line(out, key, "max", option.max)))
            return false;
    }
    return out.commit();
}

bool read_default_settings(std::string_view game_path)
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(game_path), kLargestTextFileBytes);
    // An incompletely read file is refused before any option is touched.
    if (!file || !file->complete()) return false;
    const std::span<const std::byte> bytes = file->bytes();
    const std::vector<SettingLine> lines =
        split_lines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (const SettingLine& line : lines) {
        const OPTION* option = option_table.find(find_option(line.key.c_str()));
        if (option == nullptr) continue;
        // The value is looked up by key, not taken from this line, so duplicates agree: with "A=1"
        // followed by "A=0", both passes set 1.
        const std::optional<int> value = value_of(lines, line.key);
        if (!value) continue;
        int min = 0;
        int max = 0;
        if (is_pair(option->kind)) {
            // Bounds are found by their keys; without them the entry keeps its own.
            min = value_of(lines, line.key + "min").value_or(option->min);
            max = value_of(lines, line.key + "max").value_or(option->max);
        }
        set_option_value(line.key.c_str(), *value, max, min);
    }
    return true;
}

}  // namespace ardensk
