/*
 * Takes casualties in a battle one pick at a time and lets them be undone like a stack.
 * take_casualty_pick checks the rules, removes the factors from the unit, lowers owed losses and
 * strength, and has record_casualty_pick store what went; undo_casualty_pick puts those amounts
 * back from the stored slot. Side and casualty table follow from combat_step, so a pick must be
 * undone in the step, day and round in which it was taken. The shared state lies in combat_block
 * and in the unit records, whose factors are changed in place.
 */
#include "combat/battle_picks.h"

#include "model/queries/battle_records.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// Guards the index into the factor tables; loss_troop_type is -1 while no type is chosen.
bool valid_troop_type(int t) { return t >= 0 && t < FACTOR_TYPE_COUNT; }

// Points into the unit's own record, so a write through the result changes the unit. An unknown
// unit or type gives nullptr.
std::int8_t* current_factors(int unit, int t)
{
    COUNTER* u = unit_info.find(unit);
    if (u == nullptr || !valid_troop_type(t)) return nullptr;
    return &u->factors[t][COUNTER::factor_current];
}

// The casualty table entry a pick of the current step adds to: the pursuit
// losses in steps 9 and 10, the round's casualties of the day otherwise.
std::int32_t* pick_table_entry(const BATTLE& b, int side, int t)
{
    if (!valid_side(side) || !valid_troop_type(t)) return nullptr;
    // Must come before the round check: b.round is 4 while pursuit losses are taken and would fail
    // the range test below.
    if (is_pursuit_loss_step(combat_step)) return &combat_block.side_eliminated_factors[side][t];
    auto* day = combat_day(combat_block.day_casualties, b.day);
    if (day == nullptr || b.round < 0 || b.round >= kRoundsPerDay) return nullptr;
    return &(*day)[side][b.round][t];
}

int militia_in_group(const BATTLE& b, int side, int group) { return b.tally[side][group][FACTOR_MILITIA]; }

bool regulars_in_groups(const BATTLE& b, int side)
{
    for (int group = 0; group < 2; ++group)
        for (int t : {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_CAVALRY, FACTOR_ARTILLERY})
            if (b.tally[side][group][t] != 0) return true;
    return false;
}

// Stays true after a failed attempt too, since only outflank_made at 1 ends it.
bool outflank_pending(int side)
{
    return combat_block.outflank_chosen[side] == 1 && combat_block.outflank_made[side] != 1;
}

// Scans down from the top while first_free_pick scans up from 0. As undo frees the highest slot
// first, the used slots keep no gaps and the highest one is the latest pick.
int last_used_pick(int side)
{
    for (int pick = kCasualtyPickSlots - 1; pick >= 0; --pick)
        if (combat_block.pick_type[side][pick] != -1) return pick;
    return -1;
}

int first_free_pick(int side)
{
    for (int pick = 0; pick < kCasualtyPickSlots; ++pick)
        if (combat_block.pick_type[side][pick] == -1) return pick;
    return -1;
}

}  // namespace

int acting_side_of_step(int step)
{
    switch (step) {
    case 0: case 2: case 5: case 7: case 9: return 0;
    case 1: case 3: case 6: case 8: case 10: return 1;
    default: return -1;
    }
}

bool is_pursuit_loss_step(int step) { return step == 9 || step == 10; }

int count_side_combat_units(int area, int slot, int side)
{
    int count = 0;
    for (int unit : listed_units(area, slot, side))
        if (!unit_is_kind(unit, UNIT_KIND_LEADER) && !unit_is_kind(unit, UNIT_KIND_GARRISON)) ++count;
    return count;
}

// Only a proposal: militia comes first here even where militia_loss_allowed would refuse it.
int default_loss_troop_type(int unit)
{
    for (int t : {FACTOR_MILITIA, FACTOR_INFANTRY, FACTOR_GUARD, FACTOR_CAVALRY, FACTOR_ARTILLERY,
                  FACTOR_HEAVY_SHIPS, FACTOR_LIGHT_SHIPS, FACTOR_TRANSPORTS})
        if (unit_current_factors(unit, t) > 0) return t;
    return -1;
}

