#include "ai/land/lapse.h"

#include <array>
#include <string>

#include "ai/moves/advance_support.h"
#include "ai/moves/unit_moves.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/units/operation_orders.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

using namespace area_scan;

constexpr int kGoalLapse = 14;
// One factor on the minor's soil keeps the war alive, so the fallback's
// forced march asks for one (and, by its half-again share, sends one).
constexpr int kHoldingFactors = 1;

// A minor (or creatable state) at war with the nation both ways, neither
// a valid free state nor conquered, tied to some nation the nation is not
// at war with.
bool lapse_candidate(int nation, int minor)
{
    if (minor == nation || !nation_info.used(minor) || !at_war(nation, minor) || !at_war(minor, nation)) return false;
    const int kind = nation_info[minor].kind;
    if (kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE) return false;
    if (free_state_status(minor) == 1) return false;
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    return code != RELATION_CONQUERED && partner != -1 && !at_war_either_way(nation, partner);
}

// The nation's factors on the minor's soil, or else its mobile corps in
// the minor's capital.
bool present_in(int nation, int minor)
{
    return strength_in_nation_territory(nation, minor) > 0 ||
           count_friendly_mobile_corps(nation, capital_area_of(minor)) > 0;
}

bool free_unit(const COUNTER& u) { return u.order_target <= 0 && u.intercept_mode <= 0 && u.order_kind <= 0; }

bool may_go(int nation, int minor, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.land_flag == 0 || !ainfo.used(u.area) || !belongs_to(u, nation) || !free_unit(u)) return false;
    // A unit alone on another enemy minor's soil keeps that war alive.
    if (get_unit_area_if_enemy(unit) >= 0 && ainfo[u.area].nation != minor) return false;
    return maximum_factor(u, FACTOR_GUARD) == 0 && maximum_factor(u, FACTOR_ARTILLERY) == 0;
}

bool minor_area(int minor, int area)
{
    const AINFO& a = ainfo[area];
    if (a.nation == minor) return true;
    // An area the minor only holds while its owner's capital is falling is
    // not counted: it is about to change hands.
    const bool falling = nation_info.used(a.nation) && nation_info[a.nation].status == NATION_STATUS_CAPITAL_FALLING_1;
    return a.controller == minor && !falling;
}

// The lowest-numbered area of the minor the unit reaches this turn; -1.
int lowest_reachable_area(int minor, int unit)
{
    for (int area : ainfo.used_indices())
        if (minor_area(minor, area) && route_affordable(unit, unit_info[unit].area, area)) return area;
    return -1;
}

bool send_free_unit(int nation, int minor)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || !may_go(nation, minor, unit)) continue;
        const int area = lowest_reachable_area(minor, unit);
        if (area == -1) continue;
        clear_move_stack();
        move_stack_formed = 0;
        const std::string name = get_unit_display_name(unit);
        debug_log(bounded_text("Preventing Lapse. %s Is Assigned To %s", name.c_str(), nation_info[minor].name));
        set_unit_operation(unit, minor, area, kGoalLapse);
        ai_move_unit(nation, unit, area);
        const COUNTER& u = unit_info[unit];
        if (in_city_box(u)) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
        return true;
    }
    return false;
}

// A forced march sends at most nine corps a call.
constexpr int kMarchCorpsLimit = 9;
constexpr double kMarchShare = 1.5;  // the march sends half again what is asked

// The unit's nation may spare a corps: its capital is not besieged and the
// nation's forces there hold at least half the threat to it, or the march
// goes to that capital itself.
bool capital_spares_corps(int nation, int unit_nation, int target)
{
    const int capital = capital_area_of(unit_nation);
    if (capital == target) return true;
    const int threat = ai_friendly_factors_in_range(unit_nation, capital);
    const int held = sum_own_field_land_factors(nation, capital) + sum_own_city_land_factors(nation, capital);
    const bool besieged = ainfo.valid_index(capital) && ainfo[capital].siege == 1;
    return !besieged && 2 * held >= threat;
}

