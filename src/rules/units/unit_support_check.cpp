/*
 * Relieves overfull cities one at a time until none is left that a pass can change.
 * check_unit_support gets a city from next_overfull and hands it to walk_units, which treats the
 * units in its city boxes by index and reports how the walk ended. A unit is lost to the pool, cut
 * to capacity, moved to the field or made to hand over its factors. The given-up table, new for
 * each check, is shared by the search and the walk, so both agree on which city is next.
 */
#include "rules/units/unit_support_check.h"

#include <array>

#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/city_control.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/units/garrison_transfer.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kPool = -5;

using GivenUp = std::array<bool, kAreaCount>;

// How a walk over an area's units ended.
enum class Walk { Restart, Changed, Unchanged };

// The first overfull city not given up on.
int next_overfull(const GivenUp& given_up)
{
    // Given-up cities are passed by resuming the search one area further: with 12 and 30 overfull
    // and 12 given up, the answer is 30. When none is left it is -1.
    int area = recheck_cities_find_overfull();
    while (area != -1 && given_up[static_cast<std::size_t>(area)])
        area = recheck_cities_find_overfull_from(area + 1);
    return area;
}

bool in_city_box(const COUNTER& u, int area)
{
    return u.area == area && (u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING);
}

std::int8_t& factor(COUNTER& u, int type, int which) { return u.factors[type][which]; }

// The besieged side's unit, with no room left, is lost to the pool.
void send_to_pool(int unit, int area)
{
    show_game_message(game_state.current_nation,
                      bounded_text("%s Could Not Support %s!", ainfo[area].city_name, get_unit_display_name(unit)),
                      true);
    move_unit(unit, kPool, kPool);
    reset_unit_to_pool(unit);
}

// A garrison held to the city's capacity; false when it was within it.
bool cut_garrison(int unit, int capacity)
{
    COUNTER& g = unit_info[unit];
    // The maxima are judged, not the current factors: with a capacity of 15, a garrison of maximum
    // 20 and current 4 is still cut. Once cut it passes this test, so a later walk goes on to the
    // hand-over.
    if (factor(g, FACTOR_INFANTRY, COUNTER::factor_maximum) <= capacity &&
        factor(g, FACTOR_MILITIA, COUNTER::factor_maximum) <= capacity)
        return false;
    for (int type : {FACTOR_INFANTRY, FACTOR_MILITIA}) {
        const auto c = static_cast<std::int8_t>(capacity);
        factor(g, type, COUNTER::factor_maximum) = c;
        if (factor(g, type, COUNTER::factor_current) > c) factor(g, type, COUNTER::factor_current) = c;
    }
    mark_unit_changed(unit);
    return true;
}

// The garrison's infantry and militia go to a garrison the rules choose;
// what went is taken from it, and an emptied garrison is deleted. True
// when anything left the city.
bool hand_over_garrison(int unit)
{
    int infantry = 0;
    int militia = 0;
    const int result = transfer_factors_to_garrison(unit, -1, infantry, militia);
    // The garrison may no longer be in use after the transfer, so its record is checked again
    // before each change.
    if (infantry + militia > 0 && unit_info.used(unit)) {
        COUNTER& g = unit_info[unit];
        factor(g, FACTOR_INFANTRY, COUNTER::factor_current) -= static_cast<std::int8_t>(infantry);
        factor(g, FACTOR_MILITIA, COUNTER::factor_current) -= static_cast<std::int8_t>(militia);
    }
    if (result == kTransferAllMoved && unit_info.used(unit)) delete_unit_counter(unit);
    // A transfer tells itself in a headline; a demobilization leaves its
    // text behind only.
    if (infantry + militia == 0 && message_buffer[0] != '\0') add_headline(message_buffer);
    // A garrison that is gone counts as having left the city even when no factors were
    // transferred.
    return infantry + militia > 0 || !unit_info.used(unit);
}

Walk walk_units(int area, const GivenUp& given_up)
{
    bool changed = false;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !in_city_box(unit_info[unit], area)) continue;
        // Asked anew for each unit, since the moves made earlier in this walk can change who
        // stands in the city.
        const int besiegers = besieger_city_box(area);
        if (unit_info[unit].slot == besiegers) continue;
        AINFO& a = ainfo[area];
        // The siege flag is worked out afresh from the boxes: 1 only while both city boxes hold
        // land factors.
        const std::uint8_t siege = sum_box_land_factors(area, AREALOC_CITY_FIRST) > 0 &&
                                           sum_box_land_factors(area, AREALOC_CITY_OPPOSING) > 0
                                       ? 1
                                       : 0;
        if (a.siege != siege) {
            a.siege = siege;
            mark_area_changed(area);
        }
        // Tested before the garrison branch, so a besieged garrison is lost whole instead of being
        // cut or handed over.
        if (besiegers != -1 && a.siege == 1) {
            send_to_pool(unit, area);
            changed = true;
            continue;
        }
        // A city of size 3 holds its garrison to 15 infantry and 15 militia.
        if (unit_kind(unit) == UNIT_KIND_GARRISON && cut_garrison(unit, 5 * a.city_size)) {
            changed = true;
            continue;
        }
        bool moved = false;
        if (unit_kind(unit) != UNIT_KIND_GARRISON) {
            move_unit(unit, area, AREALOC_FIELD_FIRST);
            // The unit's place afterwards decides, not the call's result: a corps still in a city
            // box does not count as a change.
            moved = !in_city_box(unit_info[unit], area);
        } else {
            moved = hand_over_garrison(unit);
        }
        changed = changed || moved;
        // The walk stops as soon as this city is no longer the first overfull one, either because
        // it is relieved or because a city with a lower index has become overfull.
        if (next_overfull(given_up) != area) return Walk::Restart;
        if (unit_info.used(unit)) mark_unit_changed(unit);
    }
    return changed ? Walk::Changed : Walk::Unchanged;
}

}  // namespace

void check_unit_support()
{
    GivenUp given_up{};
    // A city whose walk ended in Changed or Restart stays eligible and is walked again if still
    // overfull, which lets a garrison cut in one walk hand over its factors in the next.
    for (int area = next_overfull(given_up); area != -1; area = next_overfull(given_up))
        if (walk_units(area, given_up) == Walk::Unchanged) given_up[static_cast<std::size_t>(area)] = true;
}

}  // namespace ardensk
