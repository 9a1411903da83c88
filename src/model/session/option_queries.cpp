/*
 * Finds options in a fixed table by their text and reads or changes them according to their kind.
 * A name becomes an index through find_option, the value is read from that entry, and the yes/no
 * queries test whether it is above 0. Two queries near the end read a fixed index instead, so they
 * depend on an entry's position and not on its text. The whole table can also be copied to
 * option_backup and back, free entries included.
 */
#include "model/session/option_queries.h"

#include <algorithm>
#include <cstring>

#include "model/store/store.h"

namespace ardensk {

namespace {

// Tries the three forms in turn. For the text "GMusic.hint" the key is "GMusic" (6 characters), so
// "GMusic.hint", "GMusic" and "Music" (5, compared from the second character) all match, while
// "music" does not.
bool names_option(const OPTION& option, const char* name)
{
    const char* text = option.text;
    // The length is bounded by the field, so a text that fills it without a terminating null is
    // not read past its end.
    const std::size_t text_length = strnlen(text, sizeof option.text);
    const char* dot = static_cast<const char*>(std::memchr(text, '.', text_length));
    const std::size_t key_length = dot != nullptr ? static_cast<std::size_t>(dot - text) : text_length;
    const std::size_t name_length = std::strlen(name);
    if (name_length == text_length && std::memcmp(text, name, text_length) == 0) return true;
    if (name_length == key_length && std::memcmp(text, name, key_length) == 0) return true;
    // The lengths are unsigned: key_length is tested first because 0 - 1 would wrap round to a
    // huge number.
    return key_length > 0 && name_length == key_length - 1 && std::memcmp(text + 1, name, name_length) == 0;
}

// Entry 20 is kept for the alternate dominant powers: a lookup by the full
// key claims it while it is free. An entry 20 already in use for another
// option stays as it is, so that no option is overwritten.
void claim_alternate_dominant_powers_entry()
{
    OPTION& entry = option_table[kOptionIndexAlternateDominantPowers];
    if (entry.in_use()) return;
    // Setting the slot is what puts the entry in use, so the caller's test right after the claim
    // finds it.
    entry.slot = kOptionIndexAlternateDominantPowers;
    set_text(entry.text, kAlternateDominantPowersKey);
}

}  // namespace

int find_option(const char* name)
{
    if (name == nullptr) return -1;
    const bool alternate_key = std::strcmp(name, kAlternateDominantPowersKey) == 0;
    for (int i = 0; i < kOptionCount; ++i) {
        // The claim is made when the search arrives at entry 20, so a match at a lower index
        // returns first and leaves 20 untouched. Only the exact full key claims; the name without
        // its group letter just searches.
        if (alternate_key && i == kOptionIndexAlternateDominantPowers) claim_alternate_dominant_powers_entry();
        if (option_table.used(i) && names_option(option_table[i], name)) return i;
    }
    return -1;
}

int get_option_value(const char* name)
{
    // A failed search passes -1 on, and the code counts on find giving null for it.
    const OPTION* option = option_table.find(find_option(name));
    if (option == nullptr) return -1;
    if (option->kind == OPTION_KIND_SWITCH) return option->on;
    if (option->kind == OPTION_KIND_NUMBER) return option->value;
    // For a number option the caller cannot tell this -1 from a stored value of -1.
    return -1;
}

// The parameters max and min matter for the pair kinds alone; a switch or a number ignores them.
int set_option_value(const char* name, int value, int max, int min)
{
    OPTION* option = option_table.find(find_option(name));
    if (option == nullptr) return 0;
    switch (option->kind) {
    case OPTION_KIND_SWITCH:
        option->on = value != 0 ? 1 : 0;
        return 1;
    // With bounds 1..10 a value of 25 is stored as 10; with bounds 0..0 it is stored as 25.
    case OPTION_KIND_NUMBER:
        // A number stays within the option's own bounds, whoever sets it
        // (the defaults file is edited by hand); 0..0 states no bounds.
        option->value = option->min < option->max ? std::clamp(value, option->min, option->max) : value;
        return 1;
    // In a pair the max and min fields hold its two members, not bounds, so nothing is clamped
    // here.
    case OPTION_KIND_WAR_PAIR:
    case OPTION_KIND_BORDER_PAIR:
        option->on = value != 0 ? 1 : 0;
        option->max = max;
        option->min = min;
        return 1;
    default:
        return 0;
    }
}

bool is_option_on(const char* name)
{
    // The test is above 0 and not unequal to 0, because -1 stands for a missing option or a pair.
    return get_option_value(name) > 0;
}

bool is_switch_on_in(const RecordArray<OPTION, kOptionCount>& table, const char* name)
{
    if (name == nullptr) return false;
    for (int i = 0; i < kOptionCount; ++i) {
        const OPTION* option = table.find(i);
        // The first entry that matches decides, even when it is not a switch. Unlike find_option,
        // this search never claims entry 20, so the table given stays unchanged.
        if (option != nullptr && names_option(*option, name)) return option->kind == OPTION_KIND_SWITCH && option->on > 0;
    }
    return false;
}

int find_free_option_slot()
{
    for (int i = 0; i < kOptionCount; ++i) {
        if (!option_table[i].in_use()) return i;
    }
    return -1;
}

int add_option_entry()
{
    const int index = find_free_option_slot();
    if (index < 0) return -1;
    option_table[index] = option_staged;
    // Must follow the copy, which brings along whatever slot number the staged entry had.
    option_table[index].slot = index;
    option_table[index].terminate_texts();
    return index;
}

int remove_option_entry(const char* name)
{
    const int index = find_option(name);
    if (index < 0) return -1;
    option_table[index].slot = -1;
    // The last step copies entry 39 into 38, which leaves 39 as a duplicate until it is freed
    // below.
    for (int i = index; i + 1 < kOptionCount; ++i) option_table[i] = option_table[i + 1];
    option_table[kOptionCount - 1].slot = -1;
    return index;
}

void backup_options()
{
    for (int i = 0; i < kOptionCount; ++i) option_backup[i] = option_table[i];
}

void restore_options()
{
    // Before the first load (a fresh start of the program) the backup holds
    // no options but, at most, the entry 20 a lookup claims: nobody has
    // chosen any yet, and restoring it would leave the game without the
    // options its scenario brings.
    bool chosen = false;
    // Entry 20 alone does not count as a choice: a backup using only 20 restores nothing, one
    // using 3 and 20 is copied back whole.
    for (int i : option_backup.used_indices()) chosen = chosen || i != kOptionIndexAlternateDominantPowers;
    if (!chosen) return;
    for (int i = 0; i < kOptionCount; ++i) option_table[i] = option_backup[i];
}

// Each of these searches the table anew by text, so a name here must match the option's text
// exactly; a misspelt one would simply read as off.
bool is_integrated_email_on() { return is_option_on("Integrated Email"); }
bool is_integrated_compression_on() { return is_option_on("Integrated Compression"); }
bool is_fog_of_war_on() { return is_option_on("Fog Of War"); }
bool is_music_on() { return is_option_on("Music"); }
bool is_sound_effects_on() { return is_option_on("Sound Effects"); }
bool is_always_show_ranges_on() { return is_option_on("Always Show Ranges"); }
bool is_pbem_quick_combat_on() { return is_option_on("PBEM Quick Combat"); }
bool is_privateers_on() { return is_option_on("Privateers"); }
bool is_leader_casualties_on() { return is_option_on("Leader Casualties"); }
bool is_economic_manipulation_on() { return is_option_on("Economic Manipulation"); }
bool is_hotseat_passwords_on() { return is_option_on(kHotseatPasswordsOption); }
bool is_third_party_combat_on() { return is_option_on("Third Party Combat System"); }
bool is_political_shading_on() { return is_option_on("Political Shading"); }
bool is_guard_commitment_on() { return is_option_on("Guard Commitment"); }
bool is_show_possible_moves_on() { return is_option_on("Show Possible Moves"); }
bool is_option_change_allowed() { return is_option_on("Allow Option Changes During Game"); }
bool is_see_ai_moves_on() { return is_option_on("See AI Moves"); }
bool is_host_ga_allowed() { return is_option_on("Allow PBEM Host GA Functions"); }
bool is_winter_land_movement_on() { return is_option_on("Winter Land Movement"); }
// Asked without the group letter, so this query does not claim entry 20.
bool is_alternate_dominant_powers_on() { return is_option_on("Alternate Dominant Powers"); }
bool is_wqm_combat_on() { return true; }

bool host_admin_option_on()
{
    // The used test comes first so that a flag left behind in a free entry does not count.
    return option_table.used(kOptionIndexHostAdmin) && option_table[kOptionIndexHostAdmin].on == 1;
}

bool no_british_french_alliance_option_on()
{
    return option_table.used(kOptionIndexNoBritishFrenchAlliance) &&
           option_table[kOptionIndexNoBritishFrenchAlliance].on == 1;
}

}  // namespace ardensk
