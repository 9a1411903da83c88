/*
 * Carries out the fall of a nation: one step strips it of relations, trade and units, another
 * hands its land to a new controller. The transfer first fixes the parties in a Transfer record,
 * then settles the capital's city, political points and relations, and only afterwards walks the
 * areas, whose handling reads those relations. Wars of the new controller are taken over once the
 * areas are done. Releasing a fallen nation's conquered minors runs both steps on each of them,
 * stripping before transferring. The shared helpers mark the records they change, and
 * message_buffer carries texts from the area rules to the headlines.
 */
#include "rules/nations/nation_falls.h"

#include "ai/answers/unit_operations.h"
#include "combat/blockade_run.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/diplomacy/prisoner_release.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_fall_passes.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/relations.h"
#include "rules/nations/territory_forces.h"
#include "rules/units/unit_counters.h"

#include <initializer_list>
#include <string>

namespace ardensk {

namespace {

// Goes by area number, so these areas count as the nation's own even while AINFO.nation names
// somebody else.
bool is_state63_area(int nation, int area)
{
    return nation == kCreatableState63 && area >= kState63FirstArea && area <= kState63LastArea;
}

// The areas a nation owns, nation 63 with its own three besides.
bool owned_by(int nation, int area) { return ainfo[area].nation == nation || is_state63_area(nation, area); }

void set_area_controller(int area, int nation)
{
    ainfo[area].controller = static_cast<std::int8_t>(nation);
    mark_area_changed(area);
}

void set_province_controller(int province, int nation)
{
    // An area may name no province in use; it is passed over here, so callers can hand on its
    // province number unchecked.
    if (!province_info.used(province)) return;
    province_info[province].controller = nation;
    mark_province_changed(province);
}

// Ends every relation between the nation and the others, both ways; each
// partner whose entry changed is marked.
void cut_all_relations(int nation)
{
    NATION& n = nation_info[nation];
    for (int i = 0; i < kNationCount; ++i) {
        // Both directions are looked at because a relation may stand on one side alone. The nation
        // itself is not marked here; clear_fallen_nation and transfer_nation do that before
        // calling.
        if (n.relation[i] == 0 && nation_info[i].relation[nation] == 0) continue;
        set_pair_relation(nation, i, RELATION_NEUTRAL);
        mark_nation_changed(i);
    }
}

// A unit of the fallen nation (or lent by it) leaves the map.
void clear_unit_of_fallen(int unit, int nation)
{
    COUNTER& u = unit_info[unit];
    // Kept before the unit moves, since the area it left has to be marked at the end.
    const int area = u.area;
    // A lent unit returns to its owner first, so that it enters the force pool as that nation's
    // unit and not as the borrower's.
    if (u.lender == nation) {
        u.nation = static_cast<std::int8_t>(nation);
        u.lender = -1;
    }
    const int leader = u.leader_link;
    // The link may hold the commanding code instead of a unit number, so that value is excluded
    // before it is used as an index. The link is cut on both sides before either unit moves,
    // leaving neither pointing at the other.
    if (leader != kLeaderLinkCommanding && unit_is_kind(leader, UNIT_KIND_LEADER)) {
        u.leader_link = -1;
        unit_info[leader].leader_link = -1;
        (void)move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    }
    const int kind = unit_kind(unit);
    if (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_GARRISON) remove_unit_from_play(unit);
    else if (kind == UNIT_KIND_LEADER) (void)move_leader(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    else (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(unit);
    mark_area_changed(area);
}

// The new controller of a fallen nation: the conqueror, or the major that
// holds the conqueror as its free state. A conqueror that is nobody's free
// state keeps what it took.
int new_controller_of(int conqueror)
{
    // If state 76 is the free state of major 5, what 76 conquers goes to 5. A minor tied to a
    // major by another relation, conquest for example, keeps its gains in its own name.
    if (is_major_power(conqueror)) return conqueror;
    int partner = -1;
    int code = 0;
    (void)political_status(conqueror, partner, code);
    if (code == RELATION_FREE_STATE && nation_info.used(partner)) return partner;
    return conqueror;
}

// The parties of one transfer, fixed before the area loop so that the areas are judged by the same
// facts. Conqueror and controller differ when a free state conquers for its major.
struct Transfer {
    int fallen;
    int previous;     // previous controller, -1 for none
    int conqueror;
    int controller;   // the new controller N
    // True for a transfer that is not quiet, from a nation that is no major to a major;
    // hand_over_own_area chooses the partner it accepts by it.
    bool points_moved;
};

void break_blockade(int area)
{
    if (port_blockader(area) != -1) force_blockade_run(area, 1);
}

// An area of another nation that the fallen nation held.
void hand_over_held_area(const Transfer& t, int area)
{
    mark_area_changed(area);
    // The port is dealt with while the old controller is still recorded, and the units are
    // relocated after the new one is stored.
    if (ainfo[area].port != 0 && at_war(t.previous, t.conqueror)) {
        break_blockade(area);
        blockade_fleets_enter_port(area);
    }
    set_area_controller(area, t.controller);
    relocate_units_in_area(area);
}

bool is_one_of(int n, std::initializer_list<int> nations)
{
    // Previous controller and partner may be -1 for none. Without this line an area that nobody
    // holds would match such a missing party and be handed over as if one of them held it.
    if (n == -1) return false;
    for (int x : nations)
        if (x == n) return true;
    return false;
}

// Whose forces must leave an area the new controller took: any nation not
// the conqueror's own, not controlled by it, neither at war nor allied
// with it. The new controller's own forces stay.
bool must_leave(const Transfer& t, int j)
{
    if (j == t.conqueror || j == t.controller || controlling_power(j) == t.conqueror) return false;
    const int r = relation_of(t.conqueror, j);
    return r != RELATION_WAR && r != RELATION_ALLIED;
}

// An area the fallen nation owned.
void hand_over_own_area(const Transfer& t, int area)
{
    AINFO& a = ainfo[area];
    mark_area_changed(area);
    set_area_controller(area, t.controller);
    const int held = resolve_area_control(area);
    headline_message_buffer();
    // A conqueror that is no major, in a transfer that moved no points, brings its own partner
    // into the list of accepted holders; otherwise the partner of the fallen nation is used.
    const int partner = !t.points_moved && !is_major_power(t.conqueror) ? status_partner_of(t.conqueror)
                                                                        : status_partner_of(t.fallen);
    // When an outsider holds the area, the area's new controller stays recorded, but province,
    // city, foreign forces and port are left as they are.
    if (!is_one_of(held, {t.fallen, t.controller, t.conqueror, t.previous, partner})) return;
    set_province_controller(a.province, t.controller);
    // A city with units at war with the new controller inside keeps its present holder.
    if (a.city_size > 0 && !at_war(t.controller, find_hostile_city_unit_nation(area))) {
        a.city_controller = t.controller;
        mark_area_changed(area);
    }
    // The previous controller is sent out by a test of its own, because must_leave would let it
    // stay when it is at war or allied with the conqueror.
    if (t.conqueror != t.previous && nation_info.valid_index(t.previous) && land_factors_of(t.previous, area) > 0)
        evacuate_forces_with_headline(t.previous, area, 0);
    for (int j : nation_info.used_indices())
        if (must_leave(t, j) && land_factors_of(j, area) > 0) evacuate_forces_with_headline(j, area, 0);
    if (a.port != 0) {
        const bool fleets_must_leave = find_port_to_evacuate_in_area(t.conqueror, area) != -1 ||
                                       find_port_to_evacuate_in_area(t.previous, area) != -1;
        // A blockade is broken when the conqueror or the previous controller has a port to
        // evacuate here; blockading fleets are sent into port in either case.
        if (fleets_must_leave) break_blockade(area);
        blockade_fleets_enter_port(area);
    }
    relocate_units_in_area(area);
}

// The fallen nation takes war toward every enemy of its new controller.
void join_wars_of_controller(int fallen, int controller)
{
    for (int i = 0; i < kNationCount; ++i) {
        if (i == fallen || i == controller || !at_war_either_way(controller, i)) continue;
        // Relies on transfer_nation having set the conquered relation beforehand; if neither side
        // shows it, no war is taken over.
        const bool conquered = relation_of(controller, fallen) == RELATION_CONQUERED ||
                               relation_of(fallen, controller) == RELATION_CONQUERED;
        if (!conquered) continue;
        set_pair_relation(fallen, i, RELATION_WAR);
        mark_nation_changed(i);
    }
}

// Nation 63 keeps its capital as its own, city and land alike.
void state63_keeps_capital(int capital)
{
    if (!ainfo.used(capital)) return;
    AINFO& c = ainfo[capital];
    c.city_controller = kCreatableState63;
    c.controller = kCreatableState63;
    c.nation = kCreatableState63;
    mark_area_changed(capital);
}

// Nation 63 owns province 79 and every province it controls.
void state63_keeps_provinces()
{
    for (int p : province_info.used_indices()) {
        PROVINCE& pr = province_info[p];
        if (p != kProvinceFollowingCity && pr.controller != kCreatableState63) continue;
        pr.owner = kCreatableState63;
        pr.controller = kCreatableState63;
        mark_province_changed(p);
    }
}

}  // namespace

int fall_capital_of(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    // Three minors fall by a fixed capital, whatever their record names.
    constexpr int kFixedCapitals[][2] = {{31, 625}, {34, 654}, {36, 696}};
    int capital = nation_info[nation].capital_area;
    for (const auto& [fixed_nation, fixed_capital] : kFixedCapitals)
        if (nation == fixed_nation) capital = fixed_capital;
    return ainfo.used(capital) ? capital : -1;
}

int land_factors_of(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    return sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
}

int enemy_land_factors_against(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(area)) return 0;
    return sum_enemy_land_factors_in_area(nation, area) + sum_enemy_city_factors(nation, area);
}

int major_behind(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    return is_major_power(nation) ? nation : controlling_power(nation);
}

int status_partner_of(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    int partner = -1;
    int code = 0;
    (void)political_status(nation, partner, code);
    return partner;
}

void change_political_points(int nation, int change)
{
    if (!nation_info.valid_index(nation)) return;
    // The sum is stored in a signed byte before it is clamped, so a change must keep it within
    // -128 to 127. From the highest legal value, 39, a change of 1 stores 40 until the clamp runs.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + change);
    (void)clamp_political_points(nation);
    mark_nation_changed(nation);
}

void headline_message_buffer()
{
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands. The buffer is not emptied afterwards.
    if (message_buffer[0] != '\0') add_headline(bounded_text("%s", message_buffer));
}

void remove_unit_from_play(int unit)
{
    if (!unit_info.used(unit)) return;
    // Area and kind are read first because the steps below take the unit out of its box and reset
    // it. The garrison's counter is deleted last, after it has been unlinked and emptied.
    const int area = unit_info[unit].area;
    const bool garrison = unit_kind(unit) == UNIT_KIND_GARRISON;
    leave_box_list(unit);
    reset_unit_to_pool(unit);
    if (garrison) delete_unit_counter(unit);
    mark_unit_changed(unit);
    if (ainfo.valid_index(area)) mark_area_changed(area);
}

void clear_fallen_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    mark_nation_changed(nation);
    // Other kinds keep their status here; release_conquered_dependants sets that of its minors
    // itself.
    if (n.kind == NATION_KIND_MAJOR) n.status = NATION_STATUS_OUT;
    cut_all_relations(nation);
    for (int i = 0; i < kNationCount; ++i) {
        if (n.trade[i] == 0) continue;
        n.trade[i] = 0;
        nation_info[i].trade[nation] = 0;
        mark_nation_changed(i);
    }
    // The nation's own areas and their provinces return to its control, whoever occupied them, so
    // a transfer that follows starts from the nation's land in its own hands.
    for (int a : ainfo.used_indices()) {
        if (!owned_by(nation, a)) continue;
        set_area_controller(a, nation);
        set_province_controller(ainfo[a].province, nation);
    }
    // Has to come before the loop below, which takes the nation's units off the map.
    if (count_nation_units(nation) > 0) save_nation_ship_factors(nation);
    for (int u : unit_info.used_indices()) {
        const COUNTER& c = unit_info[u];
        // Covers units the nation owns, has borrowed or has lent out. Those whose location is no
        // area, being off the map already, are passed over.
        if (!ainfo.valid_index(c.area) || (c.nation != nation && c.lender != nation)) continue;
        clear_unit_of_fallen(u, nation);
    }
    clear_pool_infantry_and_cavalry(nation);
}

void transfer_nation(int fallen, int previous_controller, int conqueror, bool quiet)
{
    if (!nation_info.used(fallen) || !nation_info.used(conqueror) || fallen == conqueror) return;
    const int previous = nation_info.used(previous_controller) ? previous_controller : -1;
    const int controller = new_controller_of(conqueror);
    // Happens when a free state conquers its own major: if 76 belongs to 5 and takes 5, the new
    // controller would be 5 itself, so nothing is changed.
    if (controller == fallen) return;
    mark_nation_changed(controller);
    mark_nation_changed(fallen);
    const int capital = fall_capital_of(fallen);
    if (fallen == kCreatableState63) {
        state63_keeps_capital(capital);
    } else if (ainfo.used(capital)) {
        ainfo[capital].city_controller = controller;
        mark_area_changed(capital);
    }
    const bool points_moved = !quiet && !is_major_power(fallen) && is_major_power(controller);
    // If nation 3 held the fallen minor and major 0 takes it, 0 gains a point and 3 loses one.
    // When the previous controller is no major, the power controlling it pays; with none behind
    // it, nobody does.
    if (points_moved) {
        change_political_points(controller, 1);
        if (previous != -1) change_political_points(major_behind(previous), -1);
    }
    // Must precede the conquered relation set below, which it would otherwise erase.
    cut_all_relations(fallen);
    // Ownership is what this secures; the area loop can still give control of these provinces to
    // the new controller.
    if (fallen == kCreatableState63) state63_keeps_provinces();
    set_pair_relation(controller, fallen, RELATION_CONQUERED);
    release_prisoners(controller, fallen);
    const Transfer t{fallen, previous, conqueror, controller, points_moved};
    for (int a : ainfo.used_indices()) {
        // Land of others that the fallen nation controlled takes the first branch. Its own land
        // takes the second, whoever controls it at present.
        if (!owned_by(fallen, a) && ainfo[a].controller == fallen) hand_over_held_area(t, a);
        else if (owned_by(fallen, a)) hand_over_own_area(t, a);
    }
    join_wars_of_controller(fallen, controller);
    if (quiet) return;
    const std::string text = bounded_text("%s Falls To %s", nation_info[fallen].name, nation_info[controller].name);
    // The text also stays in message_buffer after the headline is added; a quiet transfer leaves
    // the buffer without it.
    set_text(message_buffer, text.c_str());
    add_headline(text);
}

int release_conquered_dependants(int fallen, int conqueror)
{
    if (!nation_info.valid_index(fallen)) return 0;
    // Read before the loop and passed on as the previous controller of the released minors.
    const int previous = status_partner_of(fallen);
    int released = 0;
    for (int i : nation_info.used_indices()) {
        if (i == fallen || nation_info[i].kind != NATION_KIND_MINOR) continue;
        if (relation_of(i, fallen) != RELATION_CONQUERED) continue;
        // Ships in port are dealt with first, since clearing the nation takes its units off the
        // map. The relation was tested above because clearing wipes it as well. If the conqueror
        // is no nation in use, the transfer does nothing, and the minor is left without relations
        // yet still counted.
        destroy_ships_in_nation_ports(i);
        clear_fallen_nation(i);
        transfer_nation(i, previous, conqueror, false);
        nation_info[i].status = NATION_STATUS_NORMAL;
        ++released;
    }
    return released;
}

void resolve_nation_falls()
{
    // Capitals are settled before provinces, and prisoners are released last so that the relations
    // both passes leave behind decide who is at peace.
    resolve_capital_falls();
    resolve_province_falls();
    release_prisoners_at_peace();
}

}  // namespace ardensk
