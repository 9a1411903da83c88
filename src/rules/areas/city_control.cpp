/*
 * Works out who holds a city when a siege ends, a city falls or a phase closes, and writes the
 * answer into the shared area records. Who besieges and who faces whom comes from the siege and
 * box queries, and ordinary ownership from resolve_area_control. A holder change goes together
 * with the siege flag, so the besieger has to be read before that flag is cleared. The fall of a
 * city also leaves its text in message_buffer for the caller.
 */
#include "rules/areas/city_control.h"

#include <cstdio>
#include <cstring>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/areas/area_control.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"

namespace ardensk {

namespace {

// Any nation's garrison in any box will do; -1 when there is none.
int first_garrison_in(int area)
{
    return area_scan::first_unit_in(area, [](int unit, const COUNTER&) { return unit_is_kind(unit, UNIT_KIND_GARRISON); });
}

// An area without a city carries the literal name "None".
bool has_city(const AINFO& a) { return std::strcmp(a.city_name, "None") != 0; }

// An area already besieged is left alone, so it is not marked changed for nothing.
void set_siege(int area)
{
    if (ainfo[area].siege == 1) return;
    ainfo[area].siege = 1;
    mark_area_changed(area);
}

bool faced_in_city(int nation, int area)
{
    return enemy_faces_box(nation, area, AREALOC_CITY_FIRST, 0) != 0 ||
           enemy_faces_box(nation, area, AREALOC_CITY_OPPOSING, 0) != 0;
}

}  // namespace

int recheck_city_control(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    const int c = a.city_controller;
    const int b = city_besieger(area);
    // The holder is tested first, so when neither side faces the other the siege ends and the
    // holder keeps the city.
    if (a.siege != 0) {
        if (!faced_in_city(c, area)) {
            clear_siege_flag(area);
            return c;
        }
        if (faced_in_city(b, area)) return c;
        a.city_controller = b;
        clear_siege_flag(area);
        return b;
    }
    const int holder = c == -1 ? resolve_area_control(area) : c;
    a.city_controller = holder;
    mark_area_changed(area);
    return holder;
}

int find_warring_nation_in_area(int area)
{
    if (!ainfo.valid_index(area)) return -1;
    const int besieger = city_besieger(area);
    // Nations are flagged once however many units they have, while units counts every unit that
    // qualifies.
    bool flagged[kNationCount] = {};
    int units = 0;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER& u) {
        if (!nation_info.valid_index(u.nation)) return;
        const bool garrison = unit_is_kind(unit, UNIT_KIND_GARRISON);
        // Corps of the besieger and of nations it controls are left out here, but garrisons count
        // whichever side they are on.
        const bool city_corps = unit_is_kind(unit, UNIT_KIND_CORPS) && area_scan::in_city_box(u) &&
                                u.nation != besieger && (besieger == -1 || controlling_power(u.nation) != besieger);
        if (!garrison && !city_corps) return;
        flagged[u.nation] = true;
        ++units;
    });
    if (units < 2) return -1;
    // The lowest numbered nation of a warring pair is returned: with only 3 and 7 flagged and at
    // war, the answer is 3.
    for (int i = 0; i < kNationCount; ++i)
        for (int j = 0; flagged[i] && j < kNationCount; ++j)
            if (j != i && flagged[j] && at_war(j, i)) return i;
    return -1;
}

void refresh_city_controller(int area)
{
    if (!ainfo.valid_index(area) || ainfo[area].siege == 0) return;
    const int garrison = first_garrison_in(area);
    if (garrison == -1) {
        (void)recheck_city_control(area);
    } else if (unit_info[garrison].slot == besieger_city_box(area)) {
        // A garrison in the besiegers' box means they are inside, so its nation takes the city.
        // One in another box leaves the holder as it was.
        ainfo[area].city_controller = unit_info[garrison].nation;
    }
    mark_area_changed(area);
}

