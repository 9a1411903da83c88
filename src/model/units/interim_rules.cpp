/*
 * Keeps the force pools of nations and the ship pools of areas, and answers a few questions the
 * unit rules ask. A pool is three parallel arrays of type, quantity and turn stamp, and a stamp of
 * -1 marks a free entry. Both counts run through one shared sum that takes its turn test as an
 * argument. The refit check reads the area pool through that count, while the fleet choice and the
 * special rules do not touch the pools.
 */
#include "model/units/interim_rules.h"

#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_queries.h"

namespace ardensk {

namespace {

// The shared sum loops to the nation size for area records too, so unequal sizes would miss
// entries or read past an array.
static_assert(kNationPoolEntries == kAreaPoolEntries);

// Both pools are the same three parallel arrays, in a nation record or an
// area record; the entries are reached through the record.
template <typename Record>
void free_pool_entry(Record& r, int i)
{
    r.pool_type[i] = -1;
    // The zero matters: force_pool_add adds to the quantity of a free entry instead of replacing
    // it, so a leftover would be counted in.
    r.pool_qty[i] = 0;
    r.pool_turn[i] = -1;
}

template <typename Record>
int pool_sum(const Record& r, int factor_type, bool (*counts)(int entry_turn, int turn), int turn)
{
    int sum = 0;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        if (r.pool_type[i] == factor_type && counts(r.pool_turn[i], turn)) sum += r.pool_qty[i];
    }
    return sum;
}

bool counts_from_own_turn(int entry_turn, int turn)
{
    return turn == -1 || entry_turn <= turn;
}

bool counts_after_own_turn(int entry_turn, int turn)
{
    // At turn 5 an entry stamped 5 counts for a nation pool but not here; one stamped 4 counts in
    // both.
    return turn == -1 || entry_turn < turn;
}

}  // namespace

int force_pool_count(int nation, int turn, int factor_type)
{
    return pool_sum(nation_info[nation], factor_type, counts_from_own_turn, turn);
}

int force_pool_set(int nation, int turn, int factor_type, int quantity)
{
    NATION& n = nation_info[nation];
    bool set = false;
    for (int i = 0; i < kNationPoolEntries; ++i) {
        if (n.pool_type[i] != factor_type || !counts_from_own_turn(n.pool_turn[i], turn)) continue;
        // Only the first match can keep a quantity. With quantity 7 and matches at entries 2 and
        // 5, entry 2 holds 7 and entry 5 is freed, so the count at this turn becomes 7.
        if (!set && quantity >= 1) n.pool_qty[i] = quantity;
        else free_pool_entry(n, i);
        set = true;
    }
    return set ? 1 : 0;
}

int force_pool_add(int nation, int turn, int factor_type, int quantity)
{
    if (quantity < 1) return 0;
    NATION& n = nation_info[nation];
    for (int i = 0; i < kNationPoolEntries; ++i) {
        const bool free_entry = n.pool_turn[i] == -1;
        const bool same_entry = n.pool_turn[i] == turn && n.pool_type[i] == factor_type;
        if (!free_entry && !same_entry) continue;
        n.pool_type[i] = factor_type;
        n.pool_qty[i] += quantity;
        n.pool_turn[i] = turn;
        return i;
    }
    return -1;
}

int area_pool_count(int area, int turn, int factor_type)
{
    return pool_sum(ainfo[area], factor_type, counts_after_own_turn, turn);
}

int area_pool_set(int area, int turn, int factor_type, int quantity)
{
    AINFO& a = ainfo[area];
    int matched = 0;
    for (int i = 0; i < kAreaPoolEntries; ++i) {
        // This is the nation pools' test, so ships stamped with this very turn are changed
        // although area_pool_count does not count them yet.
        if (a.pool_type[i] != factor_type || !counts_from_own_turn(a.pool_turn[i], turn)) continue;
        const int value = matched == 0 ? quantity : 0;
        a.pool_qty[i] = value;
        mark_area_changed(area);
        if (value < 1) free_pool_entry(a, i);
        ++matched;
    }
    return matched;
}

int fleet_can_refit_in_port(int area, int unit)
{
    if (!ainfo.used(area) || !unit_info.used(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    const AINFO& a = ainfo[area];
    if (u.nation != a.nation || u.nation != a.controller) return 0;
    for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t) {
        const bool room = u.factors[t][COUNTER::factor_current] < u.factors[t][COUNTER::factor_maximum];
        if (room && area_pool_count(area, game_state.turn, t) >= 1) return 1;
    }
    return 0;
}

int ai_pick_transport_fleet(int nation, int area, int score_mode)
{
    (void)score_mode;  // the transport score is the only one the unit rules ask for
    int best = -1;
    int best_score = -1;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.area != area || unit_kind(i) != UNIT_KIND_FLEET) continue;
        if (u.nation != nation && controlling_power(u.nation) != nation) continue;
        if (u.intercept_mode != -1 || u.battle_state == 1 || u.battle_state == 2) continue;
        // 10 transports, 5 heavy and 3 light ships score 20 + 5 + 1 = 26, as the halving drops the
        // remainder.
        const int score = 2 * u.factors[FACTOR_TRANSPORTS][COUNTER::factor_current] +
                          u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] +
                          u.factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current] / 2;
        // Of equal scores the first fleet found stays. Starting from -1 lets a fleet that scores 0
        // be chosen.
        if (score > best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

int nation_special_rule(int nation, int rule)
{
    if (!nation_info.valid_index(nation)) return 0;
    constexpr int kRuleChars = static_cast<int>(sizeof(NATION::special_rules));
    // Character 0 switches the whole text, so rule numbers start at 1 and index the text directly.
    if (rule < 1 || rule >= kRuleChars) return 0;
    const NATION& n = nation_info[nation];
    if (n.special_rules[0] == '0') return 0;
    const char c = n.special_rules[rule];
    return c == '1' ? 1 : c == '2' ? 2 : 0;
}

}  // namespace ardensk
