/*
 * Works out whether a unit can forage and what its die roll must beat. A forage value is taken
 * from the unit's area, its path or the besieged city, then weighed against five modifiers.
 * get_forage_numbers drives the rest: it asks get_best_forage_value first, leaves early with a
 * negative code, and fills the caller's modifiers only after that. The map and unit tables are
 * read and never written here.
 */
#include "rules/supply/forage_numbers.h"

#include <algorithm>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/queries/calendar.h"
#include "model/units/unit_queries.h"
#include "rules/supply/supply_terms.h"

namespace ardensk {

using namespace supply_terms;

namespace {

constexpr int kPathEntries = 36;
constexpr int kAutomaticMargin = 6;

const COUNTER* placed_unit(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    return u != nullptr && placed(*u) ? u : nullptr;
}

// Entry 0 of the path is not looked at. Unused areas and values of 0 or less are skipped, so path
// values 5, 0, 3 give 3, and a path without a positive value gives -1.
int lowest_path_value(const COUNTER& u)
{
    int best = -1;
    for (int i = 1; i < kPathEntries; ++i) {
        const int area = u.move_path[i];
        if (!ainfo.used(area)) continue;
        const int value = ainfo[area].forage;
        if (value > 0 && (best == -1 || value < best)) best = value;
    }
    return best;
}

bool in_besieged_city(const COUNTER& u) { return area_scan::in_city_box(u) && ainfo[u.area].siege != 0; }

bool settled(int state) { return state == 2 || state == 4; }

}  // namespace

int get_best_forage_value(int unit)
{
    const COUNTER* found = placed_unit(unit);
    if (found == nullptr) return -1;
    const COUNTER& u = *found;
    const int b = lowest_path_value(u);
    const int own = ainfo[u.area].forage;
    // The siege case comes before the movement test, so a besieger's path counts together with its
    // own area. Besieged units use the city's size instead: size 4 gives 3 under a computer-played
    // besieger.
    if (in_besieged_city(u)) {
        const int besieger = city_besieger(u.area);
        if (controlled_by(u.nation, besieger)) return b == -1 ? own : std::min(b, own);
        return ainfo[u.area].city_size - (is_computer_player(besieger) == 1 ? 1 : 0);
    }
    // A unit with forage status set still counts as unmoved with one point above its allowance,
    // for example 5 points against a movement of 4.
    const bool unmoved = u.movement_points == u.movement || u.move_path[1] == -1 ||
                         (u.movement_points == u.movement + 1 && u.forage_status != 0 && u.movement != 0);
    return unmoved ? own : b;
}

int path_in_own_territory(int unit)
{
    const COUNTER* found = placed_unit(unit);
    if (found == nullptr) return -1;
    const COUNTER& u = *found;
    if (ainfo[u.area].controller != u.nation) return -1;
    for (int i = 1; i < kPathEntries; ++i) {
        const int area = u.move_path[i];
        // Entries that are no valid area are passed over, so a unit with an empty path is judged
        // by its own area alone.
        if (ainfo.valid_index(area) && ainfo[area].controller != u.nation) return -1;
    }
    return u.nation;
}

int get_forage_numbers(int unit, int with_move, ForageModifiers& mods)
{
    const COUNTER* found = placed_unit(unit);
    if (found == nullptr) return -1;
    const COUNTER& u = *found;
    const int value = get_best_forage_value(unit);
    // A unit without a forage value gets -1 even in state 3, because this test comes first. All
    // negative returns leave mods as the caller passed it.
    if (value == -1 || settled(u.supply_state)) return -1;
    if (u.supply_state == 3) return -2;
    const int besiegers = besieger_city_box(u.area);
    const bool besieged = (u.slot == AREALOC_CITY_FIRST && besiegers == AREALOC_CITY_OPPOSING) ||
                          (u.slot == AREALOC_CITY_OPPOSING && besiegers == AREALOC_CITY_FIRST);
    if (besieged) {
        // Integer division: 9 land factors give 1, 10 or more give 2. The other four modifiers
        // keep the caller's values.
        mods.stack = std::min(sum_box_land_factors(u.area, u.slot) / 5, 2);
        return 1;
    }
    const bool facing = area_scan::in_city_box(u) && enemy_faces_box(u.nation, u.area, u.slot, 0) == 1;
    mods.move = facing || with_move == 0 ? 0 : -u.movement_points;
    mods.season = current_season() == SEASON_WINTER && ainfo[u.area].weather_zone >= WEATHER_ZONE_0 &&
                         ainfo[u.area].weather_zone <= WEATHER_ZONE_2
                     ? 2
                     : 0;
    // The result is compared with 0 because nation 0 is a valid answer.
    mods.territory = path_in_own_territory(unit) >= 0 ? -1 : 0;
    mods.stack = std::clamp(count_regular_corps_in_area(u.nation, u.area) - 1, 0, 2);
    mods.status = u.forage_status == 1 ? 1 : 0;
    // Modifiers of -3, 2, -1, 1 and 0 sum to -1, so a value of 5 succeeds without a roll and 4
    // needs one.
    return value >= mods.sum() + kAutomaticMargin ? 2 : 1;
}

}  // namespace ardensk
