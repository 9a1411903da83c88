// The options defaults file: each used option entry as "key=value" lines
// (CR LF), the player's preferred settings that every new game reads back.
// A pair option writes three lines: its on flag, then "<key>min" and
// "<key>max".
#pragma once

#include <string_view>

namespace ardensk {

/// Where the game keeps the defaults file.
inline constexpr const char* kDefaultSettingsFile = ".\\Data\\kvl_default_settings.dat";

/// Writes every used entry of the option table, in index order, to the file
/// at the game path, replacing it whole. False when it cannot be written
/// (the old file then stays as it was).
bool write_default_settings(std::string_view game_path = kDefaultSettingsFile);

/// Sets the entries the file names from its lines. A key that names no
/// entry and a line whose value is not a decimal number are passed over; a
/// pair option whose "min"/"max" lines are missing keeps its bounds. False
/// when the file cannot be read (nothing changes).
bool read_default_settings(std::string_view game_path = kDefaultSettingsFile);

}  // namespace ardensk
