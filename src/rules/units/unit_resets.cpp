/*
 * Rewrites records of unit_info in place, for the start of a game or of a nation's part and after
 * a load. The turn reset picks units by nation and refills their movement through refill_movement,
 * which adds patron_bonus to the base points. The repair after a load settles disagreements
 * between a unit's recorded place and the box lists: for a placed unit the record decides, for an
 * unplaced one the lists do.
 */
#include "rules/units/unit_resets.h"

#include <algorithm>
#include <cstdio>

#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_location.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

// A unit the nation resets: its own, or one of a nation that stands toward
// it as its free state.
bool reset_belongs_to(const COUNTER& u, int nation)
{
    if (u.nation == nation) return true;
    // The relation is read from the row of the unit's nation toward the resetting nation, not the
    // other way round.
    return nation_info.valid_index(nation) && nation_info[u.nation].relation[nation] == RELATION_FREE_STATE;
}

}  // namespace

int patron_bonus(int unit)
{
    if (!unit_info.used(unit) || !nation_info.valid_index(unit_info[unit].nation)) return 0;
    const int owner = unit_info[unit].nation;
    const NATION& n = nation_info[owner];
    if (n.kind == NATION_KIND_MAJOR || unit_kind(unit) != UNIT_KIND_CORPS) return 0;
    const int controller = controlling_power(owner);
    // A negative controller is turned away first, or it could equal a patron_major of -1 and grant
    // a bonus without a patron.
    if (controller < 0 || controller != n.patron_major) return 0;
    return std::max(0, static_cast<int>(n.patron_move_bonus));
}

namespace {

void refill_movement(int unit)
{
    COUNTER& u = unit_info[unit];
    const int points = u.movement + patron_bonus(unit);
    // The sum is made as an int and capped to fit the signed byte: 120 points and a bonus of 10
    // give 127, not a wrapped negative number.
    u.movement_points = static_cast<std::int8_t>(std::min(points, 127));
}

void move_field_garrisons_to_city()
{
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (unit_kind(i) != UNIT_KIND_GARRISON || !ainfo.valid_index(u.area)) continue;
        if (u.slot != AREALOC_FIELD_FIRST && u.slot != AREALOC_FIELD_OPPOSING) continue;
        mark_unit_changed(i);
        (void)move_unit(i, u.area, AREALOC_CITY_FIRST);
    }
}

// The records say where the units stand: they go back into exactly those
// boxes, not into the boxes the placement rules would choose now.
void relist_placed_units()
{
    // Stays in force until the function returns, so it covers each add_to_area call of the loop.
    ForcedPlacementScope forced;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        // A unit its stack already holds is passed over, so that it is not listed twice.
        if (!ainfo.valid_index(u.area) || unit_is_in_area_stack(i) == 1) continue;
        if (add_to_area(i, u.area, u.slot) != kPlacementDone) {
            char text[kMessageBufferSize];
            std::snprintf(text, sizeof text, "ERROR, Could Not Validate Unit %d", i);
            show_message_box(text);
        }
    }
}

void recover_listed_places()
{
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.area >= 0) continue;
        // A unit aboard a carrier is rightly off the map. One marked aboard with no carrier goes
        // on to the search like any other unplaced unit.
        if (u.area == LOCATION_ABOARD && u.carrier != -1) continue;
        int area = -1;
        int box = -1;
        if (find_unit_location(i, area, box) == 1) {
            u.area = area;
            u.slot = box;
        }
    }
}

}  // namespace

void reset_unit_links(int unit)
{
    if (!unit_info.valid_index(unit)) return;
    COUNTER& u = unit_info[unit];
    u.leader_link = -1;
    for (int i = 0; i < kCargoEntries; ++i) u.cargo[i] = -1;
    u.attack_chit = kNoPresetChit;
    u.defense_chit = kNoPresetChit;
    // A unit outside the map keeps the home area it had.
    if (ainfo.valid_index(u.area)) u.home_area = unit_kind(unit) == UNIT_KIND_CORPS ? ainfo[u.area].province : u.area;
}

void reset_all_unit_links()
{
    for (int i = 0; i < kUnitCount; ++i) reset_unit_links(i);
}

void reset_units_for_turn(int nation)
{
    const bool fleets_too = current_phase_type() == PHASE_NAVAL_MOVE;
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (!reset_belongs_to(u, nation)) continue;
        // Outside a naval move phase a fleet keeps its whole state, including its move flag and
        // points left.
        if (unit_kind(i) == UNIT_KIND_FLEET && !fleets_too) continue;
        u.forage_status = 0;
        u.supply_state = 0;
        // The flag must be read before it is cleared below. A flag of 2 therefore saves the points
        // from one reset, and the next one refills them unless the flag has been set again.
        if (u.move_flag != 2) refill_movement(i);
        u.move_flag = 0;
        u.start_area = u.area;
        u.moved_area = u.area;
        u.start_slot = u.slot;
        u.moved_slot = u.slot;
        clear_move_path(i);
        // The machines that read the part's file must ready them alike.
        mark_unit_changed(i);
    }
}

void reset_unit_locations()
{
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        // The slot keeps its old value, so the area alone tells that the unit is off the map.
        u.area = LOCATION_UNPLACED;
        u.leader_link = unit_kind(i) == UNIT_KIND_LEADER ? kLeaderLinkCommanding : -1;
    }
}

void normalize_unit_factors()
{
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            const std::int8_t maximum = u.factors[t][COUNTER::factor_maximum];
            // The upper bound comes first so that zero wins: with a maximum of 5 a current 7
            // becomes 5, and with a maximum of -1 a current 3 becomes -1 and then 0.
            if (u.factors[t][COUNTER::factor_current] > maximum) u.factors[t][COUNTER::factor_current] = maximum;
            if (u.factors[t][COUNTER::factor_current] < 0) u.factors[t][COUNTER::factor_current] = 0;
        }
    }
}

void validate_units()
{
    // The moves come first because relisting puts each unit into the box its record names by then.
    // The last pass takes up units with a negative area, which relisting skips.
    move_field_garrisons_to_city();
    relist_placed_units();
    recover_listed_places();
}

}  // namespace ardensk
