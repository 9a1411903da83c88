/*
 * Turns the game's own way of writing paths into real ones below a single process-wide game
 * folder. resolve_game_path walks a path component by component through match_entry, and
 * find_game_files uses it for the folder before matching file names by wildcard. Names that are to
 * become one component take the other route, through sanitize_file_name and path_in_folder. Apart
 * from reading the current folder, the file system queries take error codes, so a missing folder
 * counts as no match instead of throwing.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace ardensk {

namespace {

fs::path& game_folder_storage()
{
    // The current folder is read once, on first use; a later change of it does not move the game
    // folder.
    static fs::path folder = fs::current_path();
    return folder;
}

char lower(char c)
{
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can have.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// The entry of `dir` named `component` without regard to case; an exact
// match wins, otherwise the first match in name order.
std::optional<std::string> match_entry(const fs::path& dir, const std::string& component)
{
    std::error_code ec;
    if (fs::exists(dir / component, ec)) return component;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (equal_ignoring_case(name, component)) matches.push_back(std::move(name));
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so sorting makes the choice repeatable: for "data", "DATA"
    // wins over "Data" because capitals sort first.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

}  // namespace

const fs::path& game_folder()
{
    return game_folder_storage();
}

void set_game_folder(const fs::path& folder)
{
    game_folder_storage() = folder;
}

fs::path choose_game_folder(const fs::path& current, const fs::path& beside_executable)
{
    std::error_code ec;
    if (fs::is_directory(current / "Data", ec)) return current;
    return beside_executable;
}

fs::path resolve_game_path(std::string_view game_path)
{
    std::string text(game_path);
    std::replace(text.begin(), text.end(), '\\', '/');
    fs::path written(text);

    fs::path result = written.is_absolute() ? written.root_path() : game_folder();
    bool matching = true;
    for (const fs::path& part : written.relative_path()) {
        const std::string component = part.string();
        if (component.empty() || component == ".") continue;
        // After the first component without a match, the rest is appended as written. With Data
        // present but no New in it, ".\data\New\x.txt" gives Data/New/x.txt below the game folder.
        if (matching && component != "..") {
            if (auto found = match_entry(result, component)) {
                result /= *found;
                continue;
            }
            matching = false;
        }
        result /= component;
    }
    return result;
}

bool wildcard_match(std::string_view pattern, std::string_view name)
{
    // Iterative match with one backtracking point for the last '*'.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    // For "*.ged" and "a.b.ged", the star first takes "a"; the dot matches but "b" is not "g", so
    // the match restarts after the star until it has taken "a.b".
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and the pattern after it starts again.
            // Earlier stars need no retry, as their parts already matched as early as possible.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so only stars may be left over: "a*" matches "a", "a?" does not.
    return p == pattern.size();
}

std::vector<fs::path> find_game_files(std::string_view game_pattern)
{
    std::string text(game_pattern);
    std::replace(text.begin(), text.end(), '\\', '/');
    const std::size_t slash = text.rfind('/');
    const std::string folder_part = slash == std::string::npos ? std::string(".") : text.substr(0, slash);
    const std::string name_pattern = slash == std::string::npos ? text : text.substr(slash + 1);

    const fs::path folder = resolve_game_path(folder_part);
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is skipped without
        // ending the loop.
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        if (wildcard_match(name_pattern, it->path().filename().string())) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return found;
}

std::optional<std::string> sanitize_file_name(std::string_view name)
{
    if (name.find("..") != std::string_view::npos) return std::nullopt;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return std::nullopt;
    std::string kept;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == ' ' || c == '-' || c == '_' || c == '.') kept.push_back(c);
    }
    // Dropping characters may bring dots together ("a.!.b"), so test again.
    if (kept.find("..") != std::string::npos) return std::nullopt;
    // This also catches the empty string: "!?" loses both characters and is refused.
    if (kept.find_first_not_of('.') == std::string::npos) return std::nullopt;
    return kept;
}

std::optional<fs::path> path_in_folder(const fs::path& folder, std::string_view name)
{
    auto safe = sanitize_file_name(name);
    if (!safe) return std::nullopt;
    return folder / *safe;
}

}  // namespace ardensk
