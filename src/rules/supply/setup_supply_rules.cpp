/*
 * Answers from fixed lists which areas supply units during the setup phase of the 1812 and 1813
 * campaigns. Both functions read the year and current nation from the game state and return 0
 * outside setup or for an unused area.
 */
#include "rules/supply/setup_supply_rules.h"

#include <algorithm>
#include <initializer_list>

#include "model/areas/area_unit_sums.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

bool among(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool setup_of(int year) { return current_phase_type() == PHASE_SETUP && game_state.year == year; }

}  // namespace

int setup_supplies_unit_area(int area)
{
    if (!ainfo.used(area)) return 0;
    const AINFO& a = ainfo[area];
    const int c = game_state.current_nation;
    // One match is enough: an area in province 7 counts whatever its nation, and area 768 counts
    // whatever its province.
    if (setup_of(1812) && c == MAJOR_FRANCE)
        return a.nation == 69 || among(a.province, {0, 1, 2, 3, 4, 5, 7, 72, 77}) || area == 768 ? 1 : 0;
    if (setup_of(1813) && c == MAJOR_FRANCE) return among(area, {41, 69, 70, 408, 410, 420, 421}) ? 1 : 0;
    if (setup_of(1813) && c == MAJOR_PRUSSIA) return among(area, {418, 419, 712}) ? 1 : 0;
    return 0;
}

int setup_supplies_area(int area)
{
    if (!ainfo.used(area) || current_phase_type() != PHASE_SETUP) return 0;
    const int year = game_state.year;
    const int home = ainfo[area].nation;
    // The enemy count is taken for the current nation, so the same area can supply one nation and
    // not another. In 1812 an area with such corps falls through to 0.
    if ((year == 1812 || year == 1813) && home == MAJOR_SPAIN &&
        count_enemy_corps_in_area(game_state.current_nation, area) == 0)
        return 1;
    return year == 1813 && among(home, {3, 20, 23, 63, 64, 67}) ? 1 : 0;
}

}  // namespace ardensk
