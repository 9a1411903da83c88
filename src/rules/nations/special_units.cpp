#include "rules/nations/special_units.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"
#include "rules/nations/rules_library.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

constexpr int kFirstInsurrectionSlot = 33;
constexpr int kInsurrectionSlots = 3;

}  // namespace

int find_insurrection_area(int nation, int area)
{
    if (!nation_info.valid_index(nation)) return -1;
    const NATION& n = nation_info[nation];
    for (int i = 0; i < kInsurrectionSlots; ++i)
        if (n.insurrection_areas[i] == area && area != -1) return kFirstInsurrectionSlot + i;
    return -1;
}

int count_insurrection_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int count = 0;
    for (int area : nation_info[nation].insurrection_areas)
        if (area >= 0) ++count;
    return count;
}

int clear_insurrection_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return nation;
    NATION& n = nation_info[nation];
    for (int i = 0; i < kInsurrectionSlots; ++i) {
        n.insurrection_areas[i] = -1;
        n.insurrection_extra[i] = -1;
    }
    return nation;
}

void return_off_map_units(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.nation != nation || u.area != LOCATION_FORCE_POOL || !unit_has_special_type(unit, SPECIAL_INSURRECTION))
            continue;
        if (u.factors[FACTOR_INFANTRY][COUNTER::factor_current] <= 0 &&
            u.factors[FACTOR_MILITIA][COUNTER::factor_current] <= 0)
            continue;
        u.area = LOCATION_UNPLACED;
        mark_unit_changed(unit);
    }
    clear_insurrection_areas(nation);
    mark_nation_changed(nation);
}

int guerrilla_target_enemy(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int partner = -1;
    int code = 0;
    (void)political_status(nation, partner, code);
    const int conqueror = code == RELATION_CONQUERED ? partner : -1;
    for (int i = 0; i < kNationCount; ++i) {
        if (!at_war(nation, i) && !(conqueror >= 0 && at_war(conqueror, i))) continue;
        if (enemy_corps_in_territory(nation, i) != -1) return i;
    }
    return -1;
}

int cossack_levy_available(int nation)
{
    if (nation_kind_of(nation) != NATION_KIND_MAJOR || nation_special_rule(nation, 3) == 0) return 0;
    bool listed[kProvinceCount] = {};
    int on_map = 0;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (unit.nation != nation || !unit_has_special_type(u, SPECIAL_COSSACK)) continue;
        for (int p : unit.home_provinces)
            if (p >= 0 && p < kProvinceCount) listed[p] = true;
        if (ainfo.valid_index(unit.area)) ++on_map;
    }
    int controlled = 0;
    for (int p = 0; p < kProvinceCount; ++p)
        if (listed[p] && province_info.used(p) && province_info[p].controller == nation) ++controlled;
    if (guerrilla_target_enemy(nation) >= 0) controlled *= 2;
    return controlled - on_map;
}

// Least form: no special unit is released yet.
int release_special_units(int) { return 0; }

}  // namespace ardensk
