/*
 * Counts the corps, or the land factors, with which one nation can get into another's areas this
 * turn. The four public counts share count_reach, which clears the route marks, marks the areas
 * aimed at in an area_mask and tries corps against them. candidate weeds corps out by tests that
 * need no search, gets_there runs the searches, and adds says what a corps is worth. The marks,
 * masks, reach table and path buffer are shared state that a count leaves changed.
 */
#include "rules/areas/ai_reach_factors.h"

#include <algorithm>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/geography.h"
#include "model/areas/path_buffer.h"
#include "model/areas/reach_table.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "rules/areas/move_costs.h"
#include "rules/areas/path_search.h"
#include "rules/areas/reach_search.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The four reach counts share one procedure; they differ in the areas they
// aim at, the corps they take, the points they judge with and what a corps
// adds.
enum class ReachKind { corps, factors_dow, factors_war, factors };

// Targets the factor counts of war declarations never aim at.
bool excluded_dow_target(int target)
{
    return target == 63 || target == 76 || target == 77;
}

// Areas whose corps never count toward a reach by corps.
bool excluded_corps_area(int area)
{
    return area == 111 || area == 121 || area == 416 || area == 670;
}

bool target_is_home(const AINFO& area, int target)
{
    return area.nation == target || (nation_info.used(area.nation) && controlling_power(area.nation) == target);
}

// The area test beside the mask.
bool aims_at(int area, int nation, int target, ReachKind kind)
{
    const AINFO& a = ainfo[area];
    // The corps count also takes areas the target merely controls; the factor counts below drop
    // them, even when the mask holds them.
    if (kind == ReachKind::corps) return target_is_home(a, target) || a.controller == target;
    if (!target_is_home(a, target)) return false;
    if (kind == ReachKind::factors_war && nation == MAJOR_FRANCE && target == MAJOR_RUSSIA && a.nation == 78)
        return !(controlling_power(35) == MAJOR_RUSSIA && controlling_power(78) != MAJOR_RUSSIA);
    return true;
}

int current_factor(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

bool pure_cavalry(const COUNTER& u)
{
    return current_factor(u, FACTOR_CAVALRY) > 0 && current_factor(u, FACTOR_INFANTRY) == 0 &&
           current_factor(u, FACTOR_MILITIA) == 0;
}

// The tests of a corps that need no search.
bool candidate(int unit, int area, int nation, int target, ReachKind kind)
{
    const COUNTER& u = unit_info[unit];
    if (u.area < 0) return false;
    if (u.nation != nation && controlling_power(u.nation) != nation) return false;
    const int limit = nation == MAJOR_FRANCE ? kFrenchReachDistance : kReachDistance;
    // The limit itself is in range: with 350, a distance of 350 passes and 351 fails. It follows
    // the counting nation, so corps of nations France controls get 450 as well.
    if (area_distance(area, u.area) > limit) return false;
    // The factor counts judge every corps whatever its theatre: the theatre
    // assignments of the computer's corps stay as they are.
    if (kind == ReachKind::corps && u.order_target != -1 && u.order_target != u.nation && u.order_target != target)
        return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || u.movement == 0) return false;
    for (int special : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})
        if (unit_has_special_type(unit, special) == 1) return false;
    // Already counted for an earlier area; without this test a corps in reach of three areas would
    // add its factors three times.
    if (game_context.computer_play.unit_route_marks[unit] != -1) return false;
    switch (kind) {
    case ReachKind::corps: {
        const bool major = nation_info.used(u.nation) && nation_info[u.nation].kind == NATION_KIND_MAJOR;
        if (!major && free_state_status(u.nation) != 1) return false;
        return !excluded_corps_area(u.area) && !pure_cavalry(u);
    }
    case ReachKind::factors:
        if (get_unit_area_if_enemy(unit) != -1) return false;
        return !(game_state.year == k1805 && sum_enemy_city_factors(nation, u.area) > 0);
    default: return true;
    }
}

// Whether the corps gets to the area with the points the count judges by;
// the reach table and the path buffer keep what the search found.
bool gets_there(int unit, int area, int nation, ReachKind kind)
{
    COUNTER& u = unit_info[unit];
    const bool point_off = current_phase_type() == PHASE_DIPLOMACY &&
                           (kind == ReachKind::corps || kind == ReachKind::factors_dow);
    const std::int8_t kept = u.movement_points;
    // The search runs on a full turn's points, not on those left: movement 4 gives 4, or 3 where
    // the diplomacy phase takes one off. No return may come before `kept` is put back, or the
    // corps keeps the borrowed value.
    u.movement_points = static_cast<std::int8_t>(std::max(0, u.movement - (point_off ? 1 : 0)));
    compute_reachable_areas(unit);
    int length = 0;
    path_clear();
    path_append(u.area);
    int found = find_path(u.area, area, PATH_AI_LAND, nation, -1, length);
    // A computer's route that fails is tried again as an ordered land move.
    if (found < 1) {
        path_clear();
        path_append(u.area);
        found = find_path(u.area, area, PATH_LAND, nation, -1, length);
    }
    u.movement_points = kept;
    const bool reached = reach_table[area] >= 0;
    if (found < 0 && !reached) return false;
    if (reached || kind == ReachKind::factors_war) return true;
    // The cost is that of the route now in the path buffer, so nothing may touch the buffer in
    // between. With movement 4 a cost of 4 is enough for the corps count, while the factor counts
    // that get here need 3 or less.
    const int cost = path_cost(nation);
    return kind == ReachKind::corps ? cost <= u.movement : cost + 1 <= u.movement;
}

