// The options the map window and the main menu ask by name: "Political
// Shading", "Map Scroll Delay", "Music", "Integrated Compression" and
// "Allow PBEM Host GA Functions". An option's text is its group letter, its
// name and optionally '.' and a hint; the name is matched exactly.
#pragma once

namespace ardensk {

// The option's value: the on/off byte of a switch, the number of a number
// option; -1 when no option has that name.
int get_option_value(const char* name);

// Whether the named option is on (value above 0).
bool is_political_shading_on();
bool is_music_on();
bool is_integrated_compression_on();
bool is_host_ga_allowed();

// Option slot 2: the host's game-administration functions.
bool host_admin_option_on();

}  // namespace ardensk
