/*
 * Reads a seat's player type and the minor nation behind one side of a battle.
 */
#include "model/queries/lookups_record_reads.h"

#include "model/queries/nation_queries.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::lookup_reads {

namespace {

bool side_lists_unit(const BATTLE& b, int side, int unit)
{
    return b.units[side][unit] != -1 || b.outflank_units[side][unit] != -1;
}

}  // namespace

int seat_player_type(int nation)
{
    // The qualifier is needed: without it the function would call itself.
    return ardensk::seat_player_type(nation);
}

int side_minor_nation(int area, int slot, int side)
{
    if (side < 0 || side > 1) return -1;
    const BATTLE& b = battles[area][slot];
    int nation = -1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!side_lists_unit(b, side, unit)) continue;
        const int owner = unit_info[unit].nation;
        // A major anywhere on the side decides, so the scan continues after the first minor is
        // found.
        if (nation_info[owner].kind == NATION_KIND_MAJOR) return -1;
        if (nation == -1) nation = owner;
    }
    return nation;
}

}  // namespace ardensk::lookup_reads