// A non-major's corps marches only while it stands as a valid free state
// of its controller; its own nation's standing decides.
bool may_march(int nation, int unit, int target, int target_owner)
{
    const COUNTER& u = unit_info[unit];
    if (!ainfo.used(u.area) || !belongs_to(u, nation)) return false;
    if (!is_major_power(u.nation) && free_state_status(u.nation) != 1) return false;
    if (get_unit_area_if_enemy(unit) >= 0 && ainfo[u.area].nation != target_owner) return false;
    if (!capital_spares_corps(nation, u.nation, target)) return false;
    if (unit_kind(unit) != UNIT_KIND_CORPS || is_special(unit)) return false;
    if (maximum_factor(u, FACTOR_GUARD) > 0 || maximum_factor(u, FACTOR_ARTILLERY) > 0) return false;
    // Across a plain border the corps would only step over; those that need
    // the march are farther off or behind rougher ground.
    return border_type(u.area, target) != BORDER_PLAIN && ainfo[u.area].battle_pending == 0;
}

void march(int nation, int unit, int target_nation, int target, int goal)
{
    set_unit_operation(unit, target_nation, target, goal);
    COUNTER& u = unit_info[unit];
    const std::string name = get_unit_display_name(unit);
    debug_log(bounded_text("Preventing Lapse. %s Forced Marched To %s", name.c_str(), ainfo[target].name));
    if (in_city_box(u)) move_unit(unit, u.area, AREALOC_FIELD_FIRST);
    // Each corps marches alone: a stack left formed would drag the last one along.
    clear_move_stack();
    ai_move_unit(nation, unit, target);
    clear_move_stack();
    u.forage_status = 1;
}

// The corps lays siege to a city only the enemy holds; false when the
// enemy's city box cannot be found.
bool besiege_on_arrival(int nation, int unit, int target)
{
    COUNTER& u = unit_info[unit];
    if (u.area != target || check_area_entry_rules(unit, target) <= 0 || controlling_power(u.nation) != nation)
        return true;
    if (sum_enemy_land_factors_in_area(nation, target) > 0 || count_enemy_corps_in_area(nation, target) > 0 ||
        sum_enemy_city_factors(nation, target) <= 0)
        return true;
    const int box = enemy_city_box(nation, target);
    if (box == -1) return false;
    u.moved_slot = box == AREALOC_CITY_FIRST ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
    move_unit(unit, target, u.moved_slot);
    ainfo[target].battle_pending = 1;
    ainfo[target].siege = 1;
    return true;
}

}  // namespace

int ai_lapse_forced_march(int nation, int target_nation, int target_area, int factors, int goal)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(target_area)) return 0;
    const int limit = static_cast<int>(static_cast<long double>(factors) * kMarchShare);
    const int target_owner = ainfo[target_area].nation;
    std::array<bool, kUnitCount> taken{};
    int sent = 0;
    int count = 0;
    for (int tries = 0; sent < limit && count < kMarchCorpsLimit && tries < kUnitCount;) {
        int unit = 0;
        auto passed_over = [&](int u) {
            return !unit_info.used(u) || taken[u] || !may_march(nation, u, target_area, target_owner);
        };
        while (unit < kUnitCount && passed_over(unit)) ++unit;
        if (unit == kUnitCount) return sent;
        taken[unit] = true;
        march(nation, unit, target_nation, target_area, goal);
        if (unit_info[unit].area == target_area && sum_enemy_land_factors_in_area(nation, target_area) > 0)
            ainfo[target_area].battle_pending = 1;
        if (!besiege_on_arrival(nation, unit, target_area)) continue;
        sent += land_factors(unit_info[unit]);
        ++count;
        ++tries;
    }
    return sent;
}

void ai_prevent_lapse(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int minor = 0; minor < kNationCount; ++minor) {
        if (!lapse_candidate(nation, minor) || present_in(nation, minor)) continue;
        debug_log(bounded_text("%s Is In Danger Of A Lapse", nation_info[minor].name));
        if (send_free_unit(nation, minor)) continue;
        // The march counts only when it brought the nation onto the minor's soil.
        ai_lapse_forced_march(nation, minor, capital_area_of(minor), kHoldingFactors, kGoalLapse);
        if (!present_in(nation, minor))
            debug_log(bounded_text("Could NOT Prevent Lapse On %s", nation_info[minor].name));
    }
}

}  // namespace ardensk
