// The one way the game asks its options by name. An option's text is its
// group letter, its name and optionally '.' and a hint; its key is the text
// before the first '.'. A name matches a used entry when it equals the
// whole text, the key, or the key without the group letter (exact and
// case-sensitive); the first match in index order counts. The program asks
// by the name without the group letter ("Music").
#pragma once

namespace ardensk {

/// The index 0..39 of the first used entry the name matches, or -1.
int find_option(const char* name);

/// The option's value: the on/off byte of a switch, the number of a number
/// option; -1 for the two pair kinds and when no entry matches.
int get_option_value(const char* name);

/// Whether the named option is on: its value is above 0 (a missing option
/// and a pair option are off).
bool is_option_on(const char* name);

bool is_political_shading_on();        ///< "Political Shading"
bool is_music_on();                    ///< "Music"
bool is_integrated_compression_on();   ///< "Integrated Compression"
bool is_host_ga_allowed();             ///< "Allow PBEM Host GA Functions"
bool is_hotseat_passwords_on();        ///< "PBEM-HotSeat Passwords"

/// Option slot 2: the host's game-administration functions.
bool host_admin_option_on();

}  // namespace ardensk
