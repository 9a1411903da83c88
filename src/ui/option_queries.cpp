/*
 * Looks up options by name in the option table and reduces them to a number or a yes or no.
 * get_option_value walks the used entries and names_option compares each text; the named questions
 * go through option_on. The host administration option is instead read from a fixed slot.
 */
#include "ui/option_queries.h"

#include <cstring>

#include "model/store/store.h"

namespace ardensk {

namespace {

// True when the option text (after its group letter) holds exactly `name`,
// ended by the text's end or the '.' before a hint.
bool names_option(const OPTION& option, const char* name)
{
    const std::size_t length = std::strlen(name);
    const char* text = option.text + 1;
    // An empty text has no name after a group letter, and the length test keeps text[length]
    // inside the field.
    if (option.text[0] == '\0' || length + 1 >= sizeof option.text) return false;
    if (std::strncmp(text, name, length) != 0) return false;
    // This rejects longer names that merely begin alike: "Music" matches "Music" and "Music.Hint"
    // but not "Music Volume".
    return text[length] == '\0' || text[length] == '.';
}

// A missing option yields -1 and so counts as off.
bool option_on(const char* name) { return get_option_value(name) > 0; }

}  // namespace

int get_option_value(const char* name)
{
    for (int i : option_table.used_indices()) {
        const OPTION& option = option_table[i];
        if (!names_option(option, name)) continue;
        return option.kind == OPTION_KIND_NUMBER ? static_cast<int>(option.value) : static_cast<int>(option.on);
    }
    return -1;
}

bool is_political_shading_on() { return option_on("Political Shading"); }
bool is_music_on() { return option_on("Music"); }
bool is_integrated_compression_on() { return option_on("Integrated Compression"); }
bool is_host_ga_allowed() { return option_on("Allow PBEM Host GA Functions"); }

bool host_admin_option_on()
{
    return option_table.used(kOptionIndexHostAdmin) && option_table[kOptionIndexHostAdmin].on == 1;
}

}  // namespace ardensk
