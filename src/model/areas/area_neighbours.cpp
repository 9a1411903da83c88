/*
 * Answers questions about an area's surroundings by walking its neighbour list with
 * `first_neighbour`, whose visitor returns true to stop. `first_shared_sea` builds on that walk to
 * find seas bordering two areas, and the guard-sea search nests the two. Other functions scan the
 * area, nation, province or unit tables directly. Failure values differ between functions (0, -1,
 * -2 or an empty text), so each result has to be tested against its own convention. Only
 * `mark_contested_areas` changes area records; the rest of the code here just reads them.
 */
#include "model/areas/area_neighbours.h"

#include <cstring>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/reach_table.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace area_scan;

namespace {

// Bounds the random search, which would otherwise not end for a province without a suitable area.
constexpr int kRandomAreaDraws = 10000;
// Indexed by the TERRAIN value, so the order must follow that enumeration.
constexpr const char* kTerrainNames[] = {"Clear", "Mountains", "Marsh", "Desert", "Forest"};

/// Calls visit(neighbour) for every listed neighbour of the area in list
/// order; stops when visit returns true, and returns that neighbour (-1).
template <typename Visit>
int first_neighbour(int area, Visit visit)
{
    if (!ainfo.valid_index(area)) return -1;
    for (int next : ainfo[area].neighbours)
        if (ainfo.valid_index(next) && visit(next)) return next;
    return -1;
}

bool is_sea(int area) { return ainfo[area].is_sea != 0; }

bool winter_now() { return is_winter_month(game_state.month); }

// The sea areas, other than the two, that border both.
template <typename Visit>
int first_shared_sea(int area1, int area2, Visit visit)
{
    // Candidates come from the list of `area1` alone; the link to `area2` is checked through
    // `border_type`. The visitor runs last and so sees shared seas only.
    return first_neighbour(area1, [&](int sea) {
        return sea != area2 && is_sea(sea) && border_type(area2, sea) != BORDER_NONE && visit(sea);
    });
}

bool area_of(int nation, int area)
{
    // Reads the record without a range check, so the caller must have validated the area first.
    const int owner = ainfo[area].nation;
    return nation_info.valid_index(nation) && (owner == nation || controlling_power(owner) == nation);
}

}  // namespace

int find_area_over_setup_limit(int nation)
{
    for (int area : ainfo.used_indices()) {
        const int limit = ainfo[area].setup_limit;
        // A nation exactly at the limit passes: with limit 10, 10 factors are accepted and 11
        // report the area. A limit of 0 means none is set.
        if (limit > 0 && limit < sum_nation_factors_in_area(nation, area, 0)) return area;
    }
    return -1;
}

int marked_area_border_type(int area)
{
    for (int i = 0; i < kAreaCount; ++i) {
        if (reach_table[i] == -1) continue;
        const int type = border_type(area, i);
        if (type != BORDER_NONE) return type;
    }
    return -1;
}

int area_if_friendly_city(int nation, int area)
{
    if (!ainfo.valid_index(area) || ainfo[area].city_size <= 0) return -1;
    const int holder = ainfo[area].controller;
    const int held = relation_of(nation, holder);
    // The index check keeps a nation number outside the table from matching a controller field
    // that holds the same number.
    const bool friendly = (nation_info.valid_index(nation) && holder == nation) || held == RELATION_FREE_STATE ||
                          held == RELATION_DEPENDANT || held == RELATION_CONQUERED;
    return friendly ? area : -1;
}

int winter_sea_neighbour(int area)
{
    int last = -1;
    // 0 means no verdict yet; -1 or -2 ends the walk and overrides any sea already kept in `last`.
    // In winter, a zone 1 sea followed by a zone 2 sea gives -1, not the first sea.
    int result = 0;
    first_neighbour(area, [&](int next) {
        if (!is_sea(next)) return false;
        if (ainfo[next].weather_zone != WEATHER_ZONE_1) result = -1;
        else if (!winter_now()) result = -2;
        else last = next;
        return result != 0;
    });
    if (result != 0) return result;
    return last;
}

int find_neighbour_of_kind(int area, int is_sea_wanted)
{
    return first_neighbour(area, [is_sea_wanted](int next) {
        if (ainfo[next].is_sea != is_sea_wanted) return false;
        return !(is_sea_wanted != 0 && winter_now() && ainfo[next].weather_zone == WEATHER_ZONE_1);
    });
}

