/*
 * Moves land between nations and ends sieges and small wars. A cession takes one of two paths by
 * the kind of the province's owner: a major loses the single province, while a minor or creatable
 * state passes whole, with the nations it controls. A surrender first clears the city's units,
 * then settles garrison, blockade and siege, and moves the winner's units out last. Forces are
 * sent away around each change of ownership, so the order of the steps within a method matters,
 * and changed records are marked as the work goes on.
 */
#include "rules/diplomacy/cessions.h"

#include <vector>

#include "model/areas/geography.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/movement/area_evacuation.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/alliances.h"
#include "rules/nations/cities_after_side_change.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"
#include "rules/nations/territory_forces.h"
#include "rules/units/ai_garrison_creation.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/unit_counters.h"

namespace ardensk {
namespace {

bool minor_or_creatable(int nation)
{
    const int kind = nation_kind_of(nation);
    return kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE;
}

bool holds_controlled(int holder, int nation)
{
    const int code = relation_of(holder, nation);
    return code == RELATION_FREE_STATE || code == RELATION_DEPENDANT || code == RELATION_CONQUERED;
}

// Three tests in turn: the ceding nation must be the controlling power, its hold must be a valid
// free state or one of the relations in holds_controlled, and no third party's enemy may stand on
// the soil.
int minor_can_be_ceded(int ceding, int receiver, int owner)
{
    if (controlling_power(owner) != ceding) return -1;
    if (free_state_status(owner) != 1 && !holds_controlled(ceding, owner)) return -1;
    if (third_party_enemy_in_territory(ceding, receiver, owner) != -1) return -1;
    return 1;
}

int first_area_to_cede(int ceding, int receiver, int province)
{
    const PROVINCE& p = province_info[province];
    if (p.controller != ceding) return -1;
    const int capital = nation_info[ceding].capital_area;
    // The province with the ceding nation's capital cannot go. The test for a capital of 0 or more
    // keeps a nation without one from matching a province whose capital area is also unset.
    if (capital >= 0 && p.capital_area == capital) return -1;
    // One unit of the receiver anywhere in the province makes its first area in index order the
    // answer; without one, the search goes on to the first area that borders the receiver.
    const bool receiver_stands_there = unit_area_in_province(receiver, province) >= 0;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].province != province) continue;
        if (receiver_stands_there || area_borders_nation(area, receiver) == 1) return area;
    }
    return -1;
}

bool holds_province(int ceding, int owner, int province)
{
    switch (nation_kind_of(owner)) {
    case NATION_KIND_MINOR: return controlling_power(owner) == ceding;
    case NATION_KIND_MAJOR: return province_info[province].controller == ceding;
    case NATION_KIND_CREATABLE: return nation_info[owner].capital_area >= 0;
    default: return false;
    }
}

// A unit counts as belonging to the province by its first home province alone, and units with a
// negative area are passed over.
void feudal_units_go_home(int province)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area < 0 || unit_has_special_type(unit, SPECIAL_FEUDAL) != 1) continue;
        if (u.home_provinces[0] != province) continue;
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
    }
}

void clear_ceded_areas(const std::vector<int>& areas)
{
    for (int area : areas) {
        // The destination is read back after the call: a valid area gives the moved headline, -1
        // the removed one, and the untouched starting marker gives none.
        int destination = kEvacuationNoneTaken;
        evacuate_area(-1, area, destination, 0, 1);
        if (ainfo.valid_index(destination))
            add_headline(bounded_text("%s Forces Moved To %s", ainfo[area].name, ainfo[destination].name));
        else if (destination == -1)
            add_headline(bounded_text("%s Forces Removed", ainfo[area].name));
    }
}

void cede_major_province(int ceding, int receiver, int owner, int province)
{
    // The owner is the province's home nation and can differ from the ceding one, because a
    // major's province is ceded by whoever controls it. A war between that owner and the receiver
    // ends here.
    if (at_war_either_way(owner, receiver)) {
        set_pair_relation(owner, receiver, RELATION_NEUTRAL);
        mark_nation_changed(receiver);
    }
    PROVINCE& p = province_info[province];
    p.controller = receiver;
    if (ainfo.valid_index(p.capital_area)) ainfo[p.capital_area].city_controller = receiver;
    std::vector<int> moved;
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        if (a.province != province) continue;
        mark_area_changed(area);
        a.controller = static_cast<std::int8_t>(receiver);
        // Ships under construction are lost with the port and do not pass to the receiver.
        if (a.port != 0) destroy_ships_building(area);
        if (a.city_size > 0) a.city_controller = receiver;
        moved.push_back(area);
    }
    // In the editor only the ownership records change; the units stay where they are.
    if (editor_mode != 0) return;
    feudal_units_go_home(province);
    // The evacuation waits until every area of the province has its new controller, which is why
    // the loop only collects the areas. Feudal units have already gone to the pool, so they are
    // not moved out with the rest.
    if (relation_of(ceding, receiver) != RELATION_ALLIED) clear_ceded_areas(moved);
}

