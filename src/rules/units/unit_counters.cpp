#include "rules/units/unit_counters.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/queries/rules_library.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/util/file_utils.h"
#include "model/util/number_text.h"
#include "platform/paths.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_resets.h"

namespace ardensk {

namespace {

constexpr const char* kCounterPictureFolder = "Graphics\\counters";

// The first `count` letters of the nation's name (fewer when it is shorter).
std::string name_letters(int nation, std::size_t count)
{
    const NATION& n = nation_info[nation];
    return std::string(n.name, strnlen(n.name, count < sizeof n.name ? count : sizeof n.name));
}

// A new leader gets its own copy of the nation's generic leader picture. The
// names come from the nation's name, so both go through the sanitiser; a
// refused name or a failed copy leaves the leader without a picture of its
// own, which the game allows.
void copy_leader_picture(int nation, int unit)
{
    const std::string letters = name_letters(nation, 3);
    const fs::path folder = resolve_game_path(kCounterPictureFolder);
    const auto generic = path_in_folder(folder, letters + "ldrpic_gen.bmp");
    const auto own = path_in_folder(folder, letters + "ldrpic" + std::to_string(unit) + ".bmp");
    if (!generic || !own) return;
    (void)copy_file(generic->string().c_str(), own->string().c_str());
}

void write_counter_name(COUNTER& u, int nation, int class_kind, int factor_type, int ordinal)
{
    const std::string initials = name_letters(nation, 2);
    const char* numeral = roman_numeral(ordinal);
    // Fleets of nations other than the majors carry the nation's name.
    std::string fleet_nation;
    if (nation_info[nation].kind != NATION_KIND_MAJOR) fleet_nation = " " + name_letters(nation, sizeof(NATION::name));

    char name[sizeof u.name];
    if (class_kind == UNIT_KIND_LEADER) {
        std::snprintf(name, sizeof name, "%s General %s", initials.c_str(), numeral);
    } else if (class_kind == UNIT_KIND_DEPOT) {
        std::snprintf(name, sizeof name, "%s %sD Depot", initials.c_str(), numeral);
    } else {
        switch (factor_type) {
        case FACTOR_INFANTRY:
            std::snprintf(name, sizeof name, "%s %s Inf", initials.c_str(), numeral);
            break;
        case FACTOR_CAVALRY:
            std::snprintf(name, sizeof name, "%s %s Cav", initials.c_str(), numeral);
            break;
        case FACTOR_GUARD:
            std::snprintf(name, sizeof name, "%s %s Gds", initials.c_str(), numeral);
            break;
        case FACTOR_HEAVY_SHIPS:
            std::snprintf(name, sizeof name, "%s %s%s Hvy Flt", initials.c_str(), numeral, fleet_nation.c_str());
            break;
        case FACTOR_LIGHT_SHIPS:
            std::snprintf(name, sizeof name, "%s %s%s Lt Flt", initials.c_str(), numeral, fleet_nation.c_str());
            break;
        case FACTOR_TRANSPORTS:
            std::snprintf(name, sizeof name, "%s %s%s Trn Flt", initials.c_str(), numeral, fleet_nation.c_str());
            break;
        default:
            name[0] = '\0';
            break;
        }
    }
    set_text(u.name, name);
}

// The maxima, movement, ratings and flags a new counter takes from its
// class. Ship maxima are left at 0: the unit editor sets them.
void copy_class_values(COUNTER& u, int class_index)
{
    const UNIT_CLASS& c = unit_classes[class_index];
    u.class_index = static_cast<std::int8_t>(class_index);
    for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t) u.factors[t][COUNTER::factor_maximum] = c.max_factors[t];
    u.movement = c.movement;
    u.strategic_rating = c.strategic_rating;
    u.tactical_rating = c.tactical_rating;
    u.naval_flag = c.naval_flag;
    u.land_flag = c.land_flag;
}

bool is_unnamed(const COUNTER& u)
{
    return u.name[0] == '\0';
}

}  // namespace

void init_unit_record(int unit)
{
    if (unit_info.valid_index(unit)) unit_info[unit].clear();
}

int find_free_unit_slot()
{
    for (int i = 0; i < kUnitCount; ++i) {
        if (unit_info[i].id == -1) return i;
    }
    return -1;
}

