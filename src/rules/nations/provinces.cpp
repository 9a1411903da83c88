/*
 * Answers who owns, controls and stands in provinces, and puts back control of a province or the
 * status of a capital's nation. Ownership and control are separate: an area's nation and a
 * province's owner say whose soil it is, a province's controller who holds it now. The unit
 * searches walk the used units in index order and return the first match, dropping units without a
 * valid map area before that area is looked up.
 */
#include "rules/nations/provinces.h"

#include <cstring>
#include <string>

#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

bool is_major(int nation)
{
    return nation_info.valid_index(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

// The nation itself or a nation it controls.
bool of_nation_or_controlled(int unit_nation, int nation)
{
    return unit_nation == nation || controlling_power(unit_nation) == nation;
}

// The used province an area lies in, or nullptr.
const PROVINCE* province_of_area(int area)
{
    // The area indexes the table unchecked, so callers must have passed the unit through placed()
    // first.
    return province_info.find(ainfo[area].province);
}

// An area on soil of the nation (or of a nation it controls) whose province
// the nation controls.
bool soil_held_by(int area, int nation)
{
    const PROVINCE* p = province_of_area(area);
    return p != nullptr && p->controller == nation && of_nation_or_controlled(ainfo[area].nation, nation);
}

bool placed(const COUNTER& u)
{
    return ainfo.valid_index(u.area);
}

template <std::size_t N>
std::string text_of(const char (&field)[N])
{
    // The array size bounds the length, so a name that fills its field without a terminating zero
    // is not read past its end.
    return std::string(field, strnlen(field, N));
}

// The headline is cut to the log's line length by add_headline.
void announce_return(const PROVINCE& p, const NATION& major)
{
    add_headline("Returning " + text_of(p.name) + " To " + text_of(major.name) + " Control!");
}

}  // namespace

void return_provinces_to_owners()
{
    for (int m = 0; m < kNationCount; ++m) {
        if (!is_major(m)) continue;
        NATION& major = nation_info[m];
        for (int p : province_info.used_indices()) {
            PROVINCE& province = province_info[p];
            // A major keeps what it controls; this also skips provinces the owner already holds,
            // as the owner is a major itself.
            if (province.owner != m || is_major(province.controller)) continue;
            announce_return(province, major);
            province.controller = province.owner;
            // Sharing the capital area marks this as the major's home province, so its return also
            // ends any fallen status.
            if (province.capital_area == major.capital_area) major.status = NATION_STATUS_NORMAL;
        }
    }
}

int sum_province_manpower(int nation, int only_with_capital)
{
    int sum = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation) continue;
        // Control of the province is not asked, only who holds its capital city. With owned
        // provinces of manpower 3 and 5 and the second one's city in other hands, the sum is 3
        // with the flag and 8 without.
        if (only_with_capital != 0) {
            const int capital = province.capital_area;
            if (!ainfo.valid_index(capital) || ainfo[capital].city_controller != nation) continue;
        }
        sum += province.manpower;
    }
    return sum;
}

int unit_in_own_province(int nation, int owner)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (!of_nation_or_controlled(u.nation, nation) || !placed(u)) continue;
        if (ainfo[u.area].nation != owner) continue;
        const PROVINCE* p = province_of_area(u.area);
        if (p == nullptr || p->controller != owner) continue;
        // Other kinds of unit on the same soil are passed over and the search goes on; the answer
        // is a unit index, not an area.
        if (unit_kind(i) == UNIT_KIND_CORPS) return i;
    }
    return -1;
}

int area_of_province_held(int nation, int other)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (!placed(u)) continue;
        // With -1 a unit of any other nation counts, even of a minor this nation controls, and in
        // any box. A named nation brings in its own, lent and controlled units, but not those in
        // the blockade box.
        if (other == -1) {
            if (u.nation == nation) continue;
        } else {
            if (u.nation != other && u.lender != other && controlling_power(u.nation) != other) continue;
            if (u.slot == AREALOC_BLOCKADE) continue;
        }
        if (soil_held_by(u.area, nation)) return u.area;
    }
    return -1;
}

int nation_owns_province(int nation)
{
    for (int p : province_info.used_indices()) {
        if (province_info[p].owner == nation) return nation;
    }
    return -1;
}

int unit_area_in_province(int nation, int province)
{
    if (!nation_info.valid_index(nation) || !province_info.valid_index(province)) return -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        // Any kind of unit will do here, whoever owns or controls the province.
        if (placed(u) && of_nation_or_controlled(u.nation, nation) && ainfo[u.area].province == province) return u.area;
    }
    return -1;
}

void reset_capital_status(int area)
{
    if (!ainfo.valid_index(area)) return;
    const int owner = ainfo[area].nation;
    if (!nation_info.valid_index(owner)) return;
    NATION& n = nation_info[owner];
    if (n.capital_area != area) return;
    // Only the two falling stages are undone; any other status stays as it is.
    if (n.status != NATION_STATUS_CAPITAL_FALLING_1 && n.status != NATION_STATUS_CAPITAL_FALLING_2) return;
    n.status = n.kind == NATION_KIND_MAJOR ? NATION_STATUS_NORMAL : NATION_STATUS_CREATED_KINGDOM;
}

int find_province(const char* name)
{
    if (name == nullptr) return -1;
    for (int p = 0; p < kProvinceCount; ++p) {
        const PROVINCE& province = province_info[p];
        // The match is exact, including case, and the lowest index wins among equal names.
        if (text_of(province.name) == name) return p;
    }
    return -1;
}

}  // namespace ardensk
