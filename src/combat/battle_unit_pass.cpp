/*
 * Sorts units onto the two sides of a prepared battle and writes the result into the battle
 * record, where an entry holds the unit's size class and -1 means not listed. One pass over the
 * used units clears entries on the wrong side, takes empty units off the map, applies the rules of
 * the battle's kind and then adds to the start counts. The kind must be settled and the side
 * nations worked out before that pass, because both steer it. The river check reads the finished
 * lists afterwards.
 */
#include "combat/battle_unit_pass.h"

#include "combat/battle_creation_parts.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/movement/unit_moves.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/unit_counters.h"
#include "rules/units/unit_factors.h"

namespace ardensk {

namespace {

constexpr int kLandCombatPhase = 6;
constexpr int kSpecialNationA = 76;  ///< nations whose lent units never follow their lender
constexpr int kSpecialNationB = 77;

bool in_box(const COUNTER& c, int area, int box_a, int box_b)
{
    return c.area == area && (c.slot == box_a || c.slot == box_b);
}

// One transport factor is enough to disqualify a fleet: 3 heavy and 1 transport gives false. This
// test limits the attacker's entries in apply_listing_rules; list_fleet_by_nation does not ask it.
bool has_fighting_ships(int unit)
{
    return (unit_current_factors(unit, FACTOR_HEAVY_SHIPS) > 0 || unit_current_factors(unit, FACTOR_LIGHT_SHIPS) > 0) &&
           unit_current_factors(unit, FACTOR_TRANSPORTS) == 0;
}

bool special_nation(int nation) { return nation == kSpecialNationA || nation == kSpecialNationB; }

// The loop relies on the factor types from guard to artillery having consecutive values.
int land_factors(int unit)
{
    int sum = 0;
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) sum += unit_current_factors(unit, t);
    return sum;
}

int ships(int unit)
{
    return unit_current_factors(unit, FACTOR_HEAVY_SHIPS) + unit_current_factors(unit, FACTOR_LIGHT_SHIPS);
}

// Clearing the other side keeps a unit from fighting on both; the siege and field rules write
// their entries directly and leave the other side alone.
void list_on(BATTLE& b, int side, int unit, int size)
{
    b.units[side][unit] = size;
    b.units[1 - side][unit] = -1;
}

// A unit that has no factors left leaves the map as the battle is prepared,
// so that it neither fights nor is shown: a garrison is deleted, any other
// unit goes to its force pool. Its list entries stay.
bool leaves_when_empty(const BATTLE& b, int unit)
{
    if (b.units[0][unit] == -1 && b.units[1][unit] == -1) return false;
    // Here -1 means the unit still has something; any other answer takes it off the map.
    if (unit_is_empty(unit) == -1) return false;
    if (unit_kind(unit) == UNIT_KIND_GARRISON) delete_unit_counter(unit);
    else move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    return true;
}

// The rules of the battle's kind that give a unit its entry.
void apply_listing_rules(BATTLE& b, int unit, int size)
{
    const COUNTER& c = unit_info[unit];
    const int kind = unit_kind(unit);
    const int area = b.area;
    const bool for_a = unit_belongs_to_side(unit, b.attacker, b.defender);
    const bool for_d = unit_belongs_to_side(unit, b.defender, b.attacker);
    switch (b.type) {
    case BATTLE_TYPE_SIEGE:
    case BATTLE_TYPE_GARRISON_ATTACK:
        if (!in_box(c, area, AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING) || kind == UNIT_KIND_FLEET || kind == UNIT_KIND_DEPOT) return;
        if (for_a && b.units[0][unit] == -1) b.units[0][unit] = size;
        if (for_d && b.units[1][unit] == -1) b.units[1][unit] = size;
        return;
    case BATTLE_TYPE_FIELD:
    case BATTLE_TYPE_TRIVIAL:
        if (!in_box(c, area, AREALOC_FIELD_FIRST, AREALOC_FIELD_OPPOSING) || (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_LEADER)) return;
        if (for_a && b.units[0][unit] == -1) b.units[0][unit] = size;
        if (for_d && b.units[1][unit] == -1) b.units[1][unit] = size;
        return;
    case BATTLE_TYPE_INTERCEPTION:
    case BATTLE_TYPE_PORT_ATTACK:
        if (!in_box(c, area, AREALOC_PORT, AREALOC_BLOCKADE)) return;
        // The defender's rule runs second and clears the attacker's entry, so a fleet that fits
        // both ends up defending until pass_unit looks at whom it serves.
        if (for_a && has_fighting_ships(unit) && b.units[0][unit] == -1) list_on(b, 0, unit, size);
        if (for_d && b.units[1][unit] == -1) list_on(b, 1, unit, size);
        return;
    case BATTLE_TYPE_NAVAL:
    case BATTLE_TYPE_FLEET_ENTRY: {
        if (c.slot != AREALOC_PORT && c.slot != AREALOC_BLOCKADE) return;
        // For a fleet entry the attacker may also draw fleets from bordering areas, while the rule
        // for lent fleets below stays with the battle's own area.
        const bool near = c.area == area || (b.type == BATTLE_TYPE_FLEET_ENTRY && border_type(c.area, area) != -1);
        if (near && for_a && has_fighting_ships(unit) && b.units[0][unit] == -1) list_on(b, 0, unit, size);
        const bool lent_against_a = c.lender != -1 && !special_nation(c.nation) && at_war(c.lender, b.attacker);
        if (c.area == area && lent_against_a && b.units[1][unit] == -1) list_on(b, 1, unit, size);
        return;
    }
    default: return;
    }
}

// First day: the commanders and the corps and land factors of each side.
void count_land_start(BATTLE& b, int unit, int size)
{
    const int kind = unit_kind(unit);
    if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_GARRISON) return;
    for (int side = 0; side < 2; ++side) {
        // The attacker's list is looked at first, and the return counts a unit once even if it was
        // entered on both. A defending corps with 8 land factors adds 1 to count 2 and 8 to count
        // 5; a garrison adds only its factors.
        if (b.units[side][unit] == -1) continue;
        list_on(b, side, unit, size);
        if (kind == UNIT_KIND_CORPS) ++b.start_counts[side == 0 ? 0 : 2];
        b.start_counts[side == 0 ? 4 : 5] += land_factors(unit);
        return;
    }
}

