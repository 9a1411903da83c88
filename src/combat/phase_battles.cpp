/*
 * Turns the contact pairs already numbered in COUNTER.battle_state into battle records, one per
 * area in slot 0. The boxes of a chosen area are read position by position; each unit that
 * qualifies is listed on a side of the record, while its side's nation and ratings and the kind of
 * battle are gathered apart. Once both sides have units, the type is settled, the sides are put in
 * order and a one-sided fight is marked trivial; otherwise the record is emptied again. Pairing
 * must come first, since a unit with battle_state 0 is not listed.
 */
#include "combat/phase_battles.h"

#include <cstdio>
#include <utility>

#include "combat/battle_creation.h"
#include "combat/battle_setup.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_queries.h"

namespace ardensk {
namespace {

// What a side's units tell while a battle is built: its nation and its
// best commander's ratings as met.
struct SideData {
    int nation = -1;     ///< -1 until a unit of the side is listed
    int strategic = 0;   ///< strategic rating taken with the nation
    int tactical = 0;    ///< tactical rating taken with the nation
    int seniority = 0;   ///< seniority taken with the nation
};

// The working state of one battle. The record b is the live one in battles, so units go into it at
// once, while nations, ratings and type wait here until the sides are settled.
struct Build {
    Build(BATTLE& battle, int a, int nation) : b(battle), area(a), c(nation) {}
    BATTLE& b;
    int area;
    int c;                         ///< the current nation
    int type = -1;                 ///< kind of battle so far; -1 undecided
    SideData side[2];
    // Set by the field boxes alone; both must be true for build_area_battle to make it a field
    // battle.
    bool in_field[2] = {false, false};
};

void take_side_data(SideData& data, const COUNTER& u)
{
    // A unit is passed over only when it is no better in strategic rating and also lower in
    // seniority. With 3 and seniority 2 held, a unit of 4 and seniority 1 takes over, and so does
    // one of 1 and seniority 2. Nation and ratings move together, so they come from the same unit.
    if (u.strategic_rating <= data.strategic && u.seniority < data.seniority) return;
    data.nation = u.nation;
    data.strategic = u.strategic_rating;
    data.tactical = u.tactical_rating;
    data.seniority = u.seniority;
}

void list_unit(Build& build, int side, int unit)
{
    // Indexed by unit number, not by box position; an entry of -1 means the unit is not listed.
    build.b.units[side][unit] = get_unit_size_class(unit);
    take_side_data(build.side[side], unit_info[unit]);
}

bool nation_has_forces(int c, int area)
{
    // Corps, factors and fleets are different measures, so the sum means nothing beyond being
    // above zero or not.
    const int total = count_friendly_mobile_corps(c, area) + sum_own_field_land_factors(c, area) +
                      sum_own_city_land_factors(c, area) + nation_has_fleet_in_area(c, area) +
                      nation_naval_strength(c, area);
    return total > 0;
}

// True when c is the nation or, for a minor, its political-status partner.
bool current_nation_leads(int c, int nation)
{
    if (nation == c) return true;
    // Only a minor is looked up: a major power other than c does not count as led by c, whatever
    // their relation.
    if (!nation_info.used(nation) || nation_info[nation].kind != NATION_KIND_MINOR) return false;
    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    return partner == c;
}

// The port and blockade fleets that join the battle are the paired ones at
// war with a paired fleet across the port.
bool at_war_across_port(int area, int unit, int opposing_box)
{
    for (int w : ainfo[area].loc_units[opposing_box])
        if (unit_info.used(w) && unit_info[w].battle_state == 1 &&
            at_war_either_way(unit_info[unit].nation, unit_info[w].nation))
            return true;
    return false;
}

// One box entry at position j; false ends the position.
bool take_box_entry(Build& build, int box, int unit)
{
    // An empty position returns true so that the other boxes are still read at the same position.
    if (!unit_info.used(unit)) return true;
    const COUNTER& u = unit_info[unit];
    const bool has_port = ainfo[build.area].port != PORT_NONE;
    switch (box) {
    case AREALOC_CITY_FIRST:
    case AREALOC_CITY_OPPOSING:
        if (u.battle_state == 2) {
            list_unit(build, 0, unit);
            return false;
        }
        if (u.area != build.area) return false;
        if (u.battle_state == 1) {
            build.type = BATTLE_TYPE_SIEGE;
            list_unit(build, box == AREALOC_CITY_FIRST ? 0 : 1, unit);
        }
        return true;
    case AREALOC_FIELD_FIRST:
    case AREALOC_FIELD_OPPOSING:
        if (u.battle_state == 1) {
            const int side = box == AREALOC_FIELD_FIRST ? 0 : 1;
            build.type = BATTLE_TYPE_FIELD;
            build.in_field[side] = true;
            list_unit(build, side, unit);
        }
        return true;
    case AREALOC_PORT:
        if (u.battle_state != 1) return true;
        if (!at_war_across_port(build.area, unit, AREALOC_BLOCKADE)) return false;
        build.type = has_port && current_nation_leads(build.c, u.nation) ? BATTLE_TYPE_PORT_ATTACK : BATTLE_TYPE_NAVAL;
        list_unit(build, 0, unit);
        return true;
    case AREALOC_BLOCKADE:
        if (u.battle_state != 1 || !at_war_across_port(build.area, unit, AREALOC_PORT)) return true;
        // The blockade box is read after the port box, so this type replaces the one a port fleet
        // set at the same position.
        build.type =
            has_port && current_nation_leads(build.c, u.nation) ? BATTLE_TYPE_NAVAL : BATTLE_TYPE_INTERCEPTION;
        list_unit(build, 1, unit);
        return true;
    default:
        return true;
    }
}

void gather_sides(Build& build, int phase_type)
{
    static constexpr int kLandBoxes[] = {AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING, AREALOC_FIELD_FIRST,
                                         AREALOC_FIELD_OPPOSING};
    static constexpr int kNavalBoxes[] = {AREALOC_PORT, AREALOC_BLOCKADE};
    // In a phase that is neither land nor naval movement nor land combat nothing is listed, and
    // the caller then empties the record.
    const bool land = phase_type == PHASE_LAND_MOVE || phase_type == PHASE_LAND_COMBAT;
    const bool naval = phase_type == PHASE_NAVAL_MOVE;
    for (int j = 0; j < AREALOC_BOX_CAPACITY; ++j) {
        // Renewed for each position: a false return skips only the later boxes at this position. A
        // port fleet with no enemy across the port keeps the blockade unit beside it from being
        // read, but the next position starts afresh.
        bool go_on = true;
        if (land)
            for (int box : kLandBoxes)
                if (go_on) go_on = take_box_entry(build, box, ainfo[build.area].loc_units[box][j]);
        if (naval)
            for (int box : kNavalBoxes)
                if (go_on) go_on = take_box_entry(build, box, ainfo[build.area].loc_units[box][j]);
    }
}

// A minor or creatable state held as a free state fights under its partner.
int side_nation_for_battle(int nation)
{
    if (!nation_info.used(nation) || nation_info[nation].kind == NATION_KIND_MAJOR) return nation;
    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    // Under any other status, or without a partner, the nation fights in its own name.
    return code == RELATION_FREE_STATE && partner >= 0 ? partner : nation;
}

// A siege of the current nation's own city that it outnumbers is a
// garrison attack.
bool garrison_attack(const Build& build)
{
    const int c = build.c;
    const int controller = ainfo[build.area].city_controller;
    // A city held by a free state of c counts as c's own.
    if (controller != c && relation_of(controller, c) != RELATION_FREE_STATE) return false;
    const int enemy = sum_enemy_land_factors_in_area(c, build.area) + sum_enemy_city_factors(c, build.area);
    const int own = sum_own_field_land_factors(c, build.area) + sum_own_city_land_factors(c, build.area);
    // Equal strength is not enough: 10 factors against 9 make a garrison attack, 10 against 10
    // leave a siege.
    return enemy < own;
}

// Must run before attacker, defender and ratings are copied to the record, because it exchanges
// only the gathered side data and the listed units.
void swap_sides(Build& build)
{
    std::swap(build.side[0], build.side[1]);
    for (int unit = 0; unit < kUnitCount; ++unit) std::swap(build.b.units[0][unit], build.b.units[1][unit]);
}

void make_trivial_when_one_sided(BATTLE& b, int area)
{
    const int depot = find_depot_only_side(area, 0, 1);
    const int ratio = overwhelming_land_ratio(area, 0);
    // Either finding is enough: a side with nothing but a depot, or an overwhelming ratio.
    if (depot == -1 && ratio != 1) return;
    b.type = BATTLE_TYPE_TRIVIAL;
    const int local = get_local_nation();
    // The type is already changed here; which nation is local decides only whether the log line is
    // written.
    if (local != b.attacker && local != b.defender) return;
    char line[160];
    if (std::snprintf(line, sizeof line, "Trivial Combat In: %s ret %d ret1 %d ret2 %d", ainfo[area].name, depot, -1,
                      ratio) < 0)
        line[0] = '\0';
    debug_log(line);
}

void build_area_battle(int c, int phase_type, int area)
{
    BATTLE& b = battles[area][0];
    // A record left from an earlier attempt holds no units of this one.
    empty_battle_record(b, true);
    // The combat block is shared and not part of the record, so emptying the record does not clear
    // it. Losses left in the day's row would otherwise be added to this battle's.
    if (auto* losses = combat_day(combat_block.day_morale_loss, b.day); losses != nullptr)
        for (float& loss : *losses) loss = 0.0f;
    Build build(b, area, c);
    gather_sides(build, phase_type);
    // A nation still at -1 means that no unit was listed for that side. The other side may have
    // been filled, hence the second emptying.
    if (build.side[0].nation == -1 || build.side[1].nation == -1) {
        empty_battle_record(b, true);
        drop_uncommitted_loans(area, 0);
        return;
    }
    // Set only now that both sides exist; create_phase_battles passes over an area whose slot 0 is
    // in use, so a later call does not build the battle twice.
    b.in_use_flag = 1;
    b.undecided = 1;
    b.area = area;
    b.slot = 0;
    b.winner = kBattleNoWinner;
    // Up to here the type is that of the last entry that set one: a field pair at position 0 and a
    // city pair at position 1 leave a siege. Units from both field boxes make it a field battle
    // whatever the order, and the area's siege flag on the next line overrides even that.
    if (build.in_field[0] && build.in_field[1]) build.type = BATTLE_TYPE_FIELD;
    if (ainfo[area].siege == 1) build.type = BATTLE_TYPE_SIEGE;
    b.type = build.type;
    // Has to precede the tests against c below, so that units of c's free state are recognised as
    // c's side.
    for (SideData& data : build.side) data.nation = side_nation_for_battle(data.nation);
    if ((build.side[0].nation == c || build.side[1].nation == c) && b.type == BATTLE_TYPE_SIEGE &&
        garrison_attack(build))
        b.type = BATTLE_TYPE_GARRISON_ATTACK;
    if (build.side[1].nation == c) swap_sides(build);
    b.attacker = build.side[0].nation;
    b.defender = build.side[1].nation;
    for (int side = 0; side < 2; ++side) {
        b.strategic[side] = build.side[side].strategic;
        b.tactical[side] = build.side[side].tactical;
    }
    // Rolled before the trivial check, which may replace the naval type.
    if (b.type == BATTLE_TYPE_NAVAL) roll_wind_gauge(area, 0);
    make_trivial_when_one_sided(b, area);
    drop_uncommitted_loans(area, 0);
}

}  // namespace

void create_phase_battles(int phase_type, int area)
{
    const int c = game_state.current_nation;
    for (int a : ainfo.used_indices()) {
        if (area != -1 && a != area) continue;
        // Naming an area bypasses the contact flag, but the tests for a free slot and for forces
        // of the current nation still apply.
        if (area == -1 && ainfo[a].battle_pending == 0) continue;
        if (battles[a][0].in_use() || !nation_has_forces(c, a)) continue;
        build_area_battle(c, phase_type, a);
    }
}

}  // namespace ardensk
