/*
 * Decides who holds an area's city and stores the holder and the area's controller along the way.
 * resolve_area_control first brings the controller into line with the political status of the
 * area's nation, because the later steps read it. A lone occupier found by uncontested_occupier
 * then settles the city. Otherwise the majority nations of facing boxes are compared, the city
 * boxes in a siege and the field boxes elsewhere. The values of one decision travel in a
 * ControlCase, and the text for the players is left in message_buffer.
 */
#include "rules/areas/area_control.h"

#include <cstdio>
#include <cstring>

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/movement/move_stacks.h"
#include "rules/nations/provinces.h"

namespace ardensk {

using area_scan::major_of;

int uncontested_occupier(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const AINFO& a = ainfo[area];
    const int home = a.nation;
    const int owner = province_info.used(a.province) ? province_info[a.province].owner : -1;
    int candidate = -1;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_LEADER) return;
        const int n = u.nation;
        const int r = relation_of(n, home);
        // The home nation, the province's owner, and a conqueror or free state partner of the home
        // nation count as rightful holders; enemies of the home nation or the controller count as
        // well, as conquerors on the spot.
        const bool holds = n == home || (owner != -1 && n == owner) || r == RELATION_CONQUERED ||
                           r == RELATION_FREE_STATE;
        // Each qualifying unit overwrites the candidate, so the last one scanned decides.
        if (holds || r == RELATION_WAR || at_war(n, a.controller)) candidate = major_of(n);
    });
    // A single enemy of the candidate makes the area contested, and the boxes have to decide
    // instead.
    if (candidate == -1 || area_has_enemy_of(candidate, area)) return -1;
    return candidate;
}

namespace {

// The working values of one decision about an area's holders.
struct ControlCase {
    int area;
    int home_nation;  // A: the area's nation
    int partner;      // political status of A: (partner, code)
    // Stays 0, with partner -1, when the home nation is a major, since its political status is not
    // looked up.
    int code;
    int old_city;     // the city holder before
    int home;         // the province's controller
    int k;            // A's controlling power
};

// The index is tested first, so -1 and other numbers outside the table are simply not majors.
bool is_major(int nation) { return nation_info.valid_index(nation) && is_major_power(nation); }

// Writes and marks only on a real change, so working out the same holder again sends nothing to
// the other players.
void set_controller(int area, int nation)
{
    if (ainfo[area].controller == nation) return;
    ainfo[area].controller = static_cast<std::int8_t>(nation);
    mark_area_changed(area);
}

// Every change of a holder is marked, so that the other players learn it.
void set_city_holder(int area, int nation)
{
    if (ainfo[area].city_controller == nation) return;
    ainfo[area].city_controller = nation;
    mark_area_changed(area);
}

bool at_war_with_any(int n, int a, int b, int c)
{
    return at_war_either_way(n, a) || at_war_either_way(n, b) || at_war_either_way(n, c);
}

// Leaves the message empty when the holder is the old one, the area has no city or the holder is
// no valid nation.
void announce_city_holder(const ControlCase& c, int holder)
{
    const AINFO& a = ainfo[c.area];
    if (holder == c.old_city || a.city_size <= 0 || !nation_info.valid_index(holder)) return;
    // A text longer than the buffer is cut at its end.
    if (std::snprintf(message_buffer, sizeof message_buffer, "%s Controlled By %s", a.city_name,
                      nation_info[holder].name) < 0)
        message_buffer[0] = '\0';
}

// A besieged city whose two city boxes hold no side to count: the field
// boxes decide.
int resolve_from_field_boxes(const ControlCase& c)
{
    AINFO& a = ainfo[c.area];
    int m1 = box_majority_nation(c.area, AREALOC_FIELD_OPPOSING);
    const int m2 = box_majority_nation(c.area, AREALOC_FIELD_FIRST);
    // Troops in the opposing field box count only if they are at war with the old holder or with
    // the home nation's controlling power; others are treated as absent.
    if (m1 != -1 && !at_war_either_way(m1, c.old_city) && !at_war_either_way(m1, c.k)) m1 = -1;
    if (m1 != -1 && m2 == -1) {
        // A major alone in the field takes the city itself. A minor takes it for its controlling
        // power if it is at war with the province's controller or in a conquest relation to it;
        // otherwise the city goes to the province's controller.
        if (is_major(m1)) set_city_holder(c.area, m1);
        else {
            const int r = relation_of(m1, c.home);
            set_city_holder(c.area, r == RELATION_WAR || r == RELATION_CONQUERED ? controlling_power(m1) : c.home);
        }
    } else if (m1 == -1 && m2 != -1) {
        // Only the first field box is held: unless its nation is at war with the province's
        // controller, the city returns to that controller and the capital's status is reset.
        if (relation_of(c.home, m2) != RELATION_WAR) {
            set_city_holder(c.area, c.home);
            reset_capital_status(c.area);
            return c.home;
        }
        set_city_holder(c.area, controlling_power(m2));
        return a.city_controller;
    } else if (m1 == -1 && m2 == -1) {
        if (c.code == RELATION_FREE_STATE && a.controller != c.home) set_controller(c.area, c.home);
        if (is_major(c.home_nation)) {
            set_controller(c.area, c.home);
            set_city_holder(c.area, c.home);
            mark_area_changed(c.area);
        }
        // With nobody in either field box the city follows the area's controller, which the lines
        // above may just have changed. When both boxes are held, none of these branches applies
        // and the holder stays.
        if (a.city_controller == -1 || a.city_controller != a.controller) {
            if (c.code == RELATION_FREE_STATE && a.city_controller == c.partner) mark_area_changed(c.area);
            set_city_holder(c.area, a.controller);
        }
    }
    announce_city_holder(c, a.city_controller);
    return a.city_controller;
}

int resolve_from_boxes(const ControlCase& c)
{
    AINFO& a = ainfo[c.area];
    const bool besieged = a.loc_pos[AREALOC_CITY_FIRST].x != -1 && a.siege != 0;
    // fb is the attacker's box and cb the defender's. In a siege they are the besieger's city box
    // and the other city box; without one they are the two field boxes.
    const int fb = besieged ? besieger_city_box(c.area) : AREALOC_FIELD_OPPOSING;
    const int cb = !besieged ? AREALOC_FIELD_FIRST
                             : (fb == AREALOC_CITY_OPPOSING ? AREALOC_CITY_FIRST : AREALOC_CITY_OPPOSING);
    int m1 = box_majority_nation(c.area, fb);
    int m2 = box_majority_nation(c.area, cb);
    if (m1 != -1 && !at_war_with_any(m1, c.old_city, c.home, c.k)) m1 = -1;
    const int ctrl = a.controller;
    // The city's own garrison stands unopposed. It keeps the city, but a conquered minor's
    // garrison holds it for its controlling power, and where that power and the province's
    // controller are tied as a free state the city goes to the province's controller.
    if (m1 == -1 && m2 != -1 && cb == AREALOC_CITY_FIRST &&
        (m2 == c.home_nation || same_controller(m2, c.home_nation) == 1)) {
        mark_area_changed(c.area);
        if (!is_major(m2) && !is_major(c.home_nation) && c.code == RELATION_CONQUERED) m2 = controlling_power(m2);
        const int rk = relation_of(c.k, m2);
        if (relation_of(c.k, c.home) == RELATION_FREE_STATE && (m2 == c.k || rk == RELATION_FREE_STATE))
            m2 = c.home;
        set_city_holder(c.area, m2);
        return m2;
    }
    // The defender's city box is empty and an enemy stands in the other one, so the besieger takes
    // the city: with m1 = 3 and m2 = -1 the holder becomes 3.
    if (m2 == -1 && m1 != -1 && cb == AREALOC_CITY_FIRST) {
        mark_area_changed(c.area);
        set_city_holder(c.area, m1);
        return m1;
    }
    if (m1 == -1 && m2 == -1) {
        if (fb == AREALOC_CITY_OPPOSING && cb == AREALOC_CITY_FIRST) return resolve_from_field_boxes(c);
        set_city_holder(c.area, ctrl);
        return ctrl;
    }
    if (m2 == -1 && at_war(m1, ctrl)) return m1;
    if (c.k != -1 && m2 != -1 && at_war(m1, c.k)) return m2;
    // The defender's box is not held by the home nation's controlling power, so the present holder
    // stays, except that a free state's city held by its partner passes to the province's
    // controller. A city named "None" answers with the area's controller.
    if (c.k == -1 || m2 == -1 || m2 != c.k) {
        if (std::strcmp(a.city_name, "None") == 0) return ctrl;
        if (c.code == RELATION_FREE_STATE && a.city_controller == c.partner) {
            set_city_holder(c.area, c.home);
            mark_area_changed(c.area);
        }
        return a.city_controller;
    }
    // From here m2 is the home nation's controlling power; a free state relation gives the city to
    // the province's controller instead.
    if (relation_of(c.home, c.k) == RELATION_FREE_STATE) {
        set_city_holder(c.area, c.home);
        return c.home;
    }
    set_city_holder(c.area, m2);
    announce_city_holder(c, m2);
    return m2;
}

}  // namespace

