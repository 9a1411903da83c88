#include "combat/battle_records.h"

#include <cmath>

#include "model/store/store.h"
#include "model/tables/dice.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"

namespace ardensk {

namespace {

bool side_valid(int side) { return side == 0 || side == 1; }

bool group_valid(int group) { return group >= 0 && group < 4; }

bool troop_type_valid(int t) { return t >= 0 && t < FACTOR_TYPE_COUNT; }

bool listed(const BATTLE& b, int side, int unit) { return b.units[side][unit] != -1; }

bool has_warships(int unit)
{
    return unit_current_factors(unit, FACTOR_HEAVY_SHIPS) > 0 || unit_current_factors(unit, FACTOR_LIGHT_SHIPS) > 0;
}

// Whether candidate c should replace the current choice of commander.
bool more_fit_commander(int c, int current)
{
    if (current == -1) return true;
    const COUNTER& a = unit_info[c];
    const COUNTER& b = unit_info[current];
    if (a.seniority != b.seniority) return a.seniority < b.seniority;
    const int sum_a = a.strategic_rating + a.tactical_rating;
    const int sum_b = b.strategic_rating + b.tactical_rating;
    if (sum_a != sum_b) return sum_a > sum_b;
    return a.tmr > 0;
}

}  // namespace

int combat_day_row(int day) { return day >= 1 && day <= kCombatBlockDays ? day - 1 : -1; }

int battle_day_row(const BATTLE& b) { return combat_day_row(b.day); }

bool battle_may_fight_another_day(const BATTLE& b)
{
    return b.undecided != 0 && combat_day_row(b.day) >= 0 && combat_day_row(b.day + 1) >= 0;
}

int round_half_up_first_decimal(double value)
{
    const double whole = std::floor(value);
    const int first_decimal = static_cast<int>(std::floor(value * 10.0 + 1e-9)) % 10;
    if (first_decimal == 0) return static_cast<int>(whole);
    return first_decimal >= 5 ? static_cast<int>(std::ceil(value)) : static_cast<int>(whole);
}

bool is_naval_battle_type(int type)
{
    return type == BATTLE_TYPE_NAVAL || type == BATTLE_TYPE_INTERCEPTION || type == BATTLE_TYPE_PORT_ATTACK ||
           type == BATTLE_TYPE_FLEET_ENTRY;
}

bool is_land_battle_type(int type)
{
    return type == BATTLE_TYPE_FIELD || type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_GARRISON_ATTACK ||
           type == BATTLE_TYPE_TRIVIAL;
}

bool battle_index_valid(int area, int slot)
{
    return battles.valid_index(area) && slot >= 0 && slot < kBattleSlots;
}

int battle_side_nation(const BATTLE& b, int side)
{
    if (side == 0) return b.attacker;
    if (side == 1) return b.defender;
    return -1;
}

int unit_current_factors(int unit, int troop_type)
{
    if (!unit_info.valid_index(unit) || !troop_type_valid(troop_type)) return 0;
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
    if (!side_valid(side) || !group_valid(group)) return 0;
    int sum = 0;
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) sum += b.tally[side][group][t];
    return sum;
}

int get_battle_factor_count(int area, int slot, int side, int troop_type, int group)
{
    if (!battle_index_valid(area, slot) || !side_valid(side) || !group_valid(group) || !troop_type_valid(troop_type))
        return 0;
    return battles[area][slot].tally[side][group][troop_type];
}

int get_battle_factor_total(int area, int slot, int side, int troop_type)
{
    int total = 0;
    for (int group = 0; group < 4; ++group) total += get_battle_factor_count(area, slot, side, troop_type, group);
    return total;
}

int sum_battle_side_factors(int area, int slot, int side, int kind, int group)
{
    if (!battle_index_valid(area, slot) || !side_valid(side) || !group_valid(group)) return 0;
    const auto& tally = battles[area][slot].tally[side][group];
    const bool count_transports = find_side_transport_fleet(area, slot, side) != -1;
    int sum = 0;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const bool land = t < FACTOR_FIRST_SHIP;
        if (kind == 0 && !land) continue;
        if (kind == 1 && land) continue;
        if (t == FACTOR_TRANSPORTS && kind == 1 && !count_transports) continue;
        sum += tally[t];
    }
    return sum;
}

