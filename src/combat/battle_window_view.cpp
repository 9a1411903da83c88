/*
 * Works out what the battle window shows for a battle and a step, as values for the window to
 * apply. The step view is built in layers: general defaults, the look of a decided battle, then
 * the row for the step, where a later layer overrides an earlier one. It is not a pure query: it
 * also updates combat_block, above all the chit_chosen flags that say whether a side's chit is
 * seen. The field texts and troop pictures read those flags, so they depend on the step view
 * having been made first.
 */
#include "combat/battle_window_view.h"

#include <utility>

#include "combat/battle_picks.h"
#include "combat/guard.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// Land tallies use troop types 0 to 4; the naval branch of the troop pictures reads 5 to 7.
constexpr int kLandTroopTypes = 5;

// A value of -1 leaves that property as an earlier call set it, so a control can be moved without
// being shown, or hidden without being moved.
void set(BattleStepView& view, int control, int visible, int left)
{
    if (visible != -1) view.controls[control].visible = visible;
    if (left != -1) view.controls[control].left = left;
}

void hide_chit_lists(BattleStepView& view)
{
    set(view, BATTLE_ATTACK_CHITS, 0, -1);
    set(view, BATTLE_DEFENSE_CHITS, 0, -1);
}

// Writes the shared chit flags, with -1 keeping a side's flag. see(1, -1) reveals the attacker's
// chit and leaves the defender's as it was.
void see(int attacker, int defender)
{
    if (attacker != -1) combat_block.chit_chosen[0] = attacker;
    if (defender != -1) combat_block.chit_chosen[1] = defender;
}

// The pursuit and continue buttons of a step row: the attacker's steps
// place them at 280 and 336, the defender's at 624 and 680.
void place_step_buttons(BattleStepView& view, bool defender, int pursuit_visible, int continue_visible)
{
    set(view, BATTLE_PURSUIT, pursuit_visible, defender ? 624 : 280);
    set(view, BATTLE_CONTINUE, continue_visible, defender ? 680 : 336);
}

std::string nation_name(int nation)
{
    const NATION* n = nation_info.find(nation);
    return n == nullptr ? std::string() : std::string(n->name);
}

// A side's group shows once its outflank is both chosen and made, and during the side's own
// outflank step: 2 for the attacker, 3 for the defender.
void outflank_groups(int step, BattleStepView& view)
{
    for (int side = 0; side < 2; ++side) {
        const bool made = combat_block.outflank_chosen[side] == 1 && combat_block.outflank_made[side] == 1;
        view.outflank_group_shown[side] = made || step == 2 + side;
    }
}

