/*
 * Empties a port box of one side's units, either capturing leaders for a captor or scuttling what
 * is there. The units are listed first and then handled one by one, so that the scan is finished
 * before any of them leaves its box. Scuttled units are counted on the way, and the count becomes
 * the political points lost at the end.
 */
#include "rules/movement/port_captures.h"

#include <vector>

#include "model/areas/area_scan.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/units/unit_names.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/nation_forces.h"

namespace ardensk {
namespace {

// A leader already captured is passed over, so it is neither moved nor announced twice.
void capture_leader(int leader, int captor)
{
    if (!unit_info.used(leader) || unit_info[leader].area == LOCATION_CAPTURED) return;
    move_leader(leader, LOCATION_CAPTURED, captor);
    mark_unit_changed(leader);
    add_headline(bounded_text("%s Has Been Captured By %s", get_unit_display_name(leader), nation_name_of(captor)));
}

}  // namespace

void capture_units_in_area(int nation, int area, int captor)
{
    std::vector<int> taken;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (u.slot == AREALOC_PORT && area_scan::belongs_to(u, nation)) taken.push_back(unit);
    });
    const bool has_captor = nation_info.valid_index(captor);
    int scuttled = 0;
    for (int unit : taken) {
        // A leader commanding a unit met earlier was captured with it.
        if (unit_info[unit].area != area) continue;
        const bool leader = unit_kind(unit) == UNIT_KIND_LEADER;
        if (leader && has_captor) {
            capture_leader(unit, captor);
            continue;
        }
        // The commander is captured before its unit is emptied, whatever box or nation it is
        // recorded under.
        const int commander = unit_info[unit].leader_link;
        if (!leader && has_captor && commander >= 0) capture_leader(commander, captor);
        const std::string name = get_unit_display_name(unit);
        // The unit must leave its box list before the reset, which only rewrites the record.
        leave_box_list(unit);
        reset_unit_to_pool(unit);
        mark_unit_changed(unit);
        add_headline(bounded_text("%s %s Scuttled", nation_name_of(nation), name.c_str()));
        ++scuttled;
    }
    if (scuttled == 0) return;
    const int major = is_major_power(nation) ? nation : controlling_power(nation);
    if (major < 0) return;
    // Three scuttled units give a loss of 3 points; captured leaders are not counted.
    add_headline(bounded_text("%s Loses %d PP", nation_name_of(major), scuttled));
    gain_political_points(major, -scuttled);
}

}  // namespace ardensk