int resolve_area_control(int area)
{
    // Cleared before the first early return, so no text from an earlier area survives a call that
    // changes nothing.
    message_buffer[0] = '\0';
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    ControlCase c{area, a.nation, -1, 0, a.city_controller, -1, -1};
    if (a.is_sea != 0 || !nation_info.valid_index(c.home_nation)) return -1;
    const bool major_home = is_major(c.home_nation);
    if (!major_home) {
        political_status(c.home_nation, c.partner, c.code);
        if (c.code == RELATION_FREE_STATE) confirm_free_state(c.partner, c.home_nation);
    }
    // The controller is corrected before uncontested_occupier runs, because that compares each
    // unit with it.
    if (c.code == RELATION_CONQUERED && nation_info.valid_index(c.partner)) set_controller(area, c.partner);
    const int province_controller =
        province_info.used(a.province) ? province_info[a.province].controller : -1;
    if (major_home && nation_info.valid_index(province_controller)) set_controller(area, province_controller);
    c.old_city = a.city_controller;
    c.home = province_controller;
    c.k = controlling_power(c.home_nation);
    if (c.code == RELATION_FREE_STATE) set_controller(area, c.home_nation);
    // An uncontrolled minor ends here: its controller is the answer and units in the area are not
    // looked at.
    if (c.k == -1 && nation_info[c.home_nation].kind == NATION_KIND_MINOR) return a.controller;
    int o = uncontested_occupier(area);
    if (o != -1) {
        // Where the occupier is the free state's own controlling power, the city stays with the
        // free state.
        if (!major_home && c.code == RELATION_FREE_STATE && o == c.k) o = c.home_nation;
        // When the city of the province controller's capital passes to a different holder without
        // opposition, its CAPITAL_FALLING_1 status goes back to normal.
        if (o != c.old_city && nation_info.valid_index(c.home) && nation_info[c.home].capital_area == area &&
            nation_info[c.home].status == NATION_STATUS_CAPITAL_FALLING_1)
        {
            nation_info[c.home].status = NATION_STATUS_NORMAL;
            mark_nation_changed(c.home);
        }
        set_city_holder(area, o);
        return o;
    }
    return resolve_from_boxes(c);
}

}  // namespace ardensk
