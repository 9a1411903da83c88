/*
 * Looks options up in the option table by their text and reduces the matching entry to one number.
 * The named queries all run through is_option_on, get_option_value and find_option, so an entry of
 * a pair kind yields -1 and counts as off. host_admin_option_on alone skips the text and reads a
 * fixed index.
 */
#include "dialogs/option_queries.h"

#include <cstring>

#include "model/store/store.h"

namespace ardensk {

namespace {

bool names_option(const OPTION& option, const char* name)
{
    const char* text = option.text;
    // The length is bounded by the field because a text that fills all of it has no terminating
    // zero.
    const std::size_t text_length = strnlen(text, sizeof option.text);
    const char* dot = static_cast<const char*>(std::memchr(text, '.', text_length));
    const std::size_t key_length = dot != nullptr ? static_cast<std::size_t>(dot - text) : text_length;
    const std::size_t name_length = std::strlen(name);
    if (name_length == text_length && std::memcmp(text, name, text_length) == 0) return true;
    if (name_length == key_length && std::memcmp(text, name, key_length) == 0) return true;
    // With "GMusic.hint" key_length is 6, so "Music" (5 characters) is compared from the second
    // character on. The test for above 0 keeps the unsigned key_length - 1 from wrapping on an
    // empty key.
    return key_length > 0 && name_length == key_length - 1 && std::memcmp(text + 1, name, name_length) == 0;
}

}  // namespace

int find_option(const char* name)
{
    if (name == nullptr) return -1;
    for (int i : option_table.used_indices()) {
        if (names_option(option_table[i], name)) return i;
    }
    return -1;
}

int get_option_value(const char* name)
{
    const OPTION* option = option_table.find(find_option(name));
    if (option == nullptr) return -1;
    if (option->kind == OPTION_KIND_SWITCH) return option->on;
    if (option->kind == OPTION_KIND_NUMBER) return option->value;
    return -1;
}

bool is_option_on(const char* name)
{
    return get_option_value(name) > 0;
}

bool is_political_shading_on() { return is_option_on("Political Shading"); }
bool is_music_on() { return is_option_on("Music"); }
bool is_integrated_compression_on() { return is_option_on("Integrated Compression"); }
bool is_host_ga_allowed() { return is_option_on("Allow PBEM Host GA Functions"); }
bool is_hotseat_passwords_on() { return is_option_on("PBEM-HotSeat Passwords"); }

bool host_admin_option_on()
{
    return option_table.used(kOptionIndexHostAdmin) && option_table[kOptionIndexHostAdmin].on == 1;
}

}  // namespace ardensk
