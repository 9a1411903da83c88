// The end of a battle the computer fought: the winner in the developer log,
// the report and the conclusion; and the siege the attacker lays to the
// enemy-held city of the area after a field battle it won there, or that
// the defender left by withdrawing.
#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "combat/battle_report.h"
#include "combat/battle_window_steps.h"
#include "combat/capture.h"
#include "combat/computer_battle_steps.h"
#include "combat/phase_battles.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/headlines/debug_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

// The boxes of a land area: the two field boxes and the two city boxes.
constexpr int kAttackerFieldBox = 2;
constexpr int kDefenderFieldBox = 0;
constexpr int kBesiegedCityBox = 1;
constexpr int kSiegeCityBox = 3;

const char* winner_name(const ComputerBattle& fight, const BATTLE& b)
{
    if (b.winner == b.attacker) return nation_name_of(fight.side_nation[0]);
    if (b.winner == b.defender) return nation_name_of(fight.side_nation[1]);
    return nation_name_of(b.winner);
}

bool attacker_won_the_field(const ComputerBattle& fight)
{
    const int attacker = fight.side_nation[0];
    if (fight.withdrew) return true;
    return fight.winner != kBattleNoWinner && (fight.winner == attacker || fight.winner == controlling_power(attacker));
}

// The acting nation's field box in the area: 2, else 0; -1 when it has
// neither corps nor fleets in either.
int acting_field_box(const ComputerBattle& fight)
{
    if (count_nation_units_in_box(fight.acting, fight.area, kAttackerFieldBox) > 0) return kAttackerFieldBox;
    if (count_nation_units_in_box(fight.acting, fight.area, kDefenderFieldBox) > 0) return kDefenderFieldBox;
    return -1;
}

}  // namespace

void end_computer_battle(ComputerBattle& fight)
{
    BATTLE& b = battles[fight.area][fight.slot];
    ainfo[fight.area].battle_pending = 0;
    combat_remove_dead_units_from_battle(fight.area, fight.slot);
    fight.winner = b.winner;
    if (b.winner == kBattleNoWinner) debug_log("<BATTLE TIE>");
    else debug_log(bounded_text("<WINNER> %s", winner_name(fight, b)));
    write_battle_report(game_state.current_nation, fight.area, fight.slot);
    conclude_battle(fight.area, fight.slot);
    // The conclusion keeps the record of a battle between a person and the
    // computer for the window; fought here, nobody needs it any more.
    if (battles[fight.area][fight.slot].in_use()) clear_battle(fight.area, fight.slot);
}

bool siege_follows_field_battle(ComputerBattle& fight)
{
    if (fight.start_type != BATTLE_TYPE_FIELD || !attacker_won_the_field(fight)) return false;
    preroll_battle_dice();
    const int attacker = fight.side_nation[0];
    const bool faces_siege_box = enemy_faces_box(attacker, fight.area, kSiegeCityBox, 0) == 1;
    if (!faces_siege_box && enemy_faces_box(attacker, fight.area, kBesiegedCityBox, 0) != 1) return false;

    reset_combat_state();
    debug_log("<ATTACKER NOW SIEGING>");
    const int field_box = acting_field_box(fight);
    if (field_box == -1) debug_log("<ATTACKER CANNOT SIEGE>");
    else move_units_between(-1, fight.area, field_box, fight.area, faces_siege_box ? kSiegeCityBox : kBesiegedCityBox);

    ainfo[fight.area].battle_pending = 1;
    reset_combat_state();
    mark_battle_areas(fight.area);
    create_phase_battles(current_phase_type(), fight.area);
    BATTLE& siege = battles[fight.area][0];
    siege.round = 0;
    siege.day = 1;
    siege.type = BATTLE_TYPE_SIEGE;
    if (siege.undecided == 0) {
        debug_log(bounded_text("<ATTEMPTED_SIEGE_BUT_NO_BATTLES_SET>%s", ainfo[fight.area].name));
        ainfo[fight.area].battle_pending = 0;
        if (siege.in_use()) clear_battle(fight.area, 0);
        return false;
    }
    return true;
}

}  // namespace ardensk
