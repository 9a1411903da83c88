// The options table: the one way the game asks its options by name, the
// changes of values and entries, and the copy the players screen keeps.
//
// An option's text is its group letter, its name and optionally '.' and a
// hint; its key is the text before the first '.'. A name matches a used
// entry when it equals the whole text, the key, or the key without the group
// letter (exact and case-sensitive); the first match in index order counts.
// The program asks by the name without the group letter ("Music").
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

inline auto& option_backup = game_context.dialogs.option_backup;

/// The name under which entry 20 is kept for the alternate dominant powers.
inline constexpr const char* kAlternateDominantPowersKey = "GAlternate Dominant Powers";

/// The index 0..39 of the first used entry the name matches, or -1. Asked
/// for "GAlternate Dominant Powers" while entry 20 is free, the entry
/// becomes that option (slot 20, that text) and 20 is returned; an entry 20
/// that holds another option is never taken over.
int find_option(const char* name);

/// The option's value: the on/off byte of a switch, the number of a number
/// option; -1 for the two pair kinds and when no entry matches.
int get_option_value(const char* name);

/// Sets the named option: a switch's on flag (value not 0), a number's
/// value (brought within the number's own min..max unless both are 0), a
/// pair's on flag and its two nations or areas. 1 when set; 0 when no entry
/// matches or its kind is unknown.
int set_option_value(const char* name, int value, int max, int min);

/// Whether the named option is on: its value is above 0 (a missing option
/// and a pair option are off).
bool is_option_on(const char* name);

inline constexpr const char* kHotseatPasswordsOption = "PBEM-HotSeat Passwords";

// Whether a switch option is on in an option table that need not be live (a
// saved game's, before it is loaded); the name is matched as find_option
// matches it, and a table without the option gives false.
bool is_switch_on_in(const RecordArray<OPTION, kOptionCount>& table, const char* name);

/// The first entry whose slot is -1, or -1 when the table is full.
int find_free_option_slot();

/// Copies option_staged into the first free entry and stamps that index as
/// its slot; the index, or -1 when the table is full.
int add_option_entry();

/// Frees the named entry and moves every later entry one place down (each
/// keeping its slot number); entry 39 becomes free. The removed index, or -1.
int remove_option_entry(const char* name);

/// Copies all forty entries to option_backup, and back. A backup that holds
/// no option in use but entry 20 (taken before any table was loaded, when
/// only a lookup may have claimed that entry) restores nothing, so that the
/// options a load brought stay.
void backup_options();
void restore_options();

bool is_integrated_email_on();         ///< "Integrated Email"
bool is_integrated_compression_on();   ///< "Integrated Compression"
bool is_fog_of_war_on();               ///< "Fog Of War"
bool is_music_on();                    ///< "Music"
bool is_sound_effects_on();            ///< "Sound Effects"
bool is_always_show_ranges_on();       ///< "Always Show Ranges"
bool is_pbem_quick_combat_on();        ///< "PBEM Quick Combat"
bool is_privateers_on();               ///< "Privateers"
bool is_leader_casualties_on();        ///< "Leader Casualties"
bool is_economic_manipulation_on();    ///< "Economic Manipulation"
bool is_hotseat_passwords_on();        ///< kHotseatPasswordsOption
bool is_third_party_combat_on();       ///< "Third Party Combat System"
bool is_political_shading_on();        ///< "Political Shading"
bool is_guard_commitment_on();         ///< "Guard Commitment"
bool is_show_possible_moves_on();      ///< "Show Possible Moves"
bool is_option_change_allowed();       ///< "Allow Option Changes During Game"
bool is_see_ai_moves_on();             ///< "See AI Moves"
bool is_host_ga_allowed();             ///< "Allow PBEM Host GA Functions"
bool is_winter_land_movement_on();     ///< "Winter Land Movement"
bool is_alternate_dominant_powers_on();///< "Alternate Dominant Powers"
/// Always on: land battles are fought in the game's own battle window.
bool is_wqm_combat_on();

/// Option slot 2: the host's game-administration functions.
bool host_admin_option_on();

/// Option slot 10: France and Great Britain may neither ally nor make an
/// informal peace.
bool no_british_french_alliance_option_on();

}  // namespace ardensk
