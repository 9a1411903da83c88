#include "model/areas/warring_pairs.h"

#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

bool has_unit_at(int nation, int area, int box)
{
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == nation && unit_info[unit].area == area && unit_info[unit].slot == box)
            return true;
    return false;
}

}  // namespace

int find_warring_pair(int area, int box_a, int box_b, int& nation_a, int& nation_b)
{
    nation_a = nation_b = -1;
    if (!ainfo.valid_index(area)) return -1;
    for (int j = 0; j < kNationCount; ++j) {
        if (!has_unit_at(j, area, box_a)) continue;
        const int pj = controlling_power(j);
        for (int k = 0; k < kNationCount; ++k) {
            if (!has_unit_at(k, area, box_b)) continue;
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