// The tests run in order and the first that applies decides. The picked unit's special type comes
// before any look at the tally, so a guerrilla or insurrection unit passes even when the side's
// tally shows no militia.
int militia_loss_allowed(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return 0;
    const int picked = combat_block.picked_unit;
    if (unit_has_special_type(picked, SPECIAL_GUERRILLA) || unit_has_special_type(picked, SPECIAL_INSURRECTION)) return 1;
    if (militia_in_group(*b, side, 0) == 0 && militia_in_group(*b, side, 1) == 0) return 0;
    // The side's militia is all in the outflanking group, which has not joined the fight.
    if (militia_in_group(*b, side, 0) == 0 && outflank_pending(side)) return 0;
    if (const auto* row = combat_day(combat_block.day_morale_loss, b->day)) {
        const int other = 1 - side;
        float caused = 0.0f;
        // Adds up the other side's entries for the day. Entries of 0.5 and 1.0 make 1.5, below
        // 2.0, so militia may go; at 2.0 or more the tests below decide.
        for (int round = 0; round < kRoundsPerDay; ++round) caused += (*row)[combat_round_entry(other, round)];
        if (caused < 2.0f) return 1;
    }
    // Losses that reach the whole main group take its militia as well, so regulars need not go
    // first.
    if (militia_in_group(*b, side, 0) != 0 && outflank_pending(side) &&
        combat_block.losses_owed[side] >= sum_battle_side_factors(area, slot, side, 0, 0))
        return 1;
    return regulars_in_groups(*b, side) ? 0 : 1;
}

// Example: the unit holds 1 and needed is 3, so 2 are missing. Other units with 1 and 4 give 1
// each, the unit ends at 3 and 3 is returned.
int gather_factors_for_loss(int area, int slot, int side, int unit, int t, int needed)
{
    std::int8_t* own = current_factors(unit, t);
    if (own == nullptr || *own <= 0 || *own >= needed) return -1;
    const int wanted = needed;
    needed -= *own;
    for (int other : listed_units(area, slot, side)) {
        if (other == unit) continue;
        std::int8_t* theirs = current_factors(other, t);
        if (theirs == nullptr || *theirs <= 0) continue;
        const int moved = *theirs >= needed ? needed : *theirs;
        *theirs = static_cast<std::int8_t>(*theirs - moved);
        *own = static_cast<std::int8_t>(*own + moved);
        needed -= moved;
        if (needed == 0) return wanted;
    }
    return -1;
}

int remove_unit_factors(int area, int slot, int unit, int t, int count, int& removed)
{
    removed = 0;
    std::int8_t* own = current_factors(unit, t);
    if (own == nullptr || *own <= 0) return 0;
    // One pick can cost several factors here: a guard pick of 1 becomes 3, a militia pick 6.
    // Cavalry stays at 1 and needs no gathering.
    if (is_pursuit_loss_step(combat_step)) {
        if (t == FACTOR_GUARD || t == FACTOR_INFANTRY || t == FACTOR_ARTILLERY) count *= 3;
        else if (t == FACTOR_MILITIA) count *= 6;
        if (t <= FACTOR_ARTILLERY && t != FACTOR_CAVALRY)
            gather_factors_for_loss(area, slot, acting_side_of_step(combat_step), unit, t, count);
    }
    if (count == *own) {
        removed = *own;
        *own = 0;
        return 1;
    }
    if (count < *own) {
        removed = count;
        *own = static_cast<std::int8_t>(*own - count);
        return 2;
    }
    // Reached when count is above what the unit holds, even after gathering.
    return 0;
}

int record_casualty_pick(int area, int slot, int side, int t, int unit, int count, int owed)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || !valid_troop_type(t) || !unit_info.used(unit)) return -1;
    const int pick = first_free_pick(side);
    if (pick == -1) return -1;
    game_context.combat.picks_area = area;
    game_context.combat.picks_slot = slot;
    combat_block.pick_type[side][pick] = t;
    combat_block.pick_unit[side][pick] = unit;
    combat_block.pick_count[side][pick] = count;
    combat_block.pick_owed[side][pick] = owed;
    // The slot remembers that this pick used up the cavalry rule, so undo can set it again; the
    // flag must be read before the next line clears it.
    combat_block.pick_cavalry_rule[side][pick] = combat_block.cavalry_loss_due[side] == 1 ? 1 : -1;
    if (combat_block.cavalry_loss_due[side] == 1) combat_block.cavalry_loss_due[side] = 0;
    // The table counts factors, not owed losses: a pursuit pick of infantry adds 3 while it pays
    // 1.
    if (std::int32_t* entry = pick_table_entry(*b, side, t)) *entry += count;
    return pick;
}

