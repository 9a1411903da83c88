#include "model/units/unit_names.h"

#include <cstdio>
#include <cstring>

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

constexpr int kDisplayNameSize = 255;
char display_name[kDisplayNameSize];

// The counter name without the nation's letters and the blank after them.
const char* short_counter_name(const COUNTER& u)
{
    return std::strlen(u.name) >= 3 ? u.name + 3 : "";
}

bool is_irregular(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS) ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA);
}

// True when the text ends with the word (after a blank, or as the whole text).
bool ends_with_word(const char* text, const char* word)
{
    const std::size_t n = std::strlen(text);
    const std::size_t w = std::strlen(word);
    if (n < w || std::strcmp(text + n - w, word) != 0) return false;
    return n == w || text[n - w - 1] == ' ';
}

// The short name with the kind's word after it. New fleets and depots are
// named with their word already ("Fr I Hvy Flt", "Fr ID Depot"); it is not
// written twice.
void name_with_kind_word(const char* rest, const char* word)
{
    if (ends_with_word(rest, word)) std::snprintf(display_name, sizeof display_name, "%s", rest);
    else std::snprintf(display_name, sizeof display_name, "%s %s", rest, word);
}

}  // namespace

const char* get_unit_display_name(int unit)
{
    display_name[0] = '\0';
    if (!unit_info.used(unit)) return display_name;
    const COUNTER& u = unit_info[unit];
    const char* rest = short_counter_name(u);
    switch (unit_kind(unit)) {
    case UNIT_KIND_DEPOT: name_with_kind_word(rest, "Depot"); break;
    case UNIT_KIND_LEADER: std::snprintf(display_name, sizeof display_name, "%s", rest); break;
    case UNIT_KIND_CORPS:
        if (is_irregular(unit)) std::snprintf(display_name, sizeof display_name, "%s", rest);
        else name_with_kind_word(rest, "Corps");
        break;
    case UNIT_KIND_GARRISON:
        std::snprintf(display_name, sizeof display_name, "%s (%s)", u.name, nation_name_of(u.nation));
        break;
    case UNIT_KIND_FLEET: name_with_kind_word(rest, "Flt"); break;
    default: break;
    }
    if (u.lender != -1) {
        const std::size_t used = std::strlen(display_name);
        std::snprintf(display_name + used, sizeof display_name - used, " (%s CTRL)", nation_name_of(u.nation));
    }
    return display_name;
}

int find_unit_by_name(int nation, const char* text)
{
    if (text == nullptr) return -1;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (nation != -1 && u.nation != nation && controlling_power(u.nation) != nation) continue;
        if (std::strcmp(u.name, text) == 0 || std::strcmp(get_unit_display_name(unit), text) == 0) return unit;
    }
    return -1;
}

}  // namespace ardensk
