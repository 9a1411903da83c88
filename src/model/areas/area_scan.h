// The shared vocabulary of the area queries: visiting the units that stand
// in an area, in unit order, and the terms the rules judge them by.
#pragma once

#include "model/areas/area_boxes.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk::area_scan {

/// Calls visit(unit, record) for every used unit whose COUNTER.area is the
/// area, in unit order; nothing for a number outside the map. The units are
/// taken from the area's box lists (units_listed_in_area), and a unit that
/// an earlier visit moved away is passed over.
template <typename Visit>
void each_unit_in(int area, Visit visit)
{
    int units[kAreaListedUnitsMax];
    const int n = units_listed_in_area(area, units);
    for (int i = 0; i < n; ++i) {
        const COUNTER& u = unit_info[units[i]];
        if (u.area == area) visit(units[i], u);
    }
}

/// The first unit of the area for which found(unit, record) holds; -1.
template <typename Found>
int first_unit_in(int area, Found found)
{
    int first = -1;
    each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (first < 0 && found(unit, u)) first = unit;
    });
    return first;
}

/// The number of units of the area for which counts(unit, record) holds.
template <typename Counts>
int count_units_in(int area, Counts counts)
{
    int n = 0;
    each_unit_in(area, [&](int unit, const COUNTER& u) { n += counts(unit, u) ? 1 : 0; });
    return n;
}

inline bool is_special(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) || unit_has_special_type(unit, SPECIAL_FREIKORPS) ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA);
}

inline bool lent(const COUNTER& u) { return u.lender != -1; }

/// The unit is the nation's or of a nation it controls.
inline bool belongs_to(const COUNTER& u, int nation)
{
    return nation_info.valid_index(nation) && (u.nation == nation || controlling_power(u.nation) == nation);
}

/// The nation itself when a major, else its controlling power.
inline int major_of(int nation) { return is_major_power(nation) ? nation : controlling_power(nation); }

/// At war either way between n and x, or between n and x's controller.
inline bool broad_war(int n, int x) { return at_war_either_way(n, x) || at_war_either_way(n, controlling_power(x)); }

inline int current_factor(const COUNTER& u, int type) { return u.factors[type][COUNTER::factor_current]; }
inline int maximum_factor(const COUNTER& u, int type) { return u.factors[type][COUNTER::factor_maximum]; }

/// The current guard, infantry, militia, cavalry and artillery factors.
inline int land_factors(const COUNTER& u)
{
    int sum = 0;
    for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t) sum += current_factor(u, t);
    return sum;
}

/// Heavy ships count twice, light ships once.
inline int ship_strength(const COUNTER& u)
{
    return 2 * current_factor(u, FACTOR_HEAVY_SHIPS) + current_factor(u, FACTOR_LIGHT_SHIPS);
}

inline bool in_field_box(const COUNTER& u) { return u.slot == AREALOC_FIELD_FIRST || u.slot == AREALOC_FIELD_OPPOSING; }
inline bool in_city_box(const COUNTER& u) { return u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING; }

inline bool is_winter_month(int month) { return month == 11 || month == 0 || month == 1; }

}  // namespace ardensk::area_scan
