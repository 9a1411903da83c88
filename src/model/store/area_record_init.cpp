/*
 * Marks area and province records as empty, mostly by writing -1 into their fields, for one
 * record, a given store or live_store.
 */
#include "model/store/area_record_init.h"

namespace ardensk {

namespace {

// Taken from the array itself, so vacate_area still covers the whole outline if its size in AINFO
// changes.
constexpr int kOutlinePoints = static_cast<int>(sizeof(AINFO::outline) / sizeof(AINFO::outline[0]));

}  // namespace

void vacate_area(AINFO& a)
{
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

void vacate_province(PROVINCE& p)
{
    p.id = -1;
}

void init_area_records(GameStore& store)
{
    for (AINFO& a : store.ainfo) vacate_area(a);
    for (PROVINCE& p : store.province_info) vacate_province(p);
}

void init_area_records()
{
    init_area_records(live_store);
}

}  // namespace ardensk
