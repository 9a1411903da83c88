// The naval round: port guns, fire by the wind gauge, the decision by the
// losses owed, and the share of those losses that may fall on light ships.
#include <algorithm>
#include <cstdio>

#include "combat/round_groups.h"
#include "combat/round_rolls.h"
#include "combat/round_steps.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {

constexpr int kShips = 1;
constexpr int kMainGroup = 0;

// One side fires with `strength` ships: its roll goes into the day tables
// and the factors the target owes are returned.
int naval_fire(int a, int s, int side, int strength)
{
    BATTLE& b = battles[a][s];
    int die = 0;
    int percent = 0;
    roll_combat_die(a, s, side, die, percent);
    const int row = battle_day_row(b);
    const int entry = side * 3 + std::clamp(b.round, 0, 2);
    if (row >= 0) {
        combat_block.day_die[row][entry] = die;
        combat_block.day_die_modifier[row][entry] = b.die_modifier[side];
        combat_block.day_loss_percent[row][entry] = percent;
    }
    strength = std::max(strength, 0);
    combat_block.fire_strength[side] = strength;
    return percent_of_factors(strength, percent);
}

// The port's guns fire at the attacker of a port attack; the attacker's
// losses, or -1 when the guns did not fire.
int port_guns_fire(int a, int s)
{
    const BATTLE& b = battles[a][s];
    if (b.type != BATTLE_TYPE_PORT_ATTACK || area_has_enemy_garrison(a, s) != 1) return -1;
    const int guns = ainfo[a].harbor_defense;
    combat_block.fire_strength[1] = guns;
    int die = 0;
    int percent = 0;
    roll_combat_die(a, s, 1, die, percent);
    if (std::snprintf(combat_block.message, sizeof combat_block.message, "Port Guns Fired! Die(%d) Loss Perc(%d)", die,
                      percent) < 0)
        combat_block.message[0] = '\0';
    return std::max(percent_of_factors(guns, percent), 0);
}

void exchange_fire(int a, int s, const int ships[2], int guns_losses)
{
    const BATTLE& b = battles[a][s];
    int* owed = combat_block.losses_owed;
    if (b.wind_gauge == 0) {
        owed[0] = std::max(guns_losses, 0);
        owed[1] = naval_fire(a, s, 0, ships[0] - owed[0]);
        if (ships[1] > 0) owed[0] = naval_fire(a, s, 1, ships[1] - owed[1]);
    } else if (b.wind_gauge == 1) {
        owed[0] = naval_fire(a, s, 1, ships[1]);
        owed[1] = ships[0] > 0 ? naval_fire(a, s, 0, ships[0] - owed[0]) : 0;
    } else {
        owed[0] = naval_fire(a, s, 1, ships[1]);
        owed[1] = naval_fire(a, s, 0, ships[0]);
    }
}

void light_ship_shares(int a, int s)
{
    const BATTLE& b = battles[a][s];
    for (int side = 0; side < 2; ++side) {
        int heavy = 0;
        int light = 0;
        for (int unit = 0; unit < kUnitCount; ++unit) {
            if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
            heavy += unit_info[unit].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current];
            light += unit_info[unit].factors[FACTOR_LIGHT_SHIPS][COUNTER::factor_current];
        }
        int share = 0;
        if (heavy + light > 0) {
            const int owed = combat_block.losses_owed[side];
            share = static_cast<int>(static_cast<double>(light) / (heavy + light) * owed);
            if (owed - heavy - share > 0) share = light;
        }
        combat_block.light_ship_losses_allowed[side] = share;
    }
}

// The side owing fewer losses wins, the defender on equal losses. Outside
// the naval movement phase a narrow winner whose own fire was not above its
// own losses only draws.
void decide_naval_round_unchecked(int a, int s)
{
    BATTLE& b = battles[a][s];
    const int* owed = combat_block.losses_owed;
    const int winner_side = owed[0] < owed[1] ? 0 : 1;
    b.winner = battle_side_nation(b, winner_side);
    b.undecided = 0;
    lose_unescorted_transports(a, s, 1 - winner_side);
    const bool strictly_fewer = owed[winner_side] < owed[1 - winner_side];
    if (current_phase_type() != PHASE_NAVAL_MOVE && strictly_fewer &&
        combat_block.fire_strength[winner_side] <= owed[winner_side])
        b.winner = kBattleNoWinner;
}

}  // namespace

void decide_naval_round(int area, int slot)
{
    if (battle_index_valid(area, slot)) decide_naval_round_unchecked(area, slot);
}

void resolve_naval_round(int a, int s)
{
    apply_pending_casualties(a, s, 0);
    apply_pending_casualties(a, s, 1);
    int ships[2];
    for (int side = 0; side < 2; ++side) {
        ships[side] = sum_battle_side_factors(a, s, side, kShips, kMainGroup);
        combat_block.land_strength[side] = ships[side];
    }
    exchange_fire(a, s, ships, port_guns_fire(a, s));
    decide_naval_round_unchecked(a, s);
    for (int side = 0; side < 2; ++side)
        combat_block.losses_owed[side] = std::clamp(combat_block.losses_owed[side], 0, std::max(ships[side], 0));
    light_ship_shares(a, s);
}

}  // namespace ardensk