int area_has_sea_neighbour(int area)
{
    return first_neighbour(area, [](int next) { return is_sea(next); }) >= 0 ? 1 : 0;
}

int area_all_borders_special(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    // Searches for a counterexample, so a valid area without neighbours yields 1.
    const int plain = first_neighbour(area, [area](int next) {
        const int type = border_type(area, next);
        return type != BORDER_STRAIT && type != BORDER_COASTAL && type != BORDER_NONE;
    });
    return plain >= 0 ? -1 : 1;
}

int no_enemy_in_shared_sea(int area1, int area2, int nation)
{
    // The sense is inverted: finding an enemy gives -1, finding none gives 1.
    return first_shared_sea(area1, area2, [nation](int sea) { return area_has_enemy_of(nation, sea) != 0; }) >= 0
               ? -1
               : 1;
}

int find_guard_sea_area(int nation, int area)
{
    if (!ainfo.valid_index(area) || !area_of(nation, area)) return -1;
    int guard = -1;
    first_neighbour(area, [&](int next) {
        if (border_type(area, next) != BORDER_STRAIT || !at_war(nation, ainfo[next].nation)) return false;
        // `guard` keeps the sea, while the outer walk would return the neighbour across the
        // strait. If this strait has no guarded sea, the walk goes on to the next neighbour.
        guard = first_shared_sea(area, next, [nation](int sea) { return nation_has_fleet_in_area(nation, sea) == 1; });
        return guard >= 0;
    });
    return guard;
}

// Returns 1 or -1, both true as a condition, so callers must compare with 1 as
// `find_guard_sea_area` does.
int nation_has_fleet_in_area(int nation, int area)
{
    return first_unit_in(area, [nation](int unit, const COUNTER& u) {
               return unit_is_kind(unit, UNIT_KIND_FLEET) && belongs_to(u, nation);
           }) >= 0
               ? 1
               : -1;
}

int is_capital_area(int area)
{
    if (!ainfo.valid_index(area)) return 0;
    for (int n : nation_info.used_indices())
        if (nation_info[n].capital_area == area) return 1;
    return 0;
}

int random_area_in_province(int nation, int province, int avoid_enemy)
{
    for (int draw = 0; draw < kRandomAreaDraws; ++draw) {
        // Draws from the whole area table and rejects misses, so -1 can also mean that a suitable
        // area was never drawn.
        const int area = random(kAreaCount);
        if (!ainfo.used(area) || ainfo[area].province != province) continue;
        if (avoid_enemy == 0 || count_enemy_corps_in_area(nation, area) < 1) return area;
    }
    return -1;
}

int find_province_by_name(const char* text)
{
    if (text == nullptr) return -1;
    for (int p = 0; p < kProvinceCount; ++p)
        if (std::strcmp(province_info[p].name, text) == 0) return p;
    return -1;
}

const char* terrain_name(int area)
{
    if (!ainfo.valid_index(area)) return "";
    const int terrain = ainfo[area].terrain;
    // The range test guards the array index as well as the meaning of the value.
    return terrain >= TERRAIN_CLEAR && terrain <= TERRAIN_FOREST ? kTerrainNames[terrain] : "";
}

void mark_contested_areas(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // Off-map places are negative area codes, so this test drops them together with area 0.
        if (!unit_is_kind(unit, UNIT_KIND_CORPS) || u.area <= 0 || !ainfo.valid_index(u.area)) continue;
        // A creatable nation's corps also counts when it is lent by this nation or by one it
        // controls, even if `belongs_to` does not accept it.
        const bool creatable_of_nation = nation_kind_of(u.nation) == NATION_KIND_CREATABLE && lent(u) &&
                                         (u.lender == nation || controlling_power(u.lender) == nation);
        if (!belongs_to(u, nation) && !creatable_of_nation) continue;
        // The box test is made for the given nation, but the corps count is made for the corps'
        // own nation, which may be a controlled or creatable one.
        if (enemy_faces_box(nation, u.area, u.slot, 0) != 0 || count_enemy_corps_in_area(u.nation, u.area) > 0) {
            // The flag is only ever set here; areas that are no longer contested keep theirs.
            ainfo[u.area].battle_pending = 1;
            mark_area_changed(u.area);
        }
    }
}

}  // namespace ardensk