int next_unit_ordinal(int nation, int class_kind, int factor_type)
{
    const bool by_maximum = factor_type == FACTOR_GUARD || factor_type == FACTOR_INFANTRY ||
                            factor_type == FACTOR_CAVALRY || factor_type == FACTOR_HEAVY_SHIPS ||
                            factor_type == FACTOR_LIGHT_SHIPS;
    if (class_kind != UNIT_KIND_DEPOT && !by_maximum) return 1;
    int count = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation) continue;
        if (class_kind == UNIT_KIND_DEPOT) count += unit_kind(i) == UNIT_KIND_DEPOT ? 1 : 0;
        else count += u.factors[factor_type][COUNTER::factor_maximum] != 0 ? 1 : 0;
    }
    return 1 + count;
}

int new_unit_counter(int nation, int class_kind, int factor_type)
{
    const int unit = find_free_unit_slot();
    if (unit < 0) return -1;
    // With no class to copy from there is no counter to make (the editor's
    // transport-fleet command finds none when no class holds transports alone).
    const int class_index = find_unit_class(nation, class_kind, factor_type);
    if (!class_fits_counter(class_index)) return -1;

    init_unit_record(unit);
    COUNTER& u = unit_info[unit];
    u.id = unit;
    write_counter_name(u, nation, class_kind, factor_type, next_unit_ordinal(nation, class_kind, factor_type));
    if (class_kind == UNIT_KIND_LEADER) copy_leader_picture(nation, unit);
    copy_class_values(u, class_index);
    u.nation = static_cast<std::int8_t>(nation);
    u.area = LOCATION_UNPLACED;
    u.slot = -1;
    return unit;
}

int create_garrison(int class_index, int nation, int area, int max_infantry, int max_militia)
{
    if (!ainfo.used(area) || !nation_info.valid_index(nation) || !class_fits_counter(class_index))
        return kGarrisonRefused;
    if (std::strcmp(ainfo[area].city_name, "None") == 0) return kGarrisonRefused;
    const int unit = find_free_unit_slot();
    if (unit < 0) return kGarrisonNoFreeSlot;
    mark_unit_changed(unit);
    // A blank record first, so that nothing of the slot's previous occupant
    // (special code, homes, factors, orders) passes to the garrison.
    init_unit_record(unit);
    reset_unit_links(unit);

    COUNTER& u = unit_info[unit];
    set_text(u.name, ainfo[area].city_name);
    u.id = unit;
    u.class_index = static_cast<std::int8_t>(class_index);
    u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = static_cast<std::int8_t>(max_infantry);
    const bool no_militia = nation_special_rule(nation, SPECIAL_RULE_NO_GARRISON_MILITIA) != 0;
    u.factors[FACTOR_MILITIA][COUNTER::factor_maximum] = static_cast<std::int8_t>(no_militia ? 0 : max_militia);
    u.nation = static_cast<std::int8_t>(nation);
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    u.supply_state = 0;
    u.standing_orders = 8;
    u.lender = -1;

    if (add_to_area(unit, area, AREALOC_CITY_FIRST) != kPlacementDone) {
        std::memset(static_cast<void*>(&u), 0, sizeof u);
        u.id = -1;
        return kGarrisonRefused;
    }
    if (u.slot != AREALOC_CITY_FIRST) (void)move_unit(unit, area, AREALOC_CITY_FIRST);
    return unit;
}

void delete_unit_counter(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    if (ainfo.valid_index(u.area)) (void)remove_from_area(u.area, u.slot, unit);
    if (unit_kind(unit) == UNIT_KIND_GARRISON) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", unit);
        set_text(u.name, number);
    }
    reset_unit_links(unit);
    u.id = -1;
}

void free_trailing_unit_slots()
{
    // Only slots that hold no unit: a gap left in the middle by the editor
    // must not cost the named units after it.
    for (int i = 0; i < kUnitCount; ++i) {
        COUNTER& u = unit_info[i];
        if (u.id != -1 && !is_unnamed(u)) continue;
        delete_unit_counter(i);
        set_text(u.name, "");
    }
}

}  // namespace ardensk
