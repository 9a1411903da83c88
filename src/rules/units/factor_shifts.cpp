/*
 * Writes current factor counts and marks the touched units changed afterwards, so that the new
 * counts count as news for other players. The two direct writers check unit number and factor type
 * first; the pool draw hands its arguments on unchecked.
 */
#include "rules/units/factor_shifts.h"

#include <algorithm>
#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {

bool factor_type(int type) { return type >= 0 && type < FACTOR_TYPE_COUNT; }

}  // namespace

void set_current_factor(int unit, int type, int count)
{
    if (!unit_info.valid_index(unit) || !factor_type(type)) return;
    // Counts are stored as signed bytes, so clamping before the cast keeps 200 at 127 instead of
    // turning it negative.
    unit_info[unit].factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(std::clamp(count, 0, 127));
    mark_unit_changed(unit);
}

int draw_pool_factors(int nation, int unit, int type, int count)
{
    const int added = add_factors_from_pool(nation, unit, type, count);
    mark_unit_changed(unit);
    return added;
}

void shift_current_factor(int from, int to, int type)
{
    if (!unit_info.valid_index(from) || !unit_info.valid_index(to) || !factor_type(type)) return;
    --unit_info[from].factors[type][COUNTER::factor_current];
    ++unit_info[to].factors[type][COUNTER::factor_current];
    mark_unit_changed(to);
    mark_unit_changed(from);
}

}  // namespace ardensk
