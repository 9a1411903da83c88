#include "combat/computer_battle.h"

#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/computer_battle_steps.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "rules/nations/nation_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The seat that plays the nation: its own, or its controlling power's.
int seat_of(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    return nation_info[nation].kind == NATION_KIND_MAJOR ? nation : controlling_power(nation);
}

// In a game by e-mail a person's defence is fought here by the computer,
// without the window: the defender's seat is lent for the call.
bool defender_seat_lent(int defender)
{
    const int mode = game_state.play_mode;
    if (mode != PLAY_MODE_PBEM_HOST && mode != PLAY_MODE_PBEM_CLIENT) return false;
    const int seat = seat_of(defender);
    if (!player_info.valid_index(seat)) return false;
    const int type = player_info[seat].type;
    return type == PLAYER_TYPE_HUMAN || type == PLAYER_TYPE_EMAIL_HOST || type == PLAYER_TYPE_EMAIL_CLIENT;
}

// A side made of one minor nation's units fights as that minor.
void take_side_nations(ComputerBattle& fight)
{
    const BATTLE& b = battles[fight.area][fight.slot];
    for (int side = 0; side < 2; ++side) {
        const int minor = get_side_minor_nation(fight.area, fight.slot, side);
        fight.side_nation[side] = minor != -1 ? minor : battle_side_nation(b, side);
    }
}

// The record of a battle that is not fought leaves the area's battles.
PassEnd leave_unfought(const ComputerBattle& fight)
{
    ainfo[fight.area].battle_pending = 0;
    if (battles[fight.area][fight.slot].in_use()) clear_battle(fight.area, fight.slot);
    return PassEnd::stopped;
}

FightEnd fight_by_type(ComputerBattle& fight)
{
    switch (battles[fight.area][fight.slot].type) {
    case BATTLE_TYPE_NAVAL:
    case BATTLE_TYPE_INTERCEPTION:
    case BATTLE_TYPE_PORT_ATTACK:
    case BATTLE_TYPE_FLEET_ENTRY: return fight_naval_battle(fight);
    case BATTLE_TYPE_SIEGE:
    case BATTLE_TYPE_GARRISON_ATTACK:
    case BATTLE_TYPE_TRIVIAL: return fight_city_rounds(fight);
    case BATTLE_TYPE_FIELD: return fight_field_battle(fight);
    default: return FightEnd::not_begun;
    }
}

// One pass: the battle of the fight's area and slot, from its opening to
// its conclusion.
PassEnd fight_one_pass(ComputerBattle& fight)
{
    reset_combat_state();
    preroll_battle_dice();
    BATTLE& b = battles[fight.area][fight.slot];
    if (!b.in_use()) return PassEnd::stopped;
    if (b.type == BATTLE_TYPE_SIEGE && !open_siege(fight)) return PassEnd::stopped;

    const bool decided = battle_decided_by_captures(fight);
    fight.start_type = b.type;
    take_side_nations(fight);
    b.day = 1;
    b.round = 0;
    if (!decided) {
        if (defender_fights_in_window(fight)) {
            fight_human_defence(fight);
            return PassEnd::concluded;
        }
        if (fight_by_type(fight) == FightEnd::not_begun) return leave_unfought(fight);
    }
    end_computer_battle(fight);
    return PassEnd::concluded;
}

}  // namespace

BATTLE* begin_fight(const ComputerBattle& fight, int attacker, int defender)
{
    setup_unshown_battle(fight.area, fight.slot);
    BATTLE& b = battles[fight.area][fight.slot];
    if (b.start_counts[attacker] == 0 || b.start_counts[defender] == 0) return nullptr;
    b.day = 1;
    b.round = 0;
    return &b;
}

void ai_resolve_battle(int nation, int area, int slot)
{
    if (!battle_index_valid(area, slot) || !battles[area][slot].in_use()) return;
    // The lent seat is given back when the loan ends, on every way out.
    const SeatLoan loan(defender_seat_lent(battles[area][slot].defender) ? battles[area][slot].defender : -1);
    ComputerBattle fight;
    fight.acting = nation;
    fight.area = area;
    fight.slot = slot;
    while (fight_one_pass(fight) == PassEnd::concluded && siege_follows_field_battle(fight)) fight.slot = 0;
}

}  // namespace ardensk
