#include "model/areas/area_boxes.h"

#include "model/store/change_marks.h"

namespace ardensk {

namespace {

constexpr int kOutlinePoints = static_cast<int>(sizeof(AINFO::outline) / sizeof(AINFO::outline[0]));

bool valid_box(int box)
{
    return box >= 0 && box < AREALOC_BOX_COUNT;
}

bool valid_place(int area, int box)
{
    return ainfo.valid_index(area) && valid_box(box);
}

}  // namespace

void init_area_records(GameStore& store)
{
    for (AINFO& a : store.ainfo) {
        a.id = -1;
        for (int i = 0; i < kOutlinePoints; ++i) a.outline[i] = MAP_POINT{-1, -1};
        for (int i = 0; i < AREALOC_BOX_COUNT; ++i) a.loc_pos[i] = MAP_POINT{-1, -1};
        for (int i = 0; i < kAreaPoolEntries; ++i) {
            a.pool_type[i] = -1;
            a.pool_qty[i] = 0;
            a.pool_turn[i] = -1;
        }
        for (int i = 0; i < kAreaNeighbourSlots; ++i) a.neighbours[i] = -1;
    }
    for (PROVINCE& p : store.province_info) p.id = -1;
}

void init_area_records()
{
    init_area_records(live_store);
}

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