int resolve_city_fall(int area)
{
    // Emptied first so that a return without a besieger leaves no older text behind.
    message_buffer[0] = '\0';
    if (!ainfo.valid_index(area)) return -1;
    AINFO& a = ainfo[area];
    const int b = city_besieger(area);
    // The besiegers step out on their own side, from the opposing city box to the opposing field
    // box or from the first to the first.
    if (besieger_city_box(area) == AREALOC_CITY_OPPOSING)
        (void)move_units_between(-1, area, AREALOC_CITY_OPPOSING, area, AREALOC_FIELD_OPPOSING);
    else
        (void)move_units_between(-1, area, AREALOC_CITY_FIRST, area, AREALOC_FIELD_FIRST);
    // Marked before the flags are cleared, because the return for a missing besieger below skips
    // the later mark.
    if (a.siege != 0 || a.battle_pending != 0) mark_area_changed(area);
    a.siege = 0;
    a.battle_pending = 0;
    if (!nation_info.valid_index(b)) return -1;
    // Asked while the blockade flag still stands; it is cleared further down, before the fleets
    // enter the port.
    const bool blockader = port_blockader(area) == b;
    a.city_controller = b;
    // The test is against the controller of the area, not the former holder of the city.
    if (at_war(b, a.controller)) destroy_ships_building(area);
    if (blockader) {
        a.portblockade = 0;
        blockade_fleets_enter_port(area);
    }
    reset_capital_status(area);
    mark_area_changed(area);
    // A text longer than the buffer is cut at its end.
    if (std::snprintf(message_buffer, sizeof message_buffer, "City Of %s Has Fallen To %s", a.city_name,
                      nation_info[b].name) < 0)
        message_buffer[0] = '\0';
    return b;
}

int recheck_cities_find_overfull() { return recheck_cities_find_overfull_from(0); }

int recheck_cities_find_overfull_from(int first_area)
{
    // The scan stops at the first overfull city, so the cities after it are not rechecked until a
    // call starts beyond it.
    for (int area = first_area < 0 ? 0 : first_area; area < kAreaCount; ++area) {
        AINFO& a = ainfo[area];
        if (!has_city(a)) continue;
        const int garrison = first_garrison_in(area);
        if (garrison != -1) {
            (void)resolve_area_control(area);
            const int g = unit_info[garrison].nation;
            const int cc = a.city_controller;
            // A garrison takes the city only from a holder it is at war with, and a siege starts
            // if the new holder is faced there.
            if (g != cc && at_war(g, cc)) {
                a.city_controller = g;
                mark_area_changed(area);
                if (faced_in_city(g, area)) set_siege(area);
            }
        }
        if (sum_box_land_factors(area, AREALOC_CITY_FIRST) > 0 && sum_box_land_factors(area, AREALOC_CITY_OPPOSING) > 0)
            set_siege(area);
        // Each city box is measured alone: a city of size 2 has room for 10, so 11 factors in one
        // box are too many, but 6 in each are not. A besieged city is not reported.
        const int room = 5 * a.city_size;
        if (a.siege == 0 && (sum_box_land_factors(area, AREALOC_CITY_FIRST) > room ||
                             sum_box_land_factors(area, AREALOC_CITY_OPPOSING) > room))
            return area;
    }
    return -1;
}

void set_minor_area_control(int area)
{
    if (!ainfo.valid_index(area)) return;
    AINFO& a = ainfo[area];
    if (!nation_info.valid_index(a.nation) || is_major_power(a.nation)) return;
    int partner = -1;
    int code = 0;
    political_status(a.nation, partner, code);
    // A free state or conquered minor goes to its partner, and code 0 leaves it to itself. Any
    // other code leaves holder at -1 and the area untouched.
    int holder = -1;
    if (code == RELATION_FREE_STATE || code == RELATION_CONQUERED) holder = partner;
    else if (code == 0) holder = a.nation;
    if (!nation_info.valid_index(holder)) return;
    // Compared before the two assignments, which would otherwise hide the change.
    if (a.controller != holder || a.city_controller != holder) mark_area_changed(area);
    a.controller = static_cast<std::int8_t>(holder);
    a.city_controller = holder;
}

void settle_garrisoned_minor_city(int area)
{
    if (!ainfo.valid_index(area) || !has_city(ainfo[area]) || first_garrison_in(area) == -1) return;
    if (!nation_info.valid_index(ainfo[area].nation) || is_major_power(ainfo[area].nation)) return;
    (void)resolve_area_control(area);
    // No one is told at the start of a game that a city is held.
    message_buffer[0] = '\0';
}

}  // namespace ardensk
