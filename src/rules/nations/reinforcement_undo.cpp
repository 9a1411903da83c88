/*
 * Reverses one recorded builds step per call. The record's kind decides how its numbers are read
 * and which helper runs; the helper changes the unit and its pool or place, marks what changed,
 * and hands back the text that is then shown and returned.
 */
#include "rules/nations/reinforcement_undo.h"

#include <array>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/areas/port_ship_orders.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/minicode/minicode_codes.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

std::string undo_factor_addition(int unit, int type, int before, int pool_area)
{
    if (type < 0 || type >= FACTOR_TYPE_COUNT || !unit_info.used(unit)) return "No Reinforcements To Undo";
    COUNTER& u = unit_info[unit];
    // With before 3 and a current value of 5, added is 2: the unit drops back to 3 and the pool
    // regains 2. A current value of 2 gives -1 and is refused before anything is written.
    const int added = u.factors[type][1] - before;
    if (added < 0) return "CANNOT Undo Last Factor Addition";
    u.factors[type][1] = static_cast<std::int8_t>(before);
    mark_unit_changed(unit);
    if (pool_area == -1) {
        (void)force_pool_add(u.nation, game_state.turn, type, added);
        mark_nation_changed(u.nation);
    } else if (ainfo.used(pool_area)) {
        (void)area_pool_add(pool_area, game_state.turn, type, added);
        mark_area_changed(pool_area);
    }
    return bounded_text("Undid Adding Of %d %s Factors To %s", added, troop_type_name(type).c_str(),
                        get_unit_display_name(unit));
}

std::string undo_placement(int unit, int area, int box)
{
    if (!unit_info.used(unit)) return "";
    const std::string text = bounded_text("Undoing Placement/Removal Of %s", get_unit_display_name(unit));
    if (unit_is_kind(unit, UNIT_KIND_LEADER))
        (void)move_leader(unit, area, box);
    else
        (void)move_unit(unit, area, box);
    mark_unit_changed(unit);
    return text;
}

}  // namespace

std::string undo_last_reinforcement(int nation)
{
    std::array<int, 7> a{};
    const int r = mc_take_undo_record(nation, a);
    std::string text;
    // Both kinds keep the unit in a[0], but a[3] is the pool area in a factor record and the area
    // to return to in a placement record.
    if (r == 1) text = undo_factor_addition(a[0], a[1], a[2], a[3]);
    if (r == 2) text = undo_placement(a[0], a[3], a[4]);
    if (!text.empty()) show_status(text);
    return text;
}

}  // namespace ardensk