// Runs after the defaults and the decided-battle settings, so what it sets wins over them. A step
// without a case, such as 4, leaves the view as it stands.
void step_row(int area, int slot, const BATTLE& b, int step, BattleStepView& view)
{
    const bool naval = is_naval_battle_type(b.type);
    switch (step) {
    case 0:
    case 1: {
        const int side = step;
        const int list = side == 0 ? BATTLE_ATTACK_CHITS : BATTLE_DEFENSE_CHITS;
        set(view, list, naval ? 0 : 1, -1);
        set(view, BATTLE_LOG_LIST, naval ? 0 : 1, -1);
        set(view, side == 0 ? BATTLE_DEFENSE_CHITS : BATTLE_ATTACK_CHITS, 0, -1);
        // Has to follow the lines that show the list, since it takes it away again when the
        // choosing nation is not played by a person.
        if (is_played_by_person(battle_side_nation(b, side)) == 0) set(view, list, 0, -1);
        if (naval) set(view, BATTLE_REINFORCE, 0, -1);
        if (side == 0) {
            if (naval) see(1, 1);
            see(1, -1);
        } else {
            if (!naval) view.attack_diagram_reset = true;
            // Hides the attacker's chit while the defender chooses. For naval, siege and garrison
            // battles the caller turns both flags on again afterwards.
            see(0, 1);
        }
        show_side_buttons_view(area, slot, step, view);
        place_step_buttons(view, side == 1, 0, -1);
        break;
    }
    case 2:
    case 3:
        hide_chit_lists(view);
        // Step 2 becomes see(1, -1) and step 3 see(-1, 1): the acting side's chit is revealed and
        // the other flag is kept.
        see(step == 2 ? 1 : -1, step == 3 ? 1 : -1);
        view.chit_diagrams_drawn = true;
        view.outflank_group_shown[step - 2] = true;
        show_side_buttons_view(area, slot, step, view);
        place_step_buttons(view, step == 3, 0, -1);
        break;
    case 5:
    case 6:
        hide_chit_lists(view);
        view.chit_diagrams_drawn = true;
        show_side_buttons_view(area, slot, step, view);
        // Visibility is passed as -1 for both buttons, so they only move to the side taking
        // losses; the pursuit button keeps the hidden state the caller gave it.
        place_step_buttons(view, step == 6, -1, -1);
        break;
    case 7:
    case 8:
        hide_chit_lists(view);
        show_side_buttons_view(area, slot, step, view);
        place_step_buttons(view, step == 8, 1, -1);
        break;
    case 9:
    case 10:
        hide_chit_lists(view);
        show_side_buttons_view(area, slot, step, view);
        place_step_buttons(view, step == 10, 0, 1);
        break;
    case 11:
        hide_chit_lists(view);
        show_side_buttons_view(area, slot, step, view);
        place_step_buttons(view, false, 0, 1);
        // Reaching this step turns a chosen outflank into a made one, which later views read from
        // combat_block. outflank_groups has already run for this view, so the group must be
        // switched on here as well.
        if (combat_block.outflank_chosen[0] == 1) {
            combat_block.outflank_made[0] = 1;
            view.outflank_group_shown[0] = true;
        }
        break;
    case 12:
        hide_chit_lists(view);
        set(view, BATTLE_PURSUIT, 0, 624);
        set(view, BATTLE_GUARD_ALL_IN, 0, 952);
        set(view, BATTLE_GUARD_SUPPORT, 0, 896);
        set(view, BATTLE_CONTINUE, 1, 680);
        // The defender's counterpart of step 11, with the same need to set both the lasting flag
        // and this view's group.
        if (combat_block.outflank_chosen[1] == 1) {
            combat_block.outflank_made[1] = 1;
            view.outflank_group_shown[1] = true;
        }
        break;
    case 13:
        hide_chit_lists(view);
        place_step_buttons(view, false, 0, -1);
        show_side_buttons_view(area, slot, step, view);
        break;
    case 15:
        hide_chit_lists(view);
        show_side_buttons_view(area, slot, step, view);
        break;
    default:
        break;
    }
}

}  // namespace

// A side number that is not valid counts as not seen, so it never indexes the flags.
bool battle_side_seen(int side) { return valid_side(side) && combat_block.chit_chosen[side] == 1; }

// Places and shows the reinforcement and guard buttons for the side acting in steps 0 and 5
// (attacker) or 1 and 6 (defender). In other steps, for the listed battle types and once the
// battle is decided, all three are hidden where they are.
void show_side_buttons_view(int area, int slot, int step, BattleStepView& view)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return;
    const int type = b->type;
    const bool no_side_buttons = type == 4 || type == 6 || type == 7 || type == 8 || type == 9 || type == 12;
    int side = -1;
    if (step == 0 || step == 5) side = 0;
    if (step == 1 || step == 6) side = 1;
    if (no_side_buttons || side == -1 || b->undecided == 0) {
        set(view, BATTLE_REINFORCE, 0, -1);
        set(view, BATTLE_GUARD_SUPPORT, 0, -1);
        set(view, BATTLE_GUARD_ALL_IN, 0, -1);
        return;
    }
    set(view, BATTLE_REINFORCE, 1, side == 0 ? 24 : 840);
    set(view, BATTLE_GUARD_SUPPORT, -1, side == 0 ? 80 : 896);
    set(view, BATTLE_GUARD_ALL_IN, -1, side == 0 ? 136 : 952);
    // Level 2 offers both guard buttons, level 1 just the support one and level 0 neither. Once
    // the side has committed its guard both go, whatever the level.
    const int level = guard_commitment_level(area, slot, side);
    const bool committed = combat_block.guard_commitment[side] != 0;
    set(view, BATTLE_GUARD_SUPPORT, level >= 1 && !committed ? 1 : 0, -1);
    set(view, BATTLE_GUARD_ALL_IN, level >= 2 && !committed ? 1 : 0, -1);
}

