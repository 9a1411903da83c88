#include "model/areas/area_boxes.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "model/areas/reach_table.h"
#include "model/store/change_marks.h"

namespace ardensk {

namespace {

bool valid_box(int box)
{
    return box >= 0 && box < AREALOC_BOX_COUNT;
}

bool valid_place(int area, int box)
{
    return ainfo.valid_index(area) && valid_box(box);
}

// Puts `unit` into the first n entries of `units`, kept in unit order and
// each unit once; the new count.
int insert_in_order(int (&units)[kAreaListedUnitsMax], int n, int unit)
{
    int at = n;
    while (at > 0 && units[at - 1] > unit) --at;
    if (at > 0 && units[at - 1] == unit) return n;
    for (int k = n; k > at; --k) units[k] = units[k - 1];
    units[at] = unit;
    return n + 1;
}

// The box lists of an area with every entry -1 (free).
const std::array<std::int32_t, kAreaListedUnitsMax>& free_entries()
{
    static const auto entries = [] {
        std::array<std::int32_t, kAreaListedUnitsMax> free{};
        free.fill(-1);
        return free;
    }();
    return entries;
}

// Every entry of the box list is -1 (free). Most boxes of an area are
// empty: compared whole with free entries, which the library's compare does
// many bytes at a time.
bool holds_no_unit(const std::int32_t (&list)[AREALOC_BOX_CAPACITY])
{
    return std::memcmp(list, free_entries().data(), sizeof list) == 0;
}

// No box of the area lists a unit, as for most areas.
bool area_lists_no_unit(const AINFO& a)
{
    static_assert(sizeof a.loc_units == sizeof(std::int32_t) * kAreaListedUnitsMax);
    return std::memcmp(a.loc_units, free_entries().data(), sizeof a.loc_units) == 0;
}

}  // namespace

int box_index_of_unit(int area, int box, int unit)
{
    if (!valid_place(area, box)) return -1;
    const AINFO& a = ainfo[area];
    if (unit == -1) return a.loc_top[box];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        if (a.loc_units[box][i] == unit) return i;
    }
    return -1;
}

int box_entry(int area, int box, int index)
{
    if (!valid_place(area, box) || index < 0 || index >= AREALOC_BOX_CAPACITY) return -1;
    return ainfo[area].loc_units[box][index];
}

int box_last_index(int area, int box)
{
    if (!valid_place(area, box)) return -1;
    const AINFO& a = ainfo[area];
    int last = -1;
    while (last + 1 < AREALOC_BOX_CAPACITY && a.loc_units[box][last + 1] != -1) ++last;
    return last;
}

int units_listed_in_area(int area, int (&units)[kAreaListedUnitsMax])
{
    if (!ainfo.valid_index(area)) return 0;
    const AINFO& a = ainfo[area];
    int n = 0;
    const int boxes = area_lists_no_unit(a) ? 0 : AREALOC_BOX_COUNT;
    for (int box = 0; box < boxes; ++box) {
        if (holds_no_unit(a.loc_units[box])) continue;
        for (int unit : a.loc_units[box]) {
            if (unit < 0 || !unit_info.used(unit)) continue;
            const COUNTER& u = unit_info[unit];
            if (u.area == area && u.slot == box) n = insert_in_order(units, n, unit);
        }
    }
    // The reach search moves the record of the unit it walks, not its list entry.
    const int walking = reach_walking_unit;
    if (unit_info.used(walking) && unit_info[walking].area == area) n = insert_in_order(units, n, walking);
    return n;
}

int select_box_unit(int area, int box, int unit)
{
    if (unit < 0) return -1;
    const int index = box_index_of_unit(area, box, unit);
    if (index < 0) return -1;
    ainfo[area].loc_top[box] = index;
    mark_unit_changed(unit);
    return 1;
}

}  // namespace ardensk
