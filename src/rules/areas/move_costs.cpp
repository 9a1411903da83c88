/*
 * Prices a step between adjacent areas in movement points and adds up such steps along the shared
 * path buffer. A step is first sorted into free or impossible; then the border, the target area's
 * own cost and the winter rules each adjust one running total. Summing a route repeats that
 * pricing for each consecutive pair of entries.
 */
#include "rules/areas/move_costs.h"

#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/queries/calendar.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Areas of the second winter zone that a strait crossing reaches without
// the winter surcharge.
constexpr int kMildStraitAreas[] = {572, 558};

bool winter_moves() { return current_season() == SEASON_WINTER && is_winter_land_movement_on(); }

bool mild_strait_area(int area)
{
    for (int a : kMildStraitAreas)
        if (a == area) return true;
    return false;
}

}  // namespace

int move_cost(int nation, int from, int to)
{
    if (from == to || from == LOCATION_ABOARD || to == LOCATION_ABOARD) return 0;
    if (!ainfo.valid_index(from) || !ainfo.valid_index(to)) return -1;
    const int b = border_type(from, to);
    if (b == BORDER_NONE) return -1;
    const AINFO& f = ainfo[from];
    const AINFO& t = ainfo[to];
    if ((f.is_sea != 0) != (t.is_sea != 0) && b != BORDER_PORT_LINK) return -1;
    int c = 0;
    if (b == BORDER_DIFFICULT && count_enemy_field_corps(nation, to) > 0) ++c;
    if (b == BORDER_STRAIT) {
        ++c;
        // With winter movement on, a strait into a second-zone mountain area that is not listed as
        // mild and has an own cost of 1 totals 1 + 1 + 1 + 1 = 4.
        if (t.weather_zone == WEATHER_ZONE_2 && !mild_strait_area(to) && winter_moves()) ++c;
    }
    c += t.move_cost;
    const bool winter_zone = t.weather_zone == WEATHER_ZONE_1 || t.weather_zone == WEATHER_ZONE_2;
    if (winter_zone && f.is_sea == 0 && t.is_sea == 0 && winter_moves()) {
        if (t.terrain == TERRAIN_MOUNTAINS) ++c;
        if (t.terrain == TERRAIN_MARSH) --c;
    }
    return c;
}

int path_cost(int nation)
{
    int sum = 0;
    for (int i = 0; i + 1 < kAreaCount && path_buffer[i + 1] != -1; ++i) {
        // Matters only for an empty first entry, as the loop condition has already tested the
        // later ones.
        if (path_buffer[i] == -1) break;
        const int c = move_cost(nation, path_buffer[i], path_buffer[i + 1]);
        // The -1 of an impossible step must not lower the sum.
        if (c > 0) sum += c;
    }
    return sum;
}

}  // namespace ardensk