void pass_nation(int nation, int receiver)
{
    release_conquered_dependants(nation, receiver);
    transfer_nation(nation, -1, receiver, false);
    nation_info[nation].status = NATION_STATUS_NORMAL;
    mark_nation_changed(nation);
}

void cede_minor(int ceding, int receiver, int owner)
{
    // The nations the minor controls are known before its ties are cut.
    std::vector<int> held;
    for (int i = 0; i < kNationCount; ++i)
        if (i != owner && nation_info.used(i) && controlling_power(i) == owner) held.push_back(i);
    release_conquered_dependants(owner, receiver);
    destroy_ships_in_nation_ports(owner);
    clear_fallen_nation(owner);
    // Both conditions are needed for the ceding nation's forces to stay: the alliance and an
    // access entry of at least 1. An ally without access still has to leave.
    const bool stays = relation_of(ceding, receiver) == RELATION_ALLIED && nation_info[ceding].access[receiver] >= 1;
    if (!stays) remove_forces_from_territory(owner, ceding);
    transfer_nation(owner, -1, receiver, false);
    nation_info[owner].status = NATION_STATUS_NORMAL;
    // Each nation the minor controlled passes separately, after the minor itself, from the list
    // taken at the start.
    for (int i : held) pass_nation(i, receiver);
}

// The units of the surrendering city: captured, deleted, or noting the box
// the winner's units stand in. `from` and `to` are the boxes of the final
// move.
void take_city_units(int area, int winner, int& from, int& to)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area) continue;
        const int kind = unit_kind(unit);
        const bool in_city = u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING;
        const bool enemy = at_war(u.nation, winner);
        // Leaders and troops in either city box are captured, but depots and empty units are not.
        // Garrisons have their own branch below.
        if (enemy && in_city && kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_GARRISON && unit_is_empty(unit) != 1) {
            const bool inside = u.slot == AREALOC_CITY_FIRST;
            // Worked out before the unit is moved, because u refers to the live record. A captured
            // unit in AREALOC_CITY_FIRST gives AREALOC_CITY_OPPOSING as the start and
            // AREALOC_FIELD_OPPOSING as the end, so the winner's units leave on their own side.
            from = inside ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST;
            to = inside ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
            mark_unit_changed(unit);
            add_headline(bounded_text("%s Has Been Captured By %s", get_unit_display_name(unit),
                                      nation_name_of(winner)));
            if (kind == UNIT_KIND_LEADER) {
                move_leader(unit, LOCATION_CAPTURED, winner);
            } else {
                // The factors are credited before the counter goes to the pool, while the unit
                // still stands as it was captured.
                capture_unit_factors(unit, winner);
                move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            }
            continue;
        }
        if (enemy && in_city && kind == UNIT_KIND_GARRISON) {
            mark_unit_changed(unit);
            delete_unit_counter(unit);
            continue;
        }
        const bool own = u.nation == winner && unit_is_empty(unit) != 1;
        const bool held = controlling_power(u.nation) == winner && u.nation != winner && in_city &&
                          kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_GARRISON;
        // Only the end box is set here; the start box keeps what a captured unit gave it. When
        // several units match, the last one in index order decides.
        if (own || held) to = u.slot == AREALOC_CITY_FIRST ? AREALOC_FIELD_FIRST : AREALOC_FIELD_OPPOSING;
    }
}

}  // namespace

// Only -1 has one meaning for both kinds of owner: a major's province answers with an area number,
// a minor's with plain 1. Callers should therefore test against -1.
int can_cede_area(int ceding, int receiver, int province)
{
    if (!province_info.used(province) || !nation_info.valid_index(ceding)) return -1;
    const int owner = province_info[province].owner;
    if (minor_or_creatable(owner)) return minor_can_be_ceded(ceding, receiver, owner);
    if (is_major_power(owner)) return first_area_to_cede(ceding, receiver, province);
    return -1;
}

