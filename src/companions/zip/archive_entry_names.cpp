/*
 * Splits an archive entry's name at either separator and joins the parts again with '/', giving up
 * at the first part that is not a plain name: "a\b/" becomes "a/b" with folder set.
 */
#include "archive_entry_names.h"

namespace ardensk::companions {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_drive_prefix(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::optional<EntryPath> checked_entry_path(std::string_view name)
{
    if (name.empty() || is_separator(name.front()) || is_drive_prefix(name)) return std::nullopt;
    EntryPath path;
    if (is_separator(name.back())) {
        path.folder = true;
        name.remove_suffix(1);
        if (name.empty()) return std::nullopt;
    }
    std::size_t start = 0;
    // The test is <= so that an empty last part is seen too: "a//" loses one separator, and the
    // pass at start 2 of "a/" finds the empty part.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !is_separator(name[end])) ++end;
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        // The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
        // characters.
        for (const char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
        if (!path.relative.empty()) path.relative += '/';
        path.relative += part;
        start = end + 1;
    }
    return path;
}

}  // namespace ardensk::companions
