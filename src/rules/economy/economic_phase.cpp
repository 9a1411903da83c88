#include "rules/economy/economic_phase.h"

#include "model/store/store.h"

namespace ardensk {

// Least form: nothing is paid yet.
int economic_phase(int nation, bool)
{
    return nation_info.valid_index(nation) ? 1 : -1;
}

int sum_province_income(int nation, bool controlled_too)
{
    int sum = 0;
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation) continue;
        if (controlled_too && province.controller != nation) continue;
        sum += province.income;
    }
    return sum;
}

int count_provinces_owned(int nation)
{
    int count = 0;
    for (int p = 0; p < kProvinceCount; ++p)
        if (province_info[p].owner == nation) ++count;
    return count;
}

}  // namespace ardensk