// Guard 2, infantry 10, militia 3, artillery 1 and cavalry 4 give 16 for ReachKind::factors and 20
// for the two war counts.
int adds(const COUNTER& u, ReachKind kind)
{
    if (kind == ReachKind::corps) return 1;
    int sum = current_factor(u, FACTOR_GUARD) + current_factor(u, FACTOR_INFANTRY) +
              current_factor(u, FACTOR_MILITIA) + current_factor(u, FACTOR_ARTILLERY);
    if (kind != ReachKind::factors) sum += current_factor(u, FACTOR_CAVALRY);
    return sum;
}

int count_reach(int nation, int target, int count, int stop, ReachKind kind)
{
    ai_reset_route_marks();
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(target)) return 0;
    const std::int32_t* mask = ai_nation[target].area_mask;
    // The target's areas bordering the nation come first. Only when none is marked does the wider
    // set replace them, and that one lies in the nation's own mask, hence the new pointer.
    if (ai_mark_controlled_areas(target, nation) == 0) {
        if (ai_mark_nation_areas(nation, target) == 0) return 0;
        mask = ai_nation[nation].area_mask;
    }
    int total = 0;
    for (int area : ainfo.used_indices()) {
        if (mask[area] != 1 || !aims_at(area, nation, target, kind)) continue;
        for (int unit : unit_info.used_indices()) {
            if (!candidate(unit, area, nation, target, kind) || !gets_there(unit, area, nation, kind)) continue;
            if (count == 0) continue;
            game_context.computer_play.unit_route_marks[unit] = 1;
            total += adds(unit_info[unit], kind);
            // Only an exact match stops the count. With stop 1 the corps count ends at the first
            // corps; a factor total going from 8 to 13 passes a stop of 10 and runs on.
            if (total == stop) return total;
        }
    }
    return total;
}

}  // namespace

// Division drops the rest: 7 against 3 gives 2, 3 against 7 gives -2, and 4 against 5 gives -1.
// The zero cases must come first, as they keep the divisions from dividing by 0.
int ai_force_ratio(int own, int enemy)
{
    own = std::max(own, 0);
    enemy = std::max(enemy, 0);
    if (enemy == 0) return own;
    if (own == 0) return -enemy;
    return own >= enemy ? own / enemy : -(enemy / own);
}

void ai_reset_route_marks()
{
    std::fill(std::begin(game_context.computer_play.unit_route_marks),
              std::end(game_context.computer_play.unit_route_marks), -1);
    std::fill(std::begin(game_context.computer_play.area_route_marks),
              std::end(game_context.computer_play.area_route_marks), -1);
}

int ai_mark_controlled_areas(int target, int nation)
{
    if (!nation_info.valid_index(target) || !nation_info.valid_index(nation)) return 0;
    std::int32_t* mask = ai_nation[target].area_mask;
    int marked = 0;
    for (int area = 0; area < kAreaCount; ++area) {
        // The used test comes first so that no unused record is read. The result is stored as 0 or
        // 1, which lets the sum below serve as the count.
        mask[area] = ainfo.used(area) && ainfo[area].controller == target && area_borders_nation(area, nation) == 1;
        marked += mask[area];
    }
    return marked;
}

int ai_mark_nation_areas(int nation, int target)
{
    if (!nation_info.valid_index(target) || !nation_info.valid_index(nation)) return 0;
    std::int32_t* mask = ai_nation[nation].area_mask;
    int marked = 0;
    for (int area = 0; area < kAreaCount; ++area) {
        mask[area] = ainfo.used(area) && (target_is_home(ainfo[area], target) || ainfo[area].controller == target);
        marked += mask[area];
    }
    return marked;
}

int ai_count_reaching_corps(int nation, int target, int count, int stop)
{
    return count_reach(nation, target, count, stop, ReachKind::corps);
}

int ai_count_reach_factors_dow(int nation, int target, int count, int stop)
{
    // Returns before count_reach, so the route marks of an earlier count stay in place.
    if (excluded_dow_target(target)) return -1;
    return count_reach(nation, target, count, stop, ReachKind::factors_dow);
}

int ai_count_reach_factors_war(int nation, int target, int count, int stop)
{
    return count_reach(nation, target, count, stop, ReachKind::factors_war);
}

int ai_count_reach_factors(int nation, int target, int count, int stop)
{
    return count_reach(nation, target, count, stop, ReachKind::factors);
}

}  // namespace ardensk
