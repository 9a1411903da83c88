/*
 * Answers questions about one side of a battle, largely by scanning its listed units; the garrison
 * query scans all units in use instead. Side 0 is the attacker and side 1 the defender. Tests that
 * must hold for a whole side return at the first unit that breaks them, while a remembered flag or
 * unit shows that something suitable was found at all. find_best_tactical_unit is the one query
 * that also writes to unit records.
 */
#include "model/queries/battle_record_sides.h"

#include <string_view>

#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"

namespace ardensk {
namespace {

int current(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_current]; }
int maximum(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_maximum]; }

bool depot_with_foot(int unit)
{
    // Guards, cavalry and artillery do not count: a depot holding only those fails the test.
    return unit_is_kind(unit, UNIT_KIND_DEPOT) &&
           (current(unit, FACTOR_INFANTRY) > 0 || current(unit, FACTOR_MILITIA) > 0);
}

// The name of the layout's first control holding the unit on any page;
// empty when none does.
std::string_view control_holding(const SCREEN& screen, int unit)
{
    for (int control = 0; control < kScreenElements; ++control)
        for (int layer = 0; layer < kScreenLayers; ++layer)
            if (screen.control_unit[layer][control] == unit) return text_view(screen.control_name[control]);
    return {};
}

}  // namespace

int is_unit_in_battle_side(int area, int slot, int side, int unit)
{
    // The side and unit checks come before the array read in the same condition, so a bad index
    // ends the test instead of reaching the record.
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || !unit_info.valid_index(unit) || b->units[side][unit] == -1) return -1;
    const bool outflank_made = combat_block.outflank_made[side] != 0;
    const SCREEN* screen = screens.find(game_context.combat.battle_screen);
    if (screen == nullptr) return b->outflank_units[side][unit] == -1 || outflank_made ? 1 : -1;
    // Once a layout exists it decides the group, and the record's outflank list is no longer
    // consulted. A unit shown in some other control, or in none, gives -1.
    const std::string_view control = control_holding(*screen, unit);
    if (control == (side == 0 ? "Aunits" : "Dunits")) return 1;
    if (control == (side == 0 ? "AOunits" : "DOunits")) return outflank_made ? 1 : -1;
    return -1;
}

int get_side_minor_nation(int area, int slot, int side)
{
    int minor = -1;
    for (int unit : listed_units(area, slot, side)) {
        // Units in battle state 2 are passed over before the major power test, so a major's unit
        // in that state does not end the search.
        if (!unit_info.used(unit) || unit_info[unit].battle_state == 2) continue;
        const int nation = unit_info[unit].nation;
        if (is_major_power(nation)) return -1;
        minor = nation;
    }
    return minor;
}

int get_side_first_unit_location(int area, int slot, int side)
{
    for (int unit : listed_units(area, slot, side))
        if (unit_info.used(unit)) return unit_info[unit].slot;
    return -1;
}

int get_side_first_unit_box(int area, int slot, int side) { return get_side_first_unit_location(area, slot, side); }

int find_side_unit_with_cavalry(int area, int slot, int side)
{
    for (int unit : listed_units(area, slot, side))
        if (unit_info.used(unit) && current(unit, FACTOR_CAVALRY) > 0) return unit;
    return -1;
}

int side_has_only_cavalry(int area, int slot, int side)
{
    bool cavalry = false;
    for (int unit : listed_units(area, slot, side)) {
        if (!unit_info.used(unit) || unit_is_kind(unit, UNIT_KIND_DEPOT)) continue;
        // Maximum strength is tested, not current: a corps with an infantry maximum of 6 and no
        // infantry left still makes the answer 0.
        for (int t : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_ARTILLERY})
            if (maximum(unit, t) > 0) return 0;
        // Likewise a corps whose cavalry is all lost still counts as cavalry.
        if (maximum(unit, FACTOR_CAVALRY) > 0) cavalry = true;
    }
    return cavalry ? 1 : 0;
}

