#include "model/store/change_marks.h"

#include "model/store/store.h"

namespace ardensk {

void mark_player_changed(int player)
{
    if (player_info.valid_index(player)) change_marks.changed_players[player] = 1;
}

void mark_nation_changed(int nation)
{
    if (nation_info.valid_index(nation)) change_marks.changed_nations[nation] = 1;
}

void mark_area_changed(int area)
{
    if (ainfo.valid_index(area)) change_marks.changed_areas[area] = 1;
}

void mark_unit_changed(int unit)
{
    if (unit_info.valid_index(unit)) change_marks.changed_units[unit] = 1;
}

void mark_province_changed(int province)
{
    if (province_info.valid_index(province)) change_marks.changed_provinces[province] = 1;
}

}  // namespace ardensk
