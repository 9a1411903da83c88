/*
 * Cuts and edits short texts by searching views of the caller's characters and copying the result
 * into a new string. The public functions pass their texts through bounded first, so null and
 * overlong input is settled there. No state is kept between calls.
 */
#include "model/tables/table_text.h"

#include <cstring>
#include <string_view>

namespace ardensk {

namespace {

std::string_view bounded(const char* text)
{
    if (text == nullptr) return {};
    return std::string_view(text, strnlen(text, kTableTextLimit));
}

// Position of the first occurrence of a non-empty separator, or npos.
std::size_t find_separator(std::string_view text, std::string_view separator)
{
    // A plain find reports an empty separator at position 0, which would make text_before return
    // nothing and text_after the whole text.
    if (separator.empty()) return std::string_view::npos;
    return text.find(separator);
}

bool matches_at(std::string_view text, std::size_t position, std::string_view marker)
{
    return !marker.empty() && text.substr(position, marker.size()) == marker;
}

}  // namespace

std::string text_before(const char* text, const char* separator)
{
    const std::string_view t = bounded(text);
    const std::size_t at = find_separator(t, bounded(separator));
    return std::string(at == std::string_view::npos ? t : t.substr(0, at));
}

std::string text_after(const char* text, const char* separator)
{
    const std::string_view t = bounded(text);
    const std::string_view s = bounded(separator);
    const std::size_t at = find_separator(t, s);
    return at == std::string_view::npos ? std::string() : std::string(t.substr(at + s.size()));
}

std::string text_replace_char(const char* text, char from, char to)
{
    std::string result(bounded(text));
    for (char& c : result)
        if (c == from) c = to;
    return result;
}

std::string text_delete_chars(const char* text, int position, int count)
{
    const std::string_view t = bounded(text);
    // The sum is formed in long long so that large arguments cannot overflow int. Position 0 and
    // count 1 give last 0, one character dropped; position 3 and count 0 give last 3, so four
    // still go.
    const long long last = position > position + static_cast<long long>(count) - 1
                               ? position
                               : position + static_cast<long long>(count) - 1;
    if (last < 0) return std::string(t);
    if (last >= static_cast<long long>(t.size())) return std::string();
    return std::string(t.substr(static_cast<std::size_t>(last) + 1));
}

std::string text_between(const char* text, const char* open_marker, const char* close_marker, int& consumed)
{
    const std::string_view t = bounded(text);
    const std::string_view open = bounded(open_marker);
    const std::string_view close = bounded(close_marker);
    bool opened = false;
    std::size_t begin = 0;
    std::size_t end = t.size();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!opened && matches_at(t, i, open)) {
            opened = true;
            begin = i + open.size();
            continue;
        }
        // Testing i against begin keeps a close marker from matching inside a longer open marker.
        // Before an open marker is found begin is 0, so an earlier close marker ends the scan.
        if (i >= begin && matches_at(t, i, close)) {
            end = i;
            break;
        }
    }
    if (begin > t.size()) begin = t.size();
    const std::string_view extract = t.substr(begin, end - begin);
    // For "x(ab)y" this is 1 + 2 + 1 = 4: the skipped "x" is not counted, while a marker that
    // never occurred still is.
    consumed = static_cast<int>(open.size() + extract.size() + close.size());
    return std::string(extract);
}

}  // namespace ardensk