int side_has_only_artillery(int area, int slot, int side)
{
    bool artillery = false;
    for (int unit : listed_units(area, slot, side)) {
        if (!unit_info.used(unit)) continue;
        // Current strength counts here, and depots are not exempt. Artillery 2 beside infantry
        // reduced to 0 gives 1, while a depot with one militia factor gives 0.
        for (int t : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_CAVALRY})
            if (current(unit, t) > 0) return 0;
        if (current(unit, FACTOR_ARTILLERY) > 0) artillery = true;
    }
    return artillery ? 1 : 0;
}

int side_has_no_heavy_ships(int area, int slot, int side)
{
    for (int unit : listed_units(area, slot, side))
        if (unit_info.used(unit) && current(unit, FACTOR_HEAVY_SHIPS) > 0) return 0;
    // A side with no units listed also ends here and gives 1.
    return 1;
}

int find_side_transport_fleet(int area, int slot, int side)
{
    int transport_fleet = -1;
    for (int unit : listed_units(area, slot, side)) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        // One fleet with warships settles the answer for the side, even when a transport fleet was
        // already found.
        if (current(unit, FACTOR_HEAVY_SHIPS) > 0 || current(unit, FACTOR_LIGHT_SHIPS) > 0) return -1;
        if (current(unit, FACTOR_TRANSPORTS) > 0) transport_fleet = unit;
    }
    return transport_fleet;
}

int heavy_ship_superior_side(int area, int slot)
{
    const int a = get_battle_factor_count(area, slot, 0, FACTOR_HEAVY_SHIPS, 0);
    const int d = get_battle_factor_count(area, slot, 1, FACTOR_HEAVY_SHIPS, 0);
    // The half is an integer division: against 5 ships the limit is 5 + 2 = 7, so 8 are needed.
    // Against none, a single ship is enough, and 0 to 0 gives -1.
    if (a > d + d / 2) return 0;
    if (d > a + a / 2) return 1;
    return -1;
}

int find_depot_only_side(int area, int slot, int side)
{
    int depot = -1;
    for (int unit : listed_units(area, slot, side)) {
        // A single corps, leader or depot without foot troops ends the search, even after suitable
        // depots.
        if (!depot_with_foot(unit)) return -1;
        depot = unit;
    }
    return depot;
}

int find_best_tactical_unit(int area, int slot, int side)
{
    int best = -1;
    for (int unit : listed_units(area, slot, side)) {
        const bool depot = depot_with_foot(unit);
        if (!depot && !unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
        // The zeroes are stored in the unit's record and remain after the call. They must be
        // written before the comparison below, or the depot would compete with its old rating.
        if (depot) {
            unit_info[unit].strategic_rating = 0;
            unit_info[unit].tactical_rating = 0;
        }
        // Only a strictly higher rating replaces the choice, so 2, 4, 4 gives the second unit, and
        // a depot listed first keeps its place against a corps rated 0.
        if (best == -1 || unit_info[unit].tactical_rating > unit_info[best].tactical_rating) best = unit;
    }
    return best;
}

int area_has_enemy_garrison(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return 0;
    const int attacker = b->attacker;
    // All units in use are scanned, so a garrison counts by its area even if the battle does not
    // list it.
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != area || !unit_is_kind(unit, UNIT_KIND_GARRISON)) continue;
        if (at_war(u.nation, attacker)) return 1;
        if (!is_major_power(u.nation) && at_war(controlling_power(u.nation), attacker)) return 1;
        // The exception for 76 and 77 covers only the lender; their own relation and that of their
        // controlling power were already tested above.
        if (u.lender >= 0 && u.nation != 76 && u.nation != 77 && at_war(u.lender, attacker)) return 1;
    }
    return 0;
}

int battle_attacker_has_special3(int area, int slot)
{
    bool any = false;
    for (int unit : listed_units(area, slot, 0)) {
        if (!unit_info.used(unit) || unit_is_kind(unit, UNIT_KIND_LEADER)) continue;
        if (unit_has_special_type(unit, SPECIAL_GUERRILLA) != 1) return 0;
        // Without this flag, a side listing only leaders, or nothing, would pass as guerrillas.
        any = true;
    }
    return any ? 1 : 0;
}

}  // namespace ardensk