int undo_casualty_pick(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    const int pick = last_used_pick(side);
    if (pick == -1) return -1;
    const int t = combat_block.pick_type[side][pick];
    const int count = combat_block.pick_count[side][pick];
    if (std::int32_t* entry = pick_table_entry(*b, side, t)) *entry -= count;
    combat_block.losses_owed[side] += combat_block.pick_owed[side][pick];
    // Matches the single point take_casualty_pick subtracts for each pick, however many factors
    // went.
    combat_block.land_strength[side] += 1;
    if (t == FACTOR_LIGHT_SHIPS) combat_block.light_ship_losses_allowed[side] += 1;
    if (std::int8_t* own = current_factors(combat_block.pick_unit[side][pick], t))
        *own = static_cast<std::int8_t>(*own + count);
    if (combat_block.pick_cavalry_rule[side][pick] == 1) combat_block.cavalry_loss_due[side] = 1;
    combat_block.pick_type[side][pick] = -1;
    combat_block.pick_unit[side][pick] = -1;
    combat_block.pick_count[side][pick] = 0;
    combat_block.pick_owed[side][pick] = 0;
    combat_block.pick_cavalry_rule[side][pick] = -1;
    tally_battle_side_factors(area, slot);
    return pick;
}

int count_casualty_picks(int side)
{
    if (!valid_side(side)) return 0;
    int count = 0;
    for (int t : combat_block.pick_type[side])
        if (t != -1) ++count;
    return count;
}

int take_casualty_pick(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    const int side = acting_side_of_step(combat_step);
    const int unit = combat_block.picked_unit;
    const int t = combat_block.loss_troop_type;
    if (b == nullptr || !valid_side(side) || !unit_info.used(unit) || !unit_listed(*b, side, unit) ||
        combat_block.losses_owed[side] == 0)
        return CASUALTY_NOTHING_OWED;
    const int nation = battle_side_nation(*b, side);
    // In steps 9 and 10 militia may be taken whatever militia_loss_allowed says.
    if (t == FACTOR_MILITIA && militia_loss_allowed(area, slot, side) == 0 && !is_pursuit_loss_step(combat_step)) {
        window_seam().beep();
        return CASUALTY_MILITIA_REFUSED;
    }
    const bool side_lost = b->winner != kBattleNoWinner && b->winner == battle_side_nation(*b, 1 - side);
    // Applies only while some strength will be left: with 3 owed out of 5 another type is refused,
    // with 5 out of 5 it passes.
    if (combat_block.cavalry_loss_due[side] == 1 && side_lost &&
        combat_block.losses_owed[side] < combat_block.land_strength[side] && t != FACTOR_CAVALRY) {
        show_game_message(nation, "Must Take One Cavalry Factor As Casualty", false);
        return CASUALTY_CAVALRY_FIRST;
    }
    if (combat_block.light_ship_losses_allowed[side] < 1 && t == FACTOR_LIGHT_SHIPS) {
        show_game_message(nation, "Must Take Heavy Ship Factor As Casualty", false);
        return CASUALTY_HEAVY_SHIPS_FIRST;
    }
    // A factor taken must stay undoable: with every slot in use the pick is
    // refused before anything is removed.
    if (first_free_pick(side) == -1) {
        window_seam().beep();
        return CASUALTY_PICKS_FULL;
    }
    int removed = 0;
    if (remove_unit_factors(area, slot, unit, t, 1, removed) == 0) return CASUALTY_NO_FACTORS;
    combat_block.losses_owed[side] -= 1;
    combat_block.land_strength[side] -= 1;
    if (t == FACTOR_LIGHT_SHIPS) combat_block.light_ship_losses_allowed[side] -= 1;
    // Stores the factors really removed, with 1 as the loss paid. The result can be ignored
    // because battle, side, unit, type and free slot have all been checked by now.
    record_casualty_pick(area, slot, side, t, unit, removed, 1);
    tally_battle_side_factors(area, slot);
    return CASUALTY_TAKEN;
}

int battle_side_of_unit(int area, int slot, int unit)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || unit == -1) return -1;
    // The attacker's list is tested first, so a unit found in both would count as side 0.
    if (unit_listed(*b, 0, unit)) return 0;
    if (unit_listed(*b, 1, unit)) return 1;
    return -1;
}

int choose_battle_chit(int area, int slot, int side, int index, const std::string& text)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side) || index < 0) return -1;
    // Refused before anything is stored, so an earlier chit stays in place.
    if (text == "Outflank" && count_side_combat_units(area, slot, side) < 2) {
        window_seam().beep();
        return -1;
    }
    (side == 0 ? combat_block.attack_chit : combat_block.defense_chit) = index;
    // The choice is kept twice, as the current chit and in the day's row; a day without a row
    // skips only the second.
    if (auto* row = combat_day(combat_block.day_chit, b->day)) (*row)[side] = index;
    return index;
}

}  // namespace ardensk
