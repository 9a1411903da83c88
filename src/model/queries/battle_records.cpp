/*
 * Answers questions about battle records by bounds-checked lookup, and rebuilds the factor tallies
 * that many of those answers come from. tally_battle_side_factors is the one function here that
 * writes to a record; the count, total and sum functions merely read what is stored in
 * BATTLE.tally. Their results are therefore as old as the last recount, which has to be run again
 * after unit lists or current factors change. Corps counts and listed units skip the tally and
 * read the record's unit lists directly, so they follow list changes at once.
 */
#include "model/queries/battle_records.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "model/areas/area_unit_sums.h"
#include "model/queries/battle_record_sides.h"
#include "model/store/store.h"
#include "model/tables/rules_tables.h"
#include "model/units/unit_record.h"

namespace ardensk {

BATTLE* find_battle(int area, int slot)
{
    if (!battles.valid_index(area) || slot < 0 || slot >= kBattleSlots) return nullptr;
    return &battles[area][slot];
}

const BATTLE* find_battle_const(int area, int slot)
{
    if (!battles.valid_index(area) || slot < 0 || slot >= kBattleSlots) return nullptr;
    // as_const selects the table's const access, so a plain read does not go through the mutable
    // overload that find_battle uses.
    return &std::as_const(battles)[area][slot];
}

bool is_naval_battle_type(int type)
{
    return type == BATTLE_TYPE_NAVAL || type == BATTLE_TYPE_INTERCEPTION || type == BATTLE_TYPE_PORT_ATTACK ||
           type == BATTLE_TYPE_FLEET_ENTRY;
}

int combat_day_row(int day) { return day >= 1 && day <= kCombatBlockDays ? day - 1 : -1; }

int combat_round_entry(int side, int round)
{
    // Both ranges must be checked before the index is formed: side 0 with round 3 would otherwise
    // give 3, which is the entry of side 1, round 0.
    if (!valid_side(side) || round < 0 || round >= kRoundsPerDay) return -1;
    return side * kRoundsPerDay + round;
}

int round_first_decimal(double value)
{
    // Later decimals are cut off, not rounded in: 2.46 gives 24, digit 4, and falls to 2, while
    // 2.5 gives digit 5 and rises to 3. Ten times the value must fit an int.
    const int first_decimal = static_cast<int>(std::fabs(value) * 10.0) % 10;
    // With digit 0 the cast drops the rest toward zero, so -2.04 gives -2 where floor would give
    // -3.
    if (first_decimal == 0) return static_cast<int>(value);
    return static_cast<int>(first_decimal >= 5 ? std::ceil(value) : std::floor(value));
}

bool unit_listed(const BATTLE& b, int side, int unit)
{
    // An entry of -1 means not listed; other values keep the unit in the list. The range tests
    // come first so that a bad index never reaches the array.
    return valid_side(side) && unit >= 0 && unit < kUnitCount && b.units[side][unit] != -1;
}

std::vector<int> listed_units(int area, int slot, int side)
{
    std::vector<int> units;
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return units;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b->units[side][unit] != -1) units.push_back(unit);
    return units;
}

int battle_side_nation(const BATTLE& b, int side)
{
    if (!valid_side(side)) return -1;
    return side == 0 ? b.attacker : b.defender;
}

bool battle_index_valid(int area, int slot)
{
    return find_battle_const(area, slot) != nullptr;
}

bool is_land_battle_type(int type)
{
    return type == BATTLE_TYPE_FIELD || type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_GARRISON_ATTACK ||
           type == BATTLE_TYPE_TRIVIAL;
}

int battle_day_row(const BATTLE& b) { return combat_day_row(b.day); }

bool battle_may_fight_another_day(const BATTLE& b)
{
    // The current day is tested too, because day 0 has no row but the day after it does. On day 6
    // the next day, 7, has no row, so the answer is false even when undecided.
    return b.undecided != 0 && combat_day_row(b.day) >= 0 && combat_day_row(b.day + 1) >= 0;
}

int unit_current_factors(int unit, int troop_type)
{
    if (!unit_info.valid_index(unit) || troop_type < 0 || troop_type >= FACTOR_TYPE_COUNT) return 0;
    return unit_info[unit].factors[troop_type][COUNTER::factor_current];
}

bool unit_has_current_factors(int unit)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (unit_current_factors(unit, t) > 0) return true;
    return false;
}

int side_land_factors(const BATTLE& b, int side, int group)
{
    if (!valid_side(side) || group < 0 || group >= 4) return 0;
    int sum = 0;
    // Relies on the land types standing next to each other in the enum, from guard to artillery.
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) sum += b.tally[side][group][t];
    return sum;
}

int get_battle_factor_count(int area, int slot, int side, int troop_type, int group)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || troop_type < 0 || troop_type >= FACTOR_TYPE_COUNT || group < 0 ||
        group >= 4)
        return 0;
    return b->tally[side][group][troop_type];
}

