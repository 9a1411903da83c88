/*
 * Decides whether a special unit may enter an area, and whether its first home province has an
 * area that would take it. The first special type that matches picks the rule, and the home search
 * asks the same check for each area of the province, so both answers agree.
 */
#include "rules/units/special_unit_areas.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

template <int N>
bool listed(const std::int32_t (&entries)[N], int value)
{
    // A negative value never counts as listed, even when an entry holds the same negative number.
    if (value < 0) return false;
    for (int e : entries)
        if (e == value) return true;
    return false;
}

// A home province of the unit, free of enemies: allowed; held: refused
// with `held_code`; not a home province: 1.
int home_province_rule(const COUNTER& u, int province, int held_code)
{
    if (!listed(u.home_provinces, province)) return 1;
    return find_province_area_with_enemy(u.nation, province) == -1 ? -1 : held_code;
}

}  // namespace

int check_special_unit_area(int unit, int area)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(area)) return 1;
    const AINFO& a = ainfo[area];
    // The area must both belong to the unit's nation and be controlled by it; either one alone is
    // refused.
    if (unit_has_special_type(unit, SPECIAL_INSURRECTION))
        return u->nation == a.nation && u->nation == a.controller ? -1 : kErrorSpecialUnitHomeHeld;
    // Passing 1 as the held code makes an enemy-held home and a foreign province give the same
    // plain refusal, whereas feudal units get 70 for a held home.
    if (unit_has_special_type(unit, SPECIAL_COSSACK)) return home_province_rule(*u, a.province, 1);
    if (unit_has_special_type(unit, SPECIAL_FREIKORPS)) {
        if (!listed(u->home_areas, area)) return 1;
        const bool hostile = hostile_in_box(u->nation, area, AREALOC_CITY_FIRST) != -1 ||
                             hostile_in_box(u->nation, area, AREALOC_CITY_OPPOSING) != -1;
        return hostile ? kErrorFreikorpsCityHostile : -1;
    }
    if (unit_has_special_type(unit, SPECIAL_FEUDAL))
        return home_province_rule(*u, a.province, kErrorSpecialUnitHomeHeld);
    return -1;
}

int special_unit_home_available(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return 0;
    const int province = u->home_provinces[0];
    // Without control of the province the answer is 0 before any area is scanned.
    if (!province_info.valid_index(province) || province_info[province].controller != u->nation) return 0;
    for (int area = 0; area < kAreaCount; ++area)
        if (ainfo[area].province == province && check_special_unit_area(unit, area) == -1) return 1;
    return 0;
}

}  // namespace ardensk
