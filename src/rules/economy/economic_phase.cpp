#include "rules/economy/economic_phase.h"

#include "model/areas/area_control.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

// The holder of an area's city as the control rules settle it; a change of
// hands they announce goes into the headlines.
int settled_holder(int area)
{
    message_buffer[0] = '\0';
    const int holder = resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
    return holder;
}

// The provinces that pay the nation: those it controls, or whose owner it
// holds conquered, while the city deciding each is held by it or by its
// controlling power. A conquered owner's province becomes controlled by it.
template <typename Visit>
void for_paying_provinces(int nation, Visit visit)
{
    const int controller = controlling_power(nation);
    for (int p : province_info.used_indices()) {
        PROVINCE& province = province_info[p];
        const bool conquered = nation_info.used(province.owner) &&
                               relation_of(province.owner, nation) == RELATION_CONQUERED;
        if (province.controller != nation && !conquered) continue;
        const bool major_owner = is_major_power(province.owner);
        const int deciding = major_owner ? province.capital_area
                             : nation_info.used(province.owner) ? nation_info[province.owner].capital_area
                                                                : -1;
        const int holder = deciding == -1 ? nation : settled_holder(deciding);
        if (holder != nation && (holder == -1 || holder != controller)) continue;
        if (conquered && province.controller != nation) {
            province.controller = nation;
            mark_province_changed(p);
        }
        visit(province);
    }
}

}  // namespace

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

int nation_income(int nation, int check_capital)
{
    if (!nation_info.used(nation)) return 0;
    const NATION& n = nation_info[nation];
    if (check_capital && ainfo.used(n.capital_area)) {
        const int holder = settled_holder(n.capital_area);
        if (holder != nation && nation_info.used(holder) && at_war(nation, holder) && ainfo[n.capital_area].siege == 0)
            return 0;
    }
    int income = 0;
    for_paying_provinces(nation, [&income](const PROVINCE& p) { income += p.income; });
    static const int kDominanceShift[] = {0, 5, 10};
    if (n.dominance >= 1 && n.dominance <= 2) {
        if (nation == 0 || nation == 1) income -= kDominanceShift[n.dominance];
        else if (nation <= 6) income += kDominanceShift[n.dominance];
    }
    return income;
}

int nation_manpower(int nation)
{
    if (!nation_info.used(nation)) return 0;
    int manpower = 0;
    for_paying_provinces(nation, [&manpower, nation](const PROVINCE& p) {
        if (is_major_power(p.owner) && is_major_power(p.controller) && p.owner != nation) return;
        manpower += p.manpower;
    });
    return manpower;
}

void sum_province_values(int nation, int& manpower, int& income)
{
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner != nation) continue;
        manpower += province.manpower;
        income += province.income;
    }
}

int count_provinces_owned(int nation)
{
    int count = 0;
    for (int p = 0; p < kProvinceCount; ++p)
        if (province_info[p].owner == nation) ++count;
    return count;
}

}  // namespace ardensk
