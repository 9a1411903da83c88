#include "rules/orders/developer_commands.h"

#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

void developer_lend_unit(int unit, int nation)
{
    if (!unit_info.used(unit) || !nation_info.used(nation)) return;
    COUNTER& u = unit_info[unit];
    if (u.lender != -1) {
        u.nation = u.lender;
        u.lender = -1;
    }
    u.lender = u.nation;
    u.nation = nation;
    mark_unit_changed(unit);
}

void developer_restore_own_control(int nation)
{
    if (!nation_info.used(nation)) return;
    for (int area : ainfo.used_indices())
        if (ainfo[area].nation == nation) {
            ainfo[area].controller = static_cast<std::int8_t>(nation);
            mark_area_changed(area);
        }
    for (int province : province_info.used_indices())
        if (province_info[province].owner == nation) {
            province_info[province].controller = nation;
            mark_province_changed(province);
        }
}

void developer_add_money(int nation, int amount)
{
    if (!nation_info.used(nation)) return;
    nation_info[nation].money += amount;
    mark_nation_changed(nation);
}

void developer_mark_unit_changed(int unit)
{
    if (unit_info.used(unit)) mark_unit_changed(unit);
}

void developer_mark_nation_changed(int nation)
{
    if (nation_info.used(nation)) mark_nation_changed(nation);
}

void developer_mark_majors_changed() { mark_majors_changed(); }

}  // namespace ardensk
