// The rounds of a siege, a garrison attack or a trivial combat that the
// computer fights for both sides, with the attacker's pursuit after a won
// round; and the round's debug lines and the pursuit, which the field
// battle shares.
#include <string>

#include "combat/battle_loss_allocation.h"
#include "combat/battle_record.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/combat_round.h"
#include "combat/computer_battle_steps.h"
#include "combat/pursuit.h"
#include "combat/round_groups.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The rounds of a day; a siege still undecided after them ends without a winner.
constexpr int kRoundsOfADay = 3;

const std::string kStarLine(40, '*');
const std::string kDashLine(40, '-');

// Each side that still owes losses takes them.
void pay_owed_losses(const ComputerBattle& fight)
{
    for (int side = 0; side < 2; ++side) {
        if (combat_block.losses_owed[side] == 0) continue;
        apply_pending_casualties(fight.area, fight.slot, side);
        allocate_combat_losses(fight.area, fight.slot, side);
    }
}

}  // namespace

void log_computer_round(const ComputerBattle& fight, int round, const std::string& heading)
{
    const BATTLE& b = battles[fight.area][fight.slot];
    const int row = round >= 0 && round < kRoundsOfADay ? combat_day_row(b.day) : -1;
    debug_log(heading);
    debug_log(kStarLine);
    for (int side = 0; side < 2; ++side) {
        const int set = side * 3 + round;
        const int die = row >= 0 ? combat_block.day_die[row][set] : 0;
        const int loss = row >= 0 ? combat_block.day_loss_percent[row][set] : 0;
        const double morale = row >= 0 ? static_cast<double>(combat_block.day_morale_loss[row][set]) : 0.0;
        debug_log(bounded_text("(NATION) %s", nation_name_of(fight.side_nation[side])));
        debug_log(bounded_text("DIE %d \tCL INFLICTED %d\t ML INFLICTED %2.2f", die, loss, morale));
        debug_log(bounded_text("(LIVE TROOPS) %d\t\t (TO ELIMINATE) %d", combat_block.land_strength[side],
                               combat_block.losses_owed[side]));
        debug_log(kDashLine);
    }
}

std::string pursue_beaten_side(const ComputerBattle& fight, int pursuer)
{
    const int beaten = 1 - pursuer;
    PursuitOutcome out;
    if (resolve_pursuit(fight.area, fight.slot, pursuer, out) == PURSUIT_ELIMINATED) {
        apply_pending_casualties(fight.area, fight.slot, beaten);
        eliminate_side_factors(fight.area, fight.slot, beaten);
        capture_after_battle(fight.area, fight.slot, beaten);
        return bounded_text("%s Pursuit Totally Eliminated %s Forces!", nation_name_of(fight.side_nation[pursuer]),
                            nation_name_of(fight.side_nation[beaten]));
    }
    if (combat_block.losses_owed[beaten] > 0) {
        merge_outflank_group(fight.area, fight.slot, beaten);
        merge_outflank_group(fight.area, fight.slot, pursuer);
        apply_pending_casualties(fight.area, fight.slot, beaten);
        allocate_pursuit_losses(fight.area, fight.slot, beaten);
    }
    return bounded_text("%s Pursuit: Class:%d  Die:%d Mod:%d Net:%d Perc Loss:%d\nCav:%d/Inf:%d/Mil:%d",
                        nation_name_of(fight.side_nation[pursuer]), out.pursuit_class, out.die, out.modifier,
                        out.die + out.modifier, out.percentage, out.cavalry_loss, out.infantry_loss,
                        out.militia_loss);
}

FightEnd fight_city_rounds(ComputerBattle& fight)
{
    BATTLE* begun = begin_fight(fight, 4, 5);
    if (begun == nullptr) return FightEnd::not_begun;
    BATTLE& b = *begun;
    while (b.undecided != 0 && b.round < kRoundsOfADay) {
        const int round = b.round;
        resolve_combat_round(fight.area, fight.slot, kTrivialChitKey, kTrivialChitKey);
        log_computer_round(fight, round, bounded_text("<COMBAT> (ROUND) %d", round));
        allocate_round_losses(fight.area, fight.slot, 0);
        allocate_round_losses(fight.area, fight.slot, 1);
        if (b.undecided == 0 && b.winner == b.attacker && pursuit_allowed(fight.area, fight.slot, 0) == 1 &&
            b.type != BATTLE_TYPE_GARRISON_ATTACK)
            add_headline(pursue_beaten_side(fight, 0));
        // The allocation leaves nothing owed; the round goes on even if a
        // loss could not be placed, so that the rounds always end.
        if (b.undecided != 0 && b.round == round) {
            pay_owed_losses(fight);
            ++b.round;
            apply_pending_casualties(fight.area, fight.slot, 0);
            apply_pending_casualties(fight.area, fight.slot, 1);
        }
    }
    // Three rounds without a break end the fight for this phase.
    b.undecided = 0;
    return FightEnd::fought;
}

}  // namespace ardensk
