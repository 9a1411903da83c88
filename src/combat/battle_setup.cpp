#include "combat/battle_setup.h"

#include "model/store/store.h"

namespace ardensk {

void clear_battle(int area, int slot)
{
    if (!battles.valid_index(area) || slot < 0 || slot >= kBattleSlots) return;
    BATTLE& b = battles[area][slot];
    b.in_use_flag = 0;
    b.undecided = 0;
    b.winner = kBattleNoWinner;
    b.day = 1;
    b.attacker = -1;
    b.defender = -1;
    for (auto& side : b.units)
        for (std::int32_t& entry : side) entry = -1;
}

void clear_all_battles()
{
    for (int area = 0; area < kAreaCount; ++area)
        for (int slot = 0; slot < kBattleSlots; ++slot) clear_battle(area, slot);
    for (int i : unit_info.used_indices()) unit_info[i].battle_state = 0;
}

// Least form until combat is built: no battle can be set up.
int setup_battle(int /*area*/, int /*attacker*/, int /*defender*/, int /*battle_type*/) { return 0; }

// Least form until combat is built: no battle can be set up.
int setup_interception_battle(int /*area*/, int /*ignored*/, int /*unit*/, int /*stack_formed*/,
                              int /*start_area*/, int /*start_box*/, int /*destination*/, int /*mode*/)
{
    return 0;
}

// Least form until combat is built: both sides fight.
int pre_battle_captures(int /*area*/, int /*slot*/) { return 2; }

// Least form until combat is built: no transports are taken.
int resolve_unescorted_transports(int /*area*/, int /*slot*/, int /*side*/) { return 0; }

// Least form until combat is built: the defender always decides.
int battle_needs_no_defender_input(int /*area*/, int /*slot*/) { return -1; }

}  // namespace ardensk