// Without a battle record the view comes back with its defaults and combat_block is untouched.
// Otherwise the order of the parts matters, since each may overwrite controls or chit flags set
// before it.
BattleStepView show_combat_step_view(int area, int slot, int step, const std::vector<std::string>& captions)
{
    BattleStepView view;
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return view;
    set(view, BATTLE_PURSUIT, 0, -1);
    outflank_groups(step, view);

    // The loss steps take their caption from the nation that must remove factors, not from the
    // captions list: 5 and 9 name the attacker, 6 and 10 the defender.
    const int loss_side = (step == 5 || step == 9) ? 0 : (step == 6 || step == 10) ? 1 : -1;
    if (loss_side != -1)
        view.caption = nation_name(battle_side_nation(*b, loss_side)) + ", Remove Factors";
    else if (step >= 0 && step < static_cast<int>(captions.size()))
        view.caption = captions[static_cast<std::size_t>(step)];

    if (b->undecided == 0) {
        hide_chit_lists(view);
        for (int control : {BATTLE_GUARD_ALL_IN, BATTLE_GUARD_SUPPORT, BATTLE_PURSUIT, BATTLE_REINFORCE})
            set(view, control, 0, -1);
        set(view, BATTLE_CONTINUE, -1, 336);
        // After a retreat before combat or an evasion neither chit is revealed; in any other
        // decided battle both are.
        const int seen = combat_block.attacker_retreated == 1 || combat_block.evaded == 1 ? 0 : 1;
        see(seen, seen);
        // Tested before the comparison with the attacker, which would otherwise make the defender
        // the winner of a battle that has none. Both diagrams then get the winner picture.
        if (b->winner == kBattleNoWinner) {
            view.diagram_picture[0] = view.diagram_picture[1] = kBattleWinnerPicture;
        } else {
            const bool attacker_won = b->winner == b->attacker;
            view.diagram_picture[0] = attacker_won ? kBattleWinnerPicture : kBattleLoserPicture;
            view.diagram_picture[1] = attacker_won ? kBattleLoserPicture : kBattleWinnerPicture;
        }
    }

    step_row(area, slot, *b, step, view);
    // The pending label texts are moved out and the store is left empty, so they reach one view
    // only; a second call for the same step returns none.
    view.side_labels = std::exchange(game_context.combat.side_label_news, {});

    // Must stay after step_row, which may have hidden a chit. In these battles both sides count as
    // seen at every step, even after an evasion.
    if (is_naval_battle_type(b->type) || b->type == BATTLE_TYPE_SIEGE || b->type == BATTLE_TYPE_GARRISON_ATTACK)
        see(1, 1);
    return view;
}

// Tactical 3 with penalty 1 reads "T:3(1)"; with no penalty it is "T:3".
std::string tactical_field_text(int tactical, int penalty)
{
    if (penalty != 0) return bounded_text("T:%d(%d)", tactical, penalty);
    return bounded_text("T:%d", tactical);
}

// Zero gives an empty field. A modifier of -2 reads "M:-2" for the attacker and "M:(-2)" for the
// defender.
std::string modifier_field_text(int side, int modifier)
{
    if (modifier == 0) return std::string();
    if (side == 1 && modifier < 0) return bounded_text("M:(%d)", modifier);
    return bounded_text("M:%d", modifier);
}

// In pursuit the same debt is given at one, three and six times its size: 4 owed reads "4/12/24".
std::string owed_losses_text(int owed, bool pursuit)
{
    if (pursuit) return bounded_text("%d/%d/%d", owed, 3 * owed, 6 * owed);
    return bounded_text("%d", owed);
}

