#include "model/areas/area_boxes.h"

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
