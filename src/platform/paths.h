// The game folder and the paths of the game's files.
//
// The game names its files the way players and data write them
// (".\Data\databases\*.ged", "Graphics\counters\%s"): relative to the game
// folder, with backslashes, and without regard to case. Every such path goes
// through resolve_game_path, and every name that comes from data or from
// another player becomes part of a path only through sanitize_file_name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ardensk {

namespace fs = std::filesystem;

// The folder the game runs in; relative game paths are taken from it.
const fs::path& game_folder();
void set_game_folder(const fs::path& folder);

// Chooses the game folder at start: the current folder when it holds a
// "Data" folder, otherwise `beside_executable` (the folder the build lays
// out next to the program).
fs::path choose_game_folder(const fs::path& current, const fs::path& beside_executable);

// Turns a game path into a real one: backslashes become slashes, a leading
// ".\" is dropped, a relative path is taken from the game folder, and each
// component is matched to an existing entry without regard to case. Parts
// that do not exist yet are kept as written, so the result can be created.
fs::path resolve_game_path(std::string_view game_path);

// True when `name` matches the wildcard `pattern` ('*' any run, '?' any one
// character), compared without regard to case.
bool wildcard_match(std::string_view pattern, std::string_view name);

// The regular files matching a game path whose last component may hold
// wildcards (".\Data\*.gdf"), as full paths sorted by file name, so that
// "the first file" is always the same one.
std::vector<fs::path> find_game_files(std::string_view game_pattern);

// A name from data or from another player, made safe to use as one path
// component: keeps letters, digits, blanks, '-', '_' and '.', drops every
// other character, and refuses (nullopt) a name that holds ".." or a path
// separator, or that is left empty or only dots.
std::optional<std::string> sanitize_file_name(std::string_view name);

// `folder` joined with a sanitised `name`; nullopt when the name is refused.
std::optional<fs::path> path_in_folder(const fs::path& folder, std::string_view name);

}  // namespace ardensk