int get_battle_factor_total(int area, int slot, int side, int troop_type)
{
    int total = 0;
    for (int group = 0; group < 4; ++group) total += get_battle_factor_count(area, slot, side, troop_type, group);
    return total;
}

int sum_battle_side_factors(int area, int slot, int side, int kind, int group)
{
    const int first = kind == 1 ? FACTOR_FIRST_SHIP : 0;
    const int last = kind == 0 ? FACTOR_ARTILLERY : FACTOR_TRANSPORTS;
    // The fleet lookup is made only when the range reaches transports. For kind 1 with 4 heavy
    // ships, 2 light ships and 3 transports in the tally, the sum is 6 if the lookup gives -1 and
    // 9 otherwise.
    const bool transports_count = last == FACTOR_TRANSPORTS && find_side_transport_fleet(area, slot, side) != -1;
    int sum = 0;
    for (int t = first; t <= last; ++t) {
        if (t == FACTOR_TRANSPORTS && !transports_count) continue;
        sum += get_battle_factor_count(area, slot, side, t, group);
    }
    return sum;
}

namespace {

void add_unit_to_tally(BATTLE& b, int side, int group, int unit)
{
    // Callers pass raw list entries, so empty ones are dropped here. Counts are added to what is
    // there, which is why the groups must be zeroed beforehand.
    if (!unit_info.used(unit)) return;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        b.tally[side][group][t] += unit_info[unit].factors[t][COUNTER::factor_current];
}

// Side and group of a battle window list, or false for any other control.
bool battle_list_of_control(const char* name, int& side, int& group)
{
    static constexpr struct {
        const char* name;
        int side;
        int group;
    } kLists[] = {{"Aunits", 0, 0}, {"AOunits", 0, 1}, {"Dunits", 1, 0}, {"DOunits", 1, 1}};
    for (const auto& list : kLists) {
        // The comparison is bounded by the size of a control name, so a name that fills its buffer
        // without a terminator is not read past its end. On no match, side and group stay
        // untouched.
        if (std::strncmp(name, list.name, sizeof SCREEN{}.control_name[0]) != 0) continue;
        side = list.side;
        group = list.group;
        return true;
    }
    return false;
}

}  // namespace

void tally_battle_side_factors(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return;
    // Zeroing first keeps a repeated call from doubling the counts.
    for (auto& side : b->tally)
        for (int group = 0; group < 2; ++group)
            for (std::int32_t& count : side[group]) count = 0;
    const SCREEN* screen = screens.find(game_context.combat.battle_screen);
    // Without a window the record's own lists are the source, and a unit standing in both the main
    // and the outflank list is counted in both groups.
    if (screen == nullptr) {
        for (int side = 0; side < 2; ++side) {
            for (int unit = 0; unit < kUnitCount; ++unit) {
                if (b->units[side][unit] != -1) add_unit_to_tally(*b, side, 0, unit);
                if (b->outflank_units[side][unit] != -1) add_unit_to_tally(*b, side, 1, unit);
            }
        }
        return;
    }
    for (int control = 0; control < 100; ++control) {
        int side = 0;
        int group = 0;
        if (!battle_list_of_control(screen->control_name[control], side, group)) continue;
        // A list control can hold one unit in each layer, so all layers are read at the same
        // control index.
        for (const auto& layer : screen->control_unit) add_unit_to_tally(*b, side, group, layer[control]);
    }
}

int count_battle_side_corps(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || b->type == BATTLE_TYPE_GARRISON_ATTACK) return 0;
    if (b->type == BATTLE_TYPE_SIEGE) {
        // The side plays no part in a siege: both get 1 while the area's fort value is non-zero or
        // the defender has units counted there.
        const bool held = ainfo[area].fort != 0 || count_nation_units_all_boxes(b->defender, area, 0) > 0;
        return held ? 1 : 0;
    }
    // Counting in halves keeps the sum whole until the end. Three corps of class 2 make 3 halves,
    // 1.5, rounded to 2; four of class 3 make 8 halves, 4, cut to 3. Entries of other values add
    // nothing.
    int halves = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b->units[side][unit] == 2) halves += 1;
        if (b->units[side][unit] == 3) halves += 2;
    }
    if (halves == 0) return 0;
    if (side == 1 && find_depot_only_side(area, slot, 1) != -1) return 0;
    const int corps = round_first_decimal(halves / 2.0);
    return corps < 1 ? 1 : (corps > 3 ? 3 : corps);
}

std::string battle_chit_name(int side, int index)
{
    if (index < 0 || index >= kTableRows) return {};
    TableKeyList keys{};
    if (side == 0) {
        // The number of columns listed is the limit for attack chits: with 4 columns, index 4
        // gives an empty name.
        if (list_table_columns(kCombatOptionsTable, keys) <= index) return {};
    } else {
        list_table_rows(kCombatOptionsTable, keys);
    }
    return std::string(keys[index]);
}

}  // namespace ardensk
