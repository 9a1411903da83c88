#include "ai/economy/build_ports.h"

#include "model/areas/box_queries.h"
#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kCapitalPortLimit = 10;

// One row of the port table: the main port, and the second port with its
// own limit that is used while the main port's pool is full.
struct PortChoice {
    int main;
    int second = -1;
    int second_limit = 0;
};

int ships_waiting(int area)
{
    return area_pool_count(area, -1, FACTOR_HEAVY_SHIPS) + area_pool_count(area, -1, FACTOR_LIGHT_SHIPS);
}

bool is_port(int area)
{
    return ainfo.used(area) && ainfo[area].port != 0;
}

bool held_by(int nation, int area)
{
    if (!is_port(area)) return false;
    const int controller = ainfo[area].controller;
    if (controller != nation && controlling_power(controller) != nation) return false;
    return find_nation_garrison_in_area(nation, area) != -1;
}

int port_below(int nation, int area, int limit)
{
    return held_by(nation, area) && ships_waiting(area) < limit ? area : -1;
}

int table_port(int nation, const PortChoice& row)
{
    if (!held_by(nation, row.main)) return -1;
    if (ships_waiting(row.main) < kShipbuildingPortLimit) return row.main;
    return row.second == -1 ? -1 : port_below(nation, row.second, row.second_limit);
}

// France builds in port 117 first; when another nation holds that port
// outright (its control and no French garrison) it falls back on port 93
// with the full limit.
int french_port()
{
    constexpr int kMain = kBrest;
    constexpr int kSecond = kToulon;
    if (held_by(MAJOR_FRANCE, kMain)) return table_port(MAJOR_FRANCE, {kMain, kSecond, 6});
    const bool lost = ainfo.used(kMain) && ainfo[kMain].controller != MAJOR_FRANCE &&
                      find_nation_garrison_in_area(MAJOR_FRANCE, kMain) == -1;
    return lost ? port_below(MAJOR_FRANCE, kSecond, kShipbuildingPortLimit) : -1;
}

}  // namespace

int ai_ship_build_port(int nation)
{
    switch (nation) {
    case MAJOR_FRANCE: return french_port();
    case MAJOR_GREAT_BRITAIN: return table_port(nation, {122, 120, 8});
    case MAJOR_SPAIN: return table_port(nation, {79});
    case MAJOR_TURKEY: return table_port(nation, {572});
    case MAJOR_RUSSIA: return table_port(nation, {272, 223, 4});
    case MAJOR_AUSTRIA: return port_below(nation, 174, kCapitalPortLimit);
    default: return -1;
    }
}

int ai_capital_shipbuilding_port(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int capital = nation == kEgypt ? kAlexandria : nation_info[nation].capital_area;
    return is_port(capital) && ships_waiting(capital) < kCapitalPortLimit ? capital : -1;
}

}  // namespace ardensk
