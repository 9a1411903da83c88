// The host's own settings: a small text file in the game folder, one
// "Name=value" line each, read once when the program starts. Only what the
// host chose to switch on is in it; a missing file or line leaves the
// setting off. Today it carries the master password, as an argon2id hash
// string (never the password itself).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/password_hash_bounds.h"

namespace ardensk {

inline constexpr const char* kHostSettingsPath = ".\\Data\\host_settings.txt";
inline constexpr const char* kMasterPasswordHashKey = "MasterPasswordHash";
/// The most bytes the host settings file may hold: a few lines of settings.
inline constexpr std::size_t kLargestHostSettingsBytes = 64 * 1024;

struct HostSettings {
    std::string master_password_hash;  ///< a well-formed argon2id hash; empty = off
    bool master_hash_refused = false;  ///< a line was there but its hash was malformed
    bool file_too_large = false;       ///< the file holds more than kLargestHostSettingsBytes: not read
};

/// Reads the settings from the file's text. Unknown lines are skipped; a
/// malformed master password hash - another form, costs beyond the bounds
/// above, bytes after the hash - is refused and leaves it off.
HostSettings parse_host_settings(std::string_view text);

/// The settings of the game folder's file; all off when it is missing or
/// larger than kLargestHostSettingsBytes (then `file_too_large`).
HostSettings read_host_settings();

/// Reads the file and puts its settings into force (the program's start).
/// A refused hash is reported on the error stream, without the hash.
void apply_host_settings();

}  // namespace ardensk
