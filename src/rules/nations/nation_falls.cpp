#include "rules/nations/nation_falls.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

// Least form until the falls of nations are built: no nation falls.
void resolve_nation_falls() {}

// Least form: the units of the fallen nation are not handled yet.
void clear_fallen_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    mark_nation_changed(nation);
    if (n.kind == NATION_KIND_MAJOR) n.status = NATION_STATUS_OUT;
    for (int i = 0; i < kNationCount; ++i) {
        n.relation[i] = 0;
        nation_info[i].relation[nation] = 0;
        if (n.trade[i] == 0) continue;
        n.trade[i] = 0;
        nation_info[i].trade[nation] = 0;
        mark_nation_changed(i);
    }
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].nation != nation) continue;
        ainfo[a].controller = static_cast<std::int8_t>(nation);
        mark_area_changed(a);
        const int p = ainfo[a].province;
        if (!province_info.valid_index(p)) continue;
        province_info[p].controller = nation;
        mark_province_changed(p);
    }
}

// Least form: nothing is handed over yet.
void transfer_nation(int, int, int, bool) {}

// Least form: no minor is released yet.
int release_conquered_dependants(int, int) { return 0; }

}  // namespace ardensk
