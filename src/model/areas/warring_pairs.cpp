#include "model/areas/warring_pairs.h"

#include <bitset>

#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

using NationSet = std::bitset<kNationCount>;

// The nations with a unit in the box, from the box's own list: a listed unit
// counts only where its record still places it in this box, as the placing
// rules keep list and record together.
NationSet nations_in_box(int area, int box)
{
    NationSet present;
    if (box < 0 || box >= AREALOC_BOX_COUNT) return present;
    for (int unit : ainfo[area].loc_units[box]) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.area == area && u.slot == box && u.nation >= 0 && u.nation < kNationCount) present.set(u.nation);
    }
    return present;
}

}  // namespace

int find_warring_pair(int area, int box_a, int box_b, int& nation_a, int& nation_b)
{
    nation_a = nation_b = -1;
    if (!ainfo.valid_index(area)) return -1;
    const NationSet in_a = nations_in_box(area, box_a);
    if (in_a.none()) return -1;
    const NationSet in_b = nations_in_box(area, box_b);
    if (in_b.none()) return -1;
    for (int j = 0; j < kNationCount; ++j) {
        if (!in_a.test(j)) continue;
        const int pj = controlling_power(j);
        for (int k = 0; k < kNationCount; ++k) {
            if (!in_b.test(k)) continue;
            const int pk = controlling_power(k);
            if (at_war(j, k) || at_war(pj, k) || at_war(j, pk) || at_war(pj, pk)) {
                nation_a = j;
                nation_b = k;
                return 1;
            }
        }
    }
    return -1;
}

}  // namespace ardensk
