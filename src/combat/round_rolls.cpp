#include "combat/round_rolls.h"

#include <algorithm>

#include "model/context/developer_dice_switches.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kLowestDie = 0;
constexpr int kHighestDie = 7;
// Naval loss percentage by modified die 0..7.
constexpr int kNavalPercent[8] = {5, 5, 10, 15, 15, 20, 25, 25};

// The developer dialog's die for the side, tested in the dialog's order so
// that a later switch overrides an earlier one; `die` unchanged when none applies.
void apply_developer_die(int side, int side_nation, int& die)
{
    if (!developer_switches_active()) return;
    const DeveloperDiceSwitches& sw = developer_dice_switches();
    const bool chosen = sw.nation != -1 && sw.nation == side_nation;
    if (sw.always_roll_six && chosen) die = 6;
    if (sw.all_rolls_one && chosen) die = 1;
    if (sw.use_die) {
        const char digit = sw.die_text[side];
        if (digit >= '0' && digit <= '9') die = digit - '0';
    }
}

}  // namespace

int percent_of_factors(int factors, int percent)
{
    return round_first_decimal(static_cast<double>(factors) * percent * 0.01);
}

int naval_loss_percent(int modified_die)
{
    return kNavalPercent[std::clamp(modified_die, kLowestDie, kHighestDie)];
}

int roll_combat_die(int area, int slot, int side, int& modified_die, int& percent)
{
    modified_die = 0;
    percent = 0;
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return 0;
    const BATTLE& b = battles[area][slot];
    int die = roll_d6();
    apply_developer_die(side, battle_side_nation(b, side), die);
    modified_die = std::clamp(die + b.die_modifier[side], kLowestDie, kHighestDie);
    percent = naval_loss_percent(modified_die);
    return percent;
}

}  // namespace ardensk