std::string owed_losses_field(int area, int slot, int side, int step)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return std::string();
    const bool naval = is_naval_battle_type(b->type);
    // A land side with no strength left can pay nothing, so its debt is wiped in combat_block
    // itself. Asking for the text therefore changes state that other code reads.
    if (!naval && combat_block.losses_owed[side] != 0 && combat_block.land_strength[side] == 0)
        combat_block.losses_owed[side] = 0;
    if (combat_block.losses_owed[side] == 0 || !battle_side_seen(0) || !battle_side_seen(1)) return std::string();
    // Steps 7 and 9 are the attacker's pursuit steps, 8 and 10 the defender's.
    const bool pursuit = side == 0 ? (step == 7 || step == 9) : (step == 8 || step == 10);
    // At sea the pursuit figures are those the other side owes.
    const int owed = naval && pursuit ? combat_block.losses_owed[1 - side] : combat_block.losses_owed[side];
    return owed_losses_text(owed, pursuit);
}

// Until both chits are seen the field keeps to the morale at the start; the current value from the
// battle record appears afterwards.
std::string morale_field_text(int area, int slot, int side)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !valid_side(side)) return std::string();
    const bool both_seen = battle_side_seen(0) && battle_side_seen(1);
    return bounded_text("%2.2f", static_cast<double>(both_seen ? b->morale[side] : combat_block.start_morale[side]));
}

// Returns pairs of field name and text for just the fields that are to change; a field left out is
// to stay as it is. Names are built from side, kind and round, so "ASd1" is the attacker's die in
// round 1.
std::vector<std::pair<std::string, std::string>> show_day_fields(int area, int slot)
{
    std::vector<std::pair<std::string, std::string>> fields;
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return fields;
    // Adding the round to '0' yields one character, so the names hold for rounds up to 9.
    auto name = [](int side, char kind, int round) {
        return std::string(side == 0 ? "AS" : "DS") + kind + static_cast<char>('0' + round);
    };
    // The record's round may run past the day's last one; capping it keeps the loops below within
    // the day's fields.
    const int r = b->round > kRoundsPerDay ? kRoundsPerDay : b->round;
    if (r <= 0) {
        // Before the first round every field of both sides is blanked, whether or not the chits
        // are seen.
        for (int side = 0; side < 2; ++side)
            for (char kind : {'d', 'l', 'm', 't'})
                for (int round = 1; round <= kRoundsPerDay; ++round) fields.emplace_back(name(side, kind, round), "");
        return fields;
    }
    // With a chit still hidden nothing is returned, so no results are given out.
    if (!battle_side_seen(0) || !battle_side_seen(1)) return fields;
    for (int side = 0; side < 2; ++side)
        for (char kind : {'d', 'l', 'm', 't'})
            for (int round = r + 1; round <= kRoundsPerDay; ++round) fields.emplace_back(name(side, kind, round), "");
    const int row = battle_day_row(*b);
    // Without a row for this day there are no results to read, but the blanks for the rounds to
    // come are still returned.
    if (row == -1) return fields;
    for (int round = 1; round <= r; ++round) {
        for (int side = 0; side < 2; ++side) {
            // Round 3 can be current before it is resolved. Its die is then blanked and its other
            // fields are left out of the list.
            if (round == 3 && combat_block.rounds_resolved < 3) {
                fields.emplace_back(name(side, 'd', round), "");
                continue;
            }
            // Rounds count from 1 here but from 0 in the stored results, hence round - 1.
            const int e = combat_round_entry(side, round - 1);
            const int die = combat_block.day_die[row][e];
            fields.emplace_back(name(side, 'd', round), combat_block.day_die_modifier[row][e] != 0
                                                             ? bounded_text("%d(%d)", die, b->die_modifier[side])
                                                             : bounded_text("%d", die));
            fields.emplace_back(name(side, 'l', round), bounded_text("%d", combat_block.day_loss_percent[row][e]));
            fields.emplace_back(name(side, 'm', round),
                                bounded_text("%.2f", static_cast<double>(combat_block.day_morale_loss[row][e])));
            fields.emplace_back(name(side, 't', round),
                                bounded_text("%s", combat_block.round_chit_text[row][side][round - 1]));
        }
    }
    return fields;
}

