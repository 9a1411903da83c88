#include "rules/supply/unit_supply.h"

#include "model/store/store.h"
#include "rules/nations/nation_queries.h"

namespace ardensk {

// Least form until unit supply is built.
int get_area_supply_status(int nation, int area)
{
    if (!ainfo.valid_index(area) || !nation_info.valid_index(nation)) return -1;
    const int holder = ainfo[area].controller;
    return holder == nation || (holder != -1 && controlling_power(holder) == nation) ? 1 : -1;
}

// Least form until unit supply is built.
int get_unit_depot_position(int depot)
{
    const COUNTER* d = unit_info.find(depot);
    return d != nullptr && ainfo.valid_index(d->area) ? 0 : -1;
}

}  // namespace ardensk

namespace ardensk {

// Least form until unit supply is built.
int set_land_unit_supply(int unit)
{
    COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !ainfo.valid_index(u->area)) return -1;
    const bool supplied = get_area_supply_status(u->nation, u->area) == 1;
    u->supply_state = static_cast<std::int8_t>(supplied ? 1 : -1);
    return supplied ? unit : -1;
}

}  // namespace ardensk
