/*
 * Finds the first port, in area order, where ships are due, testing the port and its holder before
 * the area's pool is summed for each ship type.
 */
#include "model/areas/building_ports.h"

#include "model/areas/force_pools.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

constexpr int kFreeStateRelation = 3;

bool ships_due(int area, int turn)
{
    // Depends on heavy ships, light ships and transports being consecutive factor types.
    for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t)
        if (area_pool_count(area, turn, t) > 0) return true;
    return false;
}

}  // namespace

int first_building_port(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (area.port == PORT_NONE) continue;
        const int holder = area.controller;
        if (holder != nation && relation_of(holder, nation) != kFreeStateRelation) continue;
        if (ships_due(a, game_state.turn)) return a;
    }
    return -1;
}

}  // namespace ardensk
