// What the step machine's steps share: the chits of the day and their
// interaction, the computer's chit, the question at the end of a day and
// the start of the next day.
#include <string>

#include "combat/combat_round.h"
#include "combat/combat_step_machine.h"
#include "combat/combat_step_parts.h"
#include "combat/round_chit_pick.h"
#include "combat/round_groups.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// Returns a reference, so callers assign through it. The side is not checked here and must be 0 or
// 1.
int& selection(int side) { return game_context.combat.chit_selection[side]; }

int chit_count(int side) { return side == 0 ? kAttackChitCount : kDefenseChitCount; }

// The question at the end of a day, or the computer's rule in its place.
int fights_on(const BATTLE& b, int side)
{
    if (!side_is_computer(b, side)) {
        const int nation = battle_side_nation(b, side);
        // Any answer but yes counts as giving up.
        return ask_about_battle(nation, nation, QUESTION_FIGHT_ON, b.area, b.slot) == ANSWER_YES ? 1 : 0;
    }
    if (side == 0) {
        const NATION& defender = nation_info[b.defender];
        const bool minor_at_home = defender.kind == NATION_KIND_MINOR && defender.capital_area == b.area;
        // The attacker needs more than 1.25 times the defender's morale: against 2.0 it goes on at
        // 2.6 but stops at exactly 2.5. Against a minor defending its capital it goes on whatever
        // the morale.
        return (b.morale[1] * 1.25f < b.morale[0] || minor_at_home) ? 1 : 0;
    }
    // The defender gives up under the same morale test, or when outnumbered by more than two to
    // one: 10 against 21 gives up, 10 against 20 stays.
    return (b.morale[1] * 1.25f < b.morale[0] || combat_block.land_strength[1] * 2 < combat_block.land_strength[0])
               ? 0
               : 1;
}

}  // namespace

bool select_battle_chit(int area, int slot, int side, int chit)
{
    if (!valid_side(side) || chit < -1 || chit >= chit_count(side)) return false;
    if (chit != -1 && battle_chit_name(side, chit).empty()) return false;
    selection(side) = chit;
    // Clearing touches the list's selection only; the chit in combat_block and the day's record
    // keep their last values.
    if (chit == -1) return true;
    (side == 0 ? combat_block.attack_chit : combat_block.defense_chit) = chit;
    const BATTLE* b = find_battle_const(area, slot);
    const int row = b != nullptr ? combat_day_row(b->day) : -1;
    // A day without a row in the table is not recorded, but the choice still stands.
    if (row != -1) combat_block.day_chit[row][side] = chit;
    return true;
}

int selected_battle_chit(int side) { return valid_side(side) ? selection(side) : -1; }

std::string step_chit_name(int side)
{
    if (!valid_side(side)) return {};
    const int chit = side == 0 ? combat_block.attack_chit : combat_block.defense_chit;
    // The name comes from combat_block, not from the list's selection, so a cleared selection
    // alone does not change it.
    return chit < 0 ? std::string() : battle_chit_name(side, chit);
}

// A side no person plays (a minor without a controller) takes its losses
// and makes its choices as the computer does: nobody would click for it.
bool side_is_computer(const BATTLE& b, int side) { return is_played_by_person(battle_side_nation(b, side)) == 0; }

int apply_chit_interaction()
{
    // An interaction of 1 lets the attacker outflank and 2 the defender; any other result lets
    // neither.
    const int r = tb_wqm_get_chit_interaction(step_chit_name(0).c_str(), step_chit_name(1).c_str());
    combat_block.outflank_chosen[0] = r == 1 ? 1 : 0;
    combat_block.outflank_chosen[1] = r == 2 ? 1 : 0;
    // At step 3 the arrival flags are left alone; at other steps a new interaction starts with
    // nobody arrived.
    if (combat_step != STEP_DEFENDER_OUTFLANK) combat_block.outflank_made[0] = combat_block.outflank_made[1] = 0;
    return r;
}

void computer_side_chit(int area, int slot, int side)
{
    const int chit = computer_pick_chit(area, slot, side);
    selection(side) = chit;
}

void tell_battle_event(const std::string& text)
{
    show_game_message(-1, text, false);
    append_battle_log(text);
}

// Called for the attacker, this only records answers; the call for the defender decides between a
// new day and the end, so it must come second. The answers are kept in pursuit_flag, 1 meaning
// fight on.
void ask_to_fight_on(const BATTLE& b, int side)
{
    combat_block.pursuit_flag[side] = fights_on(b, side);
    if (side == 0 && side_is_computer(b, 0)) {
        combat_block.attacker_retreated = 1 - combat_block.pursuit_flag[0];
        report_round_losses(b.area, b.slot, 1, b.round - 1);
    }
    if (side_is_computer(b, 1)) combat_block.pursuit_flag[1] = fights_on(b, 1);
    if (side == 0) return;
    // Both must be willing and the battle must be allowed another day. If only the last fails, the
    // battle ends with neither side marked as having left.
    if (combat_block.pursuit_flag[0] == 1 && combat_block.pursuit_flag[1] == 1 && battle_may_fight_another_day(b)) {
        begin_next_day(b.area, b.slot);
        return;
    }
    if (combat_block.pursuit_flag[0] == 0) combat_step = STEP_OVER;
    combat_block.attacker_retreated = 1 - combat_block.pursuit_flag[0];
    if (combat_block.pursuit_flag[1] == 0) {
        report_round_losses(b.area, b.slot, 1, b.round - 1);
        combat_block.evaded = 1;
    } else {
        combat_block.evaded = 0;
    }
    combat_step = STEP_OVER;
}

void begin_next_day(int area, int slot)
{
    BATTLE& b = battles[area][slot];
    // Cleared before the dice are rolled again, so the new day does not start on a set marked as
    // rolled.
    battle_dice.rolled = 0;
    preroll_battle_dice();
    ++b.day;
    ++combat_block.days;
    b.round = 0;
    // The outflank groups rejoin before the tally, so the factors are counted on the merged sides.
    merge_outflank_group(area, slot, 0);
    merge_outflank_group(area, slot, 1);
    tally_battle_side_factors(area, slot);
    // Morale is worked out from the starting value, not from what yesterday left: a start of 3.0
    // gives 2.5 on day 2 and 2.0 on day 3. The day must therefore be raised first.
    for (int side = 0; side < 2; ++side)
        b.morale[side] = combat_block.start_morale[side] - static_cast<float>(b.day - 1) * 0.5f;
    // Both the selections and the chits in combat_block are cleared, because step_chit_name reads
    // the latter and would still name yesterday's chit.
    selection(0) = selection(1) = -1;
    combat_block.attack_chit = combat_block.defense_chit = -1;
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 0;
    combat_step = STEP_ATTACKER;
    // In a field battle a computer attacker picks at once, and the machine waits at the defender's
    // chit instead of the attacker's.
    if (b.type == BATTLE_TYPE_FIELD && side_is_computer(b, 0)) {
        computer_side_chit(area, slot, 0);
        combat_step = STEP_DEFENDER;
        combat_block.chit_chosen[0] = 0;
        combat_block.chit_chosen[1] = 1;
    }
}

}  // namespace ardensk