// A fleet fights for the side its nation serves or is allied with, unless
// it also serves or is allied with the other; the naval start counts grow
// only here, once for each fleet listed.
void list_fleet_by_nation(BATTLE& b, int unit, int size, const BattleSideNations& sides)
{
    const COUNTER& c = unit_info[unit];
    const int own[2] = {sides.attacker, sides.defender};
    const int named[2] = {b.attacker, b.defender};
    for (int side = 0; side < 2; ++side) {
        // A fleet outside the battle's area is considered only if an earlier rule already listed
        // it on this side, as with fleets entering from a bordering area.
        if (b.units[side][unit] == -1 && c.area != b.area) continue;
        const bool with = unit_serves(unit, own[side]) || relation_of(c.nation, named[side]) == RELATION_ALLIED;
        const bool against = unit_serves(unit, own[1 - side]) || relation_of(c.nation, named[1 - side]) == RELATION_ALLIED;
        // The two tests trade places for the other side, so at most one turn of the loop lists and
        // counts the fleet.
        if (!with || against) continue;
        list_on(b, side, unit, size);
        ++b.start_counts[side == 0 ? 1 : 3];
        b.start_counts[side == 0 ? 6 : 7] += ships(unit);
    }
}

// False when the unit left the map for lack of factors.
bool pass_unit(BATTLE& b, int unit, const BattleSideNations& sides)
{
    const COUNTER& c = unit_info[unit];
    const bool land = is_land_battle_type(b.type);
    const bool fleet = unit_kind(unit) == UNIT_KIND_FLEET;
    // Fleets pass without an area check, since a fleet entry may list them from next door.
    if (land ? (c.area != b.area || fleet) : !fleet) return true;
    // This comes before the check for empty units: one whose sole entry was on the enemy's list
    // becomes unlisted here and so stays on the map.
    if (unit_serves(unit, sides.attacker)) b.units[1][unit] = -1;
    if (unit_serves(unit, sides.defender)) b.units[0][unit] = -1;
    if (leaves_when_empty(b, unit)) return false;
    const int size = get_unit_size_class(unit);
    apply_listing_rules(b, unit, size);
    if (b.day == 1 && land) count_land_start(b, unit, size);
    if (fleet) {
        // Service outranks the listing rules: an attacker's fleet lent by a nation at war with the
        // attacker was put on the defender's list above, and moves back here with its entry
        // unchanged.
        if (b.units[1][unit] != -1 && unit_serves(unit, sides.attacker)) list_on(b, 0, unit, b.units[1][unit]);
        else if (b.units[0][unit] != -1 && unit_serves(unit, sides.defender)) list_on(b, 1, unit, b.units[0][unit]);
    }
    if (!land) list_fleet_by_nation(b, unit, size, sides);
    return true;
}

}  // namespace

