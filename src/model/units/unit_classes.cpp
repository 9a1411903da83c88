/*
 * Tells what a unit is by way of its class, picks the class for a new counter and reads the
 * special-type codes. A unit holds only a class index, so its kind takes a checked step from the
 * unit to the class. The class searches return the first used class that fits, so the order of the
 * class table decides between several candidates.
 */
#include "model/units/unit_classes.h"

#include <limits>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

int nation_kind(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].kind : -1;
}

bool is_minor_or_creatable(int nation)
{
    const int kind = nation_kind(nation);
    return kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE;
}

// Minor countries have no classes of their own: they all use those of the
// first minor (in class order) that has any.
int class_owner_for(int nation)
{
    // A nation of any other kind, a creatable state included, uses only the classes stored under
    // its own number.
    if (nation_kind(nation) != NATION_KIND_MINOR) return nation;
    for (int c : unit_classes.used_indices()) {
        const int owner = unit_classes[c].nation;
        if (nation_kind(owner) == NATION_KIND_MINOR) return owner;
    }
    return -1;
}

// Tests a class by its maxima, so that each class fits at most one land type. With guard 2 and
// infantry 10 it fits guard but not infantry; with infantry 10, cavalry 3 and no guard it fits
// infantry but not cavalry. A ship type needs the other two ship maxima to be 0, so a mixed fleet
// class fits none of them.
bool maxima_fit_factor_type(const UNIT_CLASS& c, int factor_type)
{
    const auto max = [&c](int t) { return static_cast<int>(c.max_factors[t]); };
    switch (factor_type) {
    case FACTOR_GUARD:
        return max(FACTOR_GUARD) > 0;
    case FACTOR_INFANTRY:
        return max(FACTOR_GUARD) == 0 && max(FACTOR_INFANTRY) > 0;
    case FACTOR_CAVALRY:
        return max(FACTOR_CAVALRY) > 0 && max(FACTOR_GUARD) == 0 && max(FACTOR_INFANTRY) == 0 &&
               max(FACTOR_ARTILLERY) == 0;
    case FACTOR_HEAVY_SHIPS:
        return max(FACTOR_HEAVY_SHIPS) > 0 && max(FACTOR_LIGHT_SHIPS) == 0 && max(FACTOR_TRANSPORTS) == 0;
    case FACTOR_LIGHT_SHIPS:
        return max(FACTOR_LIGHT_SHIPS) > 0 && max(FACTOR_HEAVY_SHIPS) == 0 && max(FACTOR_TRANSPORTS) == 0;
    case FACTOR_TRANSPORTS:
        return max(FACTOR_TRANSPORTS) > 0 && max(FACTOR_HEAVY_SHIPS) == 0 && max(FACTOR_LIGHT_SHIPS) == 0;
    default:
        return false;
    }
}

}  // namespace

int unit_kind(int unit)
{
    // Only the range is checked here, not whether the slot is in use; callers that may hold a free
    // slot need unit_is_kind, which tests that first.
    if (!unit_info.valid_index(unit)) return -1;
    const int class_index = unit_info[unit].class_index;
    if (!unit_classes.valid_index(class_index)) return -1;
    return unit_classes[class_index].kind;
}

bool unit_is_kind(int unit, int kind)
{
    return unit_info.used(unit) && unit_kind(unit) == kind;
}

int find_unit_class(int nation, int class_kind, int factor_type)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int owner = class_owner_for(nation);
    if (owner < 0) return -1;
    // Leaders and depots are found by their kind; a depot found by the
    // cavalry test would be made from a cavalry corps class and be a corps.
    const bool by_kind = class_kind == UNIT_KIND_LEADER || class_kind == UNIT_KIND_DEPOT;
    for (int c : unit_classes.used_indices()) {
        const UNIT_CLASS& cls = unit_classes[c];
        if (cls.nation != owner) continue;
        if (by_kind ? cls.kind == class_kind : maxima_fit_factor_type(cls, factor_type)) return c;
    }
    return -1;
}

int find_garrison_class(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const bool major = nation_kind(nation) == NATION_KIND_MAJOR;
    for (int c : unit_classes.used_indices()) {
        const UNIT_CLASS& cls = unit_classes[c];
        if (cls.kind != UNIT_KIND_GARRISON) continue;
        // A nation that is not major takes the first garrison class of any minor or creatable
        // nation, even if a later one is stored under its own number.
        if (major ? cls.nation == nation : is_minor_or_creatable(cls.nation)) return c;
    }
    return -1;
}

bool class_fits_counter(int class_index)
{
    // The limit is that of a signed byte: index 127 fits, and 128 is refused even when the table
    // has such a class.
    return class_index >= 0 && class_index <= std::numeric_limits<std::int8_t>::max() &&
           unit_classes.valid_index(class_index);
}

int unit_has_special_type(int unit, int special_type)
{
    if (!unit_info.used(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    if (u.type_code[0] == '0' || u.type_code[0] == '\0') return 0;
    if (special_type >= SPECIAL_COSSACK && special_type <= SPECIAL_NO_FACTOR_TRANSFER)
        return u.type_code[1] == '0' + special_type ? 1 : 0;
    if (special_type == SPECIAL_GLORY_LEADER) return u.type_code[2] == '7' ? 1 : 0;
    if (special_type == SPECIAL_CAVALRY_LEADER) return u.type_code[4] == '1' ? 1 : 0;
    return 0;
}

}  // namespace ardensk