int cede_province(int ceding, int receiver, int province)
{
    if (!province_info.used(province) || !nation_info.valid_index(ceding) || !nation_info.valid_index(receiver))
        return 0;
    int owner = province_info[province].owner;
    if (!nation_info.valid_index(owner)) return 0;
    mark_nation_changed(owner);
    mark_province_changed(province);
    if (nation_kind_of(owner) == NATION_KIND_CREATABLE && nation_info[owner].capital_area == -1) {
        // A state without a capital gives the province back and passes,
        // quietly, to the ceding nation; the province's owner before it
        // is the one that cedes it now.
        const int state = owner;
        return_province_to_previous_owner(province, state);
        // The owner must be read again, since the holding test and the choice between the two
        // kinds of cession below go by the new one.
        owner = province_info[province].owner;
        transfer_nation(state, -1, ceding, true);
        nation_info[state].status = NATION_STATUS_NORMAL;
        if (!nation_info.valid_index(owner)) return 0;
    }
    if (!holds_province(ceding, owner, province)) return 0;
    // For an owner that is not a major the named province only identifies the nation, all of which
    // changes hands.
    if (is_major_power(owner))
        cede_major_province(ceding, receiver, owner, province);
    else
        cede_minor(ceding, receiver, owner);
    return 1;
}

int area_surrenders(int area, int nation)
{
    if (!ainfo.used(area)) return 0;
    const int besieger = city_besieger(area);
    if (besieger < 0 && !nation_info.valid_index(nation)) return 0;
    // Unnamed, the winner is the besieger: the city's holder is the side
    // that gives the city up.
    int winner = nation_info.valid_index(nation) ? nation : besieger;
    // This applies even when a nation was named: the controlling power of such a besieger replaces
    // it as winner.
    if (minor_or_creatable(besieger) && free_state_status(besieger) != 1) winner = controlling_power(besieger);
    if (winner == -1) winner = ainfo[area].city_controller;
    if (!nation_info.valid_index(winner)) return 0;
    add_headline(bounded_text("%s Surrenders To %s", ainfo[area].city_name, nation_name_of(winner)));
    // Both boxes start out the same, so if no unit changes them the final move has one box as
    // start and end.
    int from = AREALOC_FIELD_FIRST;
    int to = AREALOC_FIELD_FIRST;
    take_city_units(area, winner, from, to);
    const int home = ainfo[area].nation;
    // A new garrison is raised only in the home nation's capital, and after the old garrisons have
    // been deleted.
    if (nation_info.valid_index(home) && nation_info[home].capital_area == area) ai_create_garrison(winner, area);
    mark_area_changed(area);
    // A winner that blockades this port itself lifts the blockade and brings its fleets in, but
    // only while no enemy fleet is found at sea there; otherwise the blockade stands.
    if (port_blockader(area) == winner && find_enemy_fleet_at_sea(winner, area) == -1) {
        ainfo[area].portblockade = 0;
        blockade_fleets_enter_port(area);
    }
    AINFO& a = ainfo[area];
    a.siege = 0;
    a.battle_pending = 0;
    a.city_controller = winner;
    // Only the city changes hands here. The area keeps its controller, and if that is an enemy of
    // the winner its ships under construction are destroyed.
    if (at_war(winner, a.controller)) destroy_ships_building(area);
    return move_units_between(-1, area, from, area, to);
}

void enforce_peace_with_minor(int major, int minor)
{
    if (!nation_info.valid_index(major) || !nation_info.valid_index(minor) || major == minor) return;
    make_peace_with_dependants(major, minor);
    add_headline(bounded_text("%s Enforced Peace With Minor %s", nation_name_of(major), nation_name_of(minor)));
    add_headline(bounded_text("%s -1 PP", nation_name_of(major)));
    gain_political_points(major, -1);
    // Forces go home in both directions before any city is given back, and the peace has been made
    // before either step.
    remove_forces_from_territory(major, minor);
    remove_forces_from_territory(minor, major);
    restore_city_holders(major, minor);
    restore_city_holders(minor, major);
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        // The two sides are treated differently: the major regains a city only in an area that is
        // its own by home nation as well as by control, while for the minor control of the area is
        // enough.
        if (a.controller == major && a.nation == major && a.city_controller == minor) {
            a.city_controller = major;
            mark_area_changed(area);
        } else if (a.controller == minor && a.city_controller == major) {
            a.city_controller = minor;
            mark_area_changed(area);
        }
    }
}

}  // namespace ardensk