BattleSideNations battle_side_nations(const BATTLE& b, int area)
{
    BattleSideNations sides{b.attacker, b.defender};
    // War must stand in both directions for the battle's own nations to be kept without looking at
    // the boxes.
    const bool at_war_both = at_war(b.attacker, b.defender) && at_war(b.defender, b.attacker);
    if (at_war_both || current_phase_type() != kLandCombatPhase || !ainfo.valid_index(area)) return sides;
    const int current = game_state.current_nation;
    const bool besieged = ainfo[area].siege != 0;
    const int boxes[2] = {besieged ? AREALOC_CITY_FIRST : AREALOC_FIELD_FIRST, besieged ? AREALOC_CITY_OPPOSING : AREALOC_FIELD_OPPOSING};
    for (const int box : boxes) {
        int n = box_majority_nation(area, box);
        if (n == -1 && box == AREALOC_CITY_FIRST) n = ainfo[area].city_controller;
        if (n == -1) continue;
        // If nation 3 is current and minor 20, which it controls, holds the majority, the attacker
        // becomes 20. The second box overwrites the first when both fall to the same side.
        if (n == current || controlling_power(n) == current) sides.attacker = n;
        else sides.defender = n;
    }
    return sides;
}

void settle_battle_kind(BATTLE& b, int area)
{
    if (!ainfo.valid_index(area)) return;
    // A port attack is fought from the blockade box: it needs a blockader
    // there (port_blockader gives its nation 0..99, France's 0 included, or
    // -1 for none) and no enemy of the attacker in that box.
    if (b.type == BATTLE_TYPE_INTERCEPTION && port_blockader(area) >= 0 &&
        enemy_faces_box(b.attacker, area, AREALOC_PORT, 0) == 0)
        b.type = BATTLE_TYPE_PORT_ATTACK;
    // Testing after the step above also catches a battle that has just become a port attack, so
    // without a port it still ends as naval.
    if ((b.type == BATTLE_TYPE_INTERCEPTION || b.type == BATTLE_TYPE_PORT_ATTACK) && ainfo[area].port == 0)
        b.type = BATTLE_TYPE_NAVAL;
}

bool unit_belongs_to_side(int unit, int x, int y)
{
    const COUNTER* c = unit_info.find(unit);
    if (c == nullptr) return false;
    if (unit_serves(unit, x)) return true;
    // Alliance alone is not enough here, unlike in list_fleet_by_nation: the ally must also be at
    // war with the other side.
    if (relation_of(c->nation, x) == RELATION_ALLIED && relation_of(c->nation, y) == RELATION_WAR) return true;
    return c->lender != -1 && !special_nation(c->nation) && at_war(c->lender, y);
}

std::vector<int> list_units_for_battle(BATTLE& b, const BattleSideNations& sides)
{
    std::vector<int> gone;
    for (const int unit : unit_info.used_indices())
        if (!pass_unit(b, unit, sides)) gone.push_back(unit);
    return gone;
}

int side_attacked_across_river(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return 0;
    bool any = false;
    for (const int unit : listed_units(area, slot, side)) {
        // Listed units off the map are skipped, so they neither spoil the result nor count towards
        // it: two that crossed and one off the map give 1, but a list wholly off the map gives 0.
        if (unit_info[unit].area < 0) continue;
        if (last_move_crossed_border(unit) != 1) return 0;
        any = true;
    }
    return any ? 1 : 0;
}

}  // namespace ardensk
