// A naval battle that the computer fights for both sides: the defender's
// evasion, the retreat forced on a side without heavy ships, and the round
// with the port's guns, after which the side owing fewer losses wins.
#include <string>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_record.h"
#include "combat/battle_window_steps.h"
#include "combat/combat_round.h"
#include "combat/computer_battle_steps.h"
#include "combat/naval_evasion.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "combat/round_rolls.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The label that follows a nation's name in a text of its losses.
// Rounds fought at most while losses stay owed, so that a battle whose
// losses no unit can take still ends.
constexpr int kMostNavalRounds = 10;

const char* side_name(const ComputerBattle& fight, int side) { return nation_name_of(fight.side_nation[side]); }

// The defender slips away on 1 or 2: true when it did.
bool defender_evades(const ComputerBattle& fight)
{
    if (naval_evasion_possible(fight.area, fight.slot) != 1) return false;
    const int die = roll_evasion_die(fight.area, fight.slot);
    const bool evaded = die == 1 || die == 2;
    debug_log(bounded_text("%s Attempts To Evade %s\n1d6 (1 Or 2 Succeeds) Roll:%d %s", side_name(fight, 1),
                           side_name(fight, 0), die, evaded ? "GOOD!" : "FAILED!"));
    const std::string roll = bounded_text("%s Evasion Roll %d %s", side_name(fight, 1), die, evaded ? "GOOD!" : "FAIL!");
    debug_log(roll);
    append_battle_log(roll);
    return evaded;
}

// A side without heavy ships against one with them leaves before a round:
// true when one did.
bool forced_retreat(const ComputerBattle& fight, BATTLE& b)
{
    const bool attacker_bare = side_has_no_heavy_ships(fight.area, fight.slot, 0) == 1;
    const bool defender_bare = side_has_no_heavy_ships(fight.area, fight.slot, 1) == 1;
    int side = -1;
    if (attacker_bare && !defender_bare) {
        side = 0;
        combat_block.attacker_retreated = 1;
    } else if (defender_bare && !attacker_bare && b.type != BATTLE_TYPE_PORT_ATTACK) {
        side = 1;
        combat_block.evaded = 1;
    }
    if (side == -1) return false;
    combat_block.land_strength[side] = 1;
    add_headline(bounded_text("%s Forced to Retreat From %s", side_name(fight, side), side_name(fight, 1 - side)));
    post_battle_retreats(fight.area, fight.slot, side);
    b.undecided = 0;
    return true;
}

// In an attack on a port held by an enemy garrison the port's guns fire
// at the attacker.
void fire_port_guns(const ComputerBattle& fight, const BATTLE& b)
{
    if (b.type != BATTLE_TYPE_PORT_ATTACK || area_has_enemy_garrison(fight.area, fight.slot) != 1) return;
    const int harbor = ainfo[fight.area].harbor_defense;
    int die = 0;
    int percent = 0;
    roll_combat_die(fight.area, fight.slot, 1, die, percent);
    const std::string text = bounded_text("Port Guns Fired! Die(%d) Loss Perc(%d)", die, percent);
    set_text(combat_block.message, text.c_str());
    debug_log(text);
    combat_block.losses_owed[0] += port_guns_loss(harbor, percent);
}

// Each side takes what it owes and reports it; true while a side still owes.
bool pay_round_losses(const ComputerBattle& fight, const BATTLE& b)
{
    for (int side = 0; side < 2; ++side) {
        allocate_combat_losses(fight.area, fight.slot, side);
        report_round_losses(fight.area, fight.slot, side, b.round - 1);
        debug_log(combat_loss_text(fight.side_nation[side]));
    }
    tally_battle_side_factors(fight.area, fight.slot);
    compute_battle_modifiers(fight.area, fight.slot);
    bool owed = false;
    for (int side = 0; side < 2; ++side) {
        if (combat_block.losses_owed[side] == 0) continue;
        apply_pending_casualties(fight.area, fight.slot, side);
        allocate_combat_losses(fight.area, fight.slot, side);
        owed = owed || combat_block.losses_owed[side] != 0;
    }
    return owed;
}

// The beaten side leaves; an interceptor that lost and a port's defenders
// stay where they are.
void loser_retreats(const BATTLE& b)
{
    if (b.winner == b.attacker) {
        if (b.type != BATTLE_TYPE_PORT_ATTACK) post_battle_retreats(b.area, b.slot, 1);
    } else if (b.type != BATTLE_TYPE_INTERCEPTION) {
        post_battle_retreats(b.area, b.slot, 0);
    }
}

}  // namespace

int port_guns_loss(int harbor_defense, int percent)
{
    const int loss = percent_of_factors(harbor_defense, percent);
    return loss < 0 ? 0 : loss;
}

FightEnd fight_naval_battle(ComputerBattle& fight)
{
    BATTLE* begun = begin_fight(fight, 6, 7);
    if (begun == nullptr) return FightEnd::not_begun;
    BATTLE& b = *begun;
    for (int rounds = 0; b.undecided != 0; ++rounds) {
        if (defender_evades(fight)) {
            b.undecided = 0;
            break;
        }
        if (forced_retreat(fight, b)) break;
        const int round = b.round;
        resolve_combat_round(fight.area, fight.slot, "", "");
        if (b.round == round) ++b.round;
        fire_port_guns(fight, b);
        b.winner = combat_block.losses_owed[0] < combat_block.losses_owed[1] ? b.attacker : b.defender;
        if (pay_round_losses(fight, b) && rounds + 1 < kMostNavalRounds) continue;
        b.undecided = 0;
        loser_retreats(b);
    }
    return FightEnd::fought;
}

}  // namespace ardensk