std::string battle_title_text(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    const AINFO* a = ainfo.find(area);
    if (b == nullptr || a == nullptr) return std::string();
    switch (b->type) {
    case BATTLE_TYPE_FIELD: return bounded_text("Battle Of %s [Click Here For Map]", a->name);
    case BATTLE_TYPE_TRIVIAL: return bounded_text("Trivial Combat In %s [Click Here For Map]", a->name);
    case BATTLE_TYPE_GARRISON_ATTACK: return bounded_text("Garrison Attack At %s [Click Here For Map]", a->name);
    // A siege is named after the area's city, the other land battles after the area. Naval types
    // and port attacks fall to the default and get no title.
    case BATTLE_TYPE_SIEGE: return bounded_text("Siege Of %s [Click Here For Map]", a->city_name);
    default: return std::string();
    }
}

TroopPictureView troop_picture_view(int area, int slot)
{
    TroopPictureView view;
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return view;
    if (is_naval_battle_type(b->type)) {
        // Naval pictures depend on the main tally alone; the chit flags play no part and the
        // outflanking row stays empty.
        for (int side = 0; side < 2; ++side)
            for (int t = 5; t < 8; ++t) view.shown[side][0][t] = b->tally[side][0][t] != 0;
        return view;
    }
    for (int side = 0; side < 2; ++side) {
        // The same rule as in outflank_groups, but it reads the current step from combat_step
        // because no step is passed in.
        const bool outflank = combat_block.outflank_chosen[side] == 1 &&
                              (combat_block.outflank_made[side] == 1 || combat_step == 2 + side);
        for (int t = 0; t < kLandTroopTypes; ++t) {
            // Main and outflanking tallies are taken together, so a type present only in the
            // outflanking group still shows in the main row once the side's chit is seen.
            const bool has = b->tally[side][0][t] != 0 || b->tally[side][1][t] != 0;
            view.shown[side][0][t] = has && battle_side_seen(side);
            view.shown[side][1][t] = has && outflank;
        }
    }
    return view;
}

// Places the troop-type buttons, shows those the picked unit can lose from and preselects one. The
// positions are filled in even when there is no battle, no loss step or no unit.
CasualtyButtonsView casualty_buttons_view(int area, int slot, int step, int unit)
{
    CasualtyButtonsView view;
    const BATTLE* b = find_battle_const(area, slot);
    int x = 0;
    if (step == 5 || step == 9) x = 24;
    if (step == 6 || step == 10) x = 624;
    if (b != nullptr && b->undecided == 0) {
        // In a decided battle the winner, not the step, sets the place: the buttons go to the
        // loser's side, so a defender's win puts them at 24. Without a winner the step's position
        // stands.
        if (b->winner == b->defender) x = 24;
        if (b->winner == b->attacker) x = 624;
    }
    // Buttons stand 40 pixels apart: from 24, type 3 is at 144; from 624, type 7 is at 904.
    for (int t = 0; t < 8; ++t) view.left[t] = x + 40 * t;
    const int side = (step == 5 || step == 9) ? 0 : (step == 6 || step == 10) ? 1 : -1;
    if (b == nullptr || side == -1 || unit == -1) return view;
    int t = default_loss_troop_type(unit);
    // When militia may not be lost now, the first type in the order 1, 3, 0, 4 that still has
    // factors takes its place. If none has any, the type stays 2.
    if (t == 2 && militia_loss_allowed(area, slot, side) == 0) {
        for (int other : {1, 3, 0, 4}) {
            if (unit_current_factors(unit, other) > 0) {
                t = other;
                break;
            }
        }
    }
    for (int type = 0; type < 7; ++type) view.shown[type] = unit_current_factors(unit, type) > 0;
    // The range test comes first because t may lie outside the array. A valid preselection is also
    // stored in combat_block; otherwise the type stored there earlier stays in force.
    if (t >= 0 && t < 7 && view.shown[t]) {
        view.pressed = t;
        combat_block.loss_troop_type = t;
    }
    return view;
}

}  // namespace ardensk
