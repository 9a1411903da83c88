#include "combat/received_battle_checks.h"

#include <cmath>
#include <initializer_list>

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/tables/rules_table_record.h"

namespace ardensk {

namespace {

constexpr int kLastTroopType = FACTOR_TYPE_COUNT - 1;
constexpr int kLastRound = 4;  // 4 while pursuit losses are taken
constexpr int kLastChit = kTableColumns - 1;  // a chit is a row or column of the combat-options table

bool between(int value, int low, int high) { return value >= low && value <= high; }

bool unit_or_none(int value) { return between(value, -1, kUnitCount - 1); }

template <typename Values>
bool all_between(const Values& values, int low, int high)
{
    for (int value : values)
        if (!between(value, low, high)) return false;
    return true;
}

template <typename Values>
bool all_morale(const Values& values)
{
    for (float value : values)
        if (!received_morale_in_range(value)) return false;
    return true;
}

bool listed_in(const BATTLE& b, int unit)
{
    return b.units[0][unit] != -1 || b.units[1][unit] != -1 || b.outflank_units[0][unit] != -1 ||
           b.outflank_units[1][unit] != -1;
}

// Every entry is -1 or a size class, and an outflanking unit is one the
// battle in hand lists (the main group's units come with their records,
// which are checked against the battle in hand one by one).
bool entries_of_the_battle(const BATTLE& file, const BATTLE& hand)
{
    for (const auto* group : {file.units, file.outflank_units})
        for (int side = 0; side < 2; ++side)
            for (int unit = 0; unit < kUnitCount; ++unit) {
                const int entry = group[side][unit];
                if (!between(entry, -1, 3)) return false;
                if (group == file.outflank_units && entry != -1 && !listed_in(hand, unit)) return false;
            }
    return true;
}

// A unit on a side fights for that side: the battle in hand lists it on
// that side, or it is a unit in use of the side's nation or of a nation
// that nation controls. A unit of a third nation never stands there.
bool fights_for_side(const BATTLE& hand, int side, int unit)
{
    if (hand.units[side][unit] != -1 || hand.outflank_units[side][unit] != -1) return true;
    const int side_nation = side == 0 ? hand.attacker : hand.defender;
    if (!unit_info.used(unit) || side_nation < 0) return false;
    const int nation = unit_info[unit].nation;
    return nation == side_nation || controlling_power(nation) == side_nation;
}

bool sides_of_the_battle(const BATTLE& file, const BATTLE& hand)
{
    for (const auto* group : {file.units, file.outflank_units})
        for (int side = 0; side < 2; ++side)
            for (int unit = 0; unit < kUnitCount; ++unit)
                if (group[side][unit] != -1 && !fights_for_side(hand, side, unit)) return false;
    return true;
}

// A commanding leader is none, the one the battle in hand names, or a unit.
bool start_leader_known(int leader, int hand_leader)
{
    return leader == -1 || leader == hand_leader || unit_info.used(leader);
}

bool winner_in_range(const BATTLE& b)
{
    return b.winner == kBattleNoWinner || between(b.winner, 0, kNationCount - 1);
}

}  // namespace

bool received_morale_in_range(float value)
{
    return std::isfinite(value) && std::fabs(value) <= kLargestReceivedMorale;
}

bool received_battle_in_range(const BATTLE& file, const BATTLE& hand)
{
    const BATTLE& b = file;
    if (!b.in_use() || b.attacker != hand.attacker || b.defender != hand.defender || b.type != hand.type)
        return false;
    if (!entries_of_the_battle(file, hand) || !sides_of_the_battle(file, hand) || !winner_in_range(b)) return false;
    if (!between(b.round, 0, kLastRound) || !between(b.day, 1, kCombatBlockDays)) return false;
    if (!all_morale(b.morale)) return false;
    if (!all_between(b.dominant_type, -1, kLastTroopType) || !all_between(b.die_modifier, -1, 1) ||
        !all_between(b.corps_count, 0, 3) || !between(b.cavalry_bonus_side, -1, 1))
        return false;
    for (int side = 0; side < 2; ++side) {
        if (!start_leader_known(b.start_leader[side], hand.start_leader[side]) || b.side_total[side] < 0) return false;
        for (const auto& group : b.tally[side])
            if (!all_between(group, 0, 1 << 20)) return false;
    }
    return true;
}

bool received_combat_block_in_range(const COMBAT_BLOCK& block)
{
    const COMBAT_BLOCK& c = block;
    for (const auto& day : c.day_morale_loss)
        if (!all_morale(day)) return false;
    if (!all_morale(c.start_morale)) return false;
    if (!between(c.days, 0, kCombatBlockDays) || !unit_or_none(c.picked_unit) ||
        !between(c.loss_troop_type, -1, kLastTroopType))
        return false;
    if (!between(c.attack_chit, -1, kLastChit) || !between(c.defense_chit, -1, kLastChit)) return false;
    for (const auto& day : c.day_chit)
        if (!all_between(day, -1, kLastChit)) return false;
    for (int side = 0; side < 2; ++side) {
        if (!all_between(c.pick_type[side], -1, kLastTroopType) || !all_between(c.pick_unit[side], -1, kUnitCount - 1))
            return false;
    }
    return true;
}

bool received_unit_in_range(const COUNTER& file, const COUNTER& live, const BATTLE& hand)
{
    if (!between(live.id, 0, kUnitCount - 1) || !listed_in(hand, live.id)) return false;
    if (file.id != live.id || file.nation != live.nation) return false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (!between(file.factors[t][COUNTER::factor_current], 0, live.factors[t][COUNTER::factor_maximum]))
            return false;
    return true;
}

void take_battle_changes(COUNTER& live, const COUNTER& file)
{
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        live.factors[t][COUNTER::factor_current] = file.factors[t][COUNTER::factor_current];
}

}  // namespace ardensk