// Least form until the battle window's unit controls exist: the groups are
// the record's own lists (main list group 0, outflank list group 1).
void tally_battle_side_factors(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    BATTLE& b = battles[area][slot];
    for (int side = 0; side < 2; ++side) {
        for (int group = 0; group < 2; ++group)
            for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) b.tally[side][group][t] = 0;
        for (int unit = 0; unit < kUnitCount; ++unit) {
            if (!unit_info[unit].in_use()) continue;
            const int group = b.outflank_units[side][unit] != -1 ? 1 : (listed(b, side, unit) ? 0 : -1);
            if (group < 0) continue;
            for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) b.tally[side][group][t] += unit_current_factors(unit, t);
        }
    }
}

// Least form until the battle window's leader controls exist: the most
// senior candidate, scanned in unit order with each unit's attached leader.
int get_battle_side_leader(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    int choice = -1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || !unit_info[unit].in_use()) continue;
        if (unit_kind(unit) == UNIT_KIND_LEADER && more_fit_commander(unit, choice)) choice = unit;
        const int link = unit_info[unit].leader_link;
        if (link != -1 && link != kLeaderLinkCommanding && unit_is_kind(link, UNIT_KIND_LEADER) &&
            more_fit_commander(link, choice))
            choice = link;
    }
    return choice;
}

// Least form: the minor is the nation of the last listed unit when no unit
// still engaged in the battle belongs to a major power.
int get_side_minor_nation(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    int minor = -1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || !unit_info[unit].in_use()) continue;
        const int nation = unit_info[unit].nation;
        if (unit_info[unit].battle_state != 2 && nation_info.valid_index(nation) &&
            nation_info[nation].kind == NATION_KIND_MAJOR)
            return -1;
        minor = nation;
    }
    return minor;
}

int get_side_first_unit_box(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (listed(b, side, unit) && unit_info[unit].in_use()) return unit_info[unit].slot;
    return -1;
}

int side_has_only_artillery(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return 0;
    const BATTLE& b = battles[area][slot];
    bool artillery = false;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || !unit_info[unit].in_use()) continue;
        for (int t = FACTOR_GUARD; t <= FACTOR_CAVALRY; ++t)
            if (unit_current_factors(unit, t) > 0) return 0;
        if (unit_current_factors(unit, FACTOR_ARTILLERY) > 0) artillery = true;
    }
    return artillery ? 1 : 0;
}

int side_has_no_heavy_ships(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return 1;
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (listed(b, side, unit) && unit_info[unit].in_use() && unit_current_factors(unit, FACTOR_HEAVY_SHIPS) > 0)
            return 0;
    return 1;
}

int heavy_ship_superior_side(int area, int slot)
{
    const int a = get_battle_factor_count(area, slot, 0, FACTOR_HEAVY_SHIPS, 0);
    const int d = get_battle_factor_count(area, slot, 1, FACTOR_HEAVY_SHIPS, 0);
    if (a > d + d / 2) return 0;
    if (d > a + a / 2) return 1;
    return -1;
}

int find_side_transport_fleet(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    int found = -1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || !unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        if (has_warships(unit)) return -1;
        if (unit_current_factors(unit, FACTOR_TRANSPORTS) > 0) found = unit;
    }
    return found;
}

// Least form: corps only, by the counter's tactical rating.
int find_best_tactical_unit(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    int best = -1;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || !unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
        if (best == -1 || unit_info[unit].tactical_rating > unit_info[best].tactical_rating) best = unit;
    }
    return best;
}

int area_has_enemy_garrison(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return 0;
    const int attacker = battles[area][slot].attacker;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_is_kind(unit, UNIT_KIND_GARRISON) || unit_info[unit].area != area) continue;
        const COUNTER& g = unit_info[unit];
        if (at_war(g.nation, attacker)) return 1;
        if (nation_kind_of(g.nation) != NATION_KIND_MAJOR && at_war(controlling_power(g.nation), attacker)) return 1;
        const bool loan_counts = g.lender != -1 && g.nation != 76 && g.nation != 77;
        if (loan_counts && at_war(g.lender, attacker)) return 1;
    }
    return 0;
}

int pick_random_side_leader(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || !side_valid(side)) return -1;
    const BATTLE& b = battles[area][slot];
    constexpr int kMostLeaders = 30;
    int leaders[kMostLeaders];
    int count = 0;
    for (int unit = 0; unit < kUnitCount && count < kMostLeaders; ++unit)
        if (listed(b, side, unit) && unit_is_kind(unit, UNIT_KIND_LEADER)) leaders[count++] = unit;
    return count == 0 ? -1 : leaders[random(count)];
}

}  // namespace ardensk
