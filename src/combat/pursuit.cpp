/*
 * Decides whether a side may pursue after a battle, with what class, and what the beaten side then
 * owes. The class comes from the other side's morale loss of the day and the round, is lowered by
 * terrain, and together with the die picks a loss percentage that is applied to the pursuer's
 * cavalry. The class query and the pursuit itself share the same first lookup but treat its
 * failures differently. Results go to the caller's outcome and to the shared combat block, and
 * each table lookup leaves its answer in the shared table_results, which is read straight after
 * the call.
 */
#include "combat/pursuit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/areas/area_record.h"
#include "model/lookups/lookups_support.h"
#include "model/queries/battle_records.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

constexpr const char* kPursuitClassTable = "pursuitclass";
constexpr const char* kPursuitTable = "pursuit";
constexpr int kPursuitClassRanges = 5;

// Both groups of a side, one troop type.
int side_factors(int area, int slot, int side, int troop_type)
{
    return get_battle_factor_count(area, slot, side, troop_type, 0) +
           get_battle_factor_count(area, slot, side, troop_type, 1);
}

// The morale the side lost in the three rounds of the current day.
float day_morale_loss(const BATTLE& b, int side)
{
    const int row = combat_day_row(b.day);
    // A day without a row in the combat block counts as no loss.
    if (row < 0) return 0.0f;
    float loss = 0.0f;
    // A row holds three rounds per side: entries 0 to 2 for the attacker, 3 to 5 for the defender.
    for (int round = 0; round < 3; ++round) loss += combat_block.day_morale_loss[row][side * 3 + round];
    return loss;
}

// A range key "LLLLHHHH": the low bound in its first four characters, the
// high bound in its last four, each read as a number and rounded up.
bool loss_in_range(const char* key, float loss)
{
    // The key "00050010" covers losses from 5 up to but not including 10, so adjoining ranges do
    // not overlap; a low bound of "02.5" becomes 3. The zeroed arrays keep both texts terminated.
    char low[5] = {}, high[5] = {};
    int i = 0;
    for (; i < 4 && key[i] != '\0'; ++i) low[i] = key[i];
    // The test on i stops a key shorter than four characters from being read past its end; its
    // high bound is then 0, which no loss of 0 or more can satisfy.
    for (int j = 0; i == 4 && j < 4 && key[4 + j] != '\0'; ++j) high[j] = key[4 + j];
    const auto bound = [](const char* text) { return static_cast<float>(std::ceil(std::atof(text))); };
    return bound(low) <= loss && loss < bound(high);
}

// The class may fall below zero here, as 1 in a marsh becomes -1; the callers deal with that.
void terrain_penalty(int area, int& pursuit_class)
{
    switch (ainfo[area].terrain) {
        case TERRAIN_MARSH: pursuit_class -= 2; break;
        case TERRAIN_MOUNTAINS:
        case TERRAIN_DESERT:
        case TERRAIN_FOREST: pursuit_class -= 1; break;
        default: break;
    }
}

// The two failures are kept apart because a missing table has already been reported when it is
// returned, while a missing cell is left to the caller.
enum class ClassLookup { found, no_table, no_cell };

// Steps shared by the class query and the pursuit: the class before terrain.
ClassLookup base_pursuit_class(const BATTLE& b, int side, int& pursuit_class, int& lookup_result)
{
    // On day 1 the rounds 1 to 3 use their own columns and a round of 4 is held to 3; every other
    // day uses the third column.
    int column = b.day != 1 ? 3 : b.round;
    if (column > 3) column = 3;
    if (column < 1) column = 1;  // no round fought yet: the first round's column
    const int table = find_table(kPursuitClassTable);
    if (table < 0) {
        show_message_box("Could Not Find Table In tb_wqm_get_tables");
        return ClassLookup::no_table;
    }
    // The loss is the opponent's: the side that suffered more is easier to pursue.
    const float loss = day_morale_loss(b, 1 - side);
    // Row 0 also serves when no range fits, and when several fit the last one counts.
    int row = 0;
    for (int r = 0; r < kPursuitClassRanges && r < kTableRows; ++r)
        if (loss_in_range(rules_tables[table].row_keys[r], loss)) row = r;
    lookup_result = get_table_results(kPursuitClassTable, "", "", row, column - 1, 0, 0, TABLE_BY_ROW_AND_COLUMN);
    if (lookup_result != TABLE_FOUND) return ClassLookup::no_cell;
    pursuit_class = table_results.values[0];
    return ClassLookup::found;
}

void report_failed_lookup(const char* table, int result)
{
    char text[96];
    if (std::snprintf(text, sizeof text, "ERROR IN GET_TAB_RESULTS [%s] RET=%d", table, result) < 0) text[0] = '\0';
    show_message_box(text, true);
}

}  // namespace

int get_pursuit_class(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    int pursuit_class = 0, lookup = 0;
    if (base_pursuit_class(*b, side, pursuit_class, lookup) != ClassLookup::found) return -1;
    terrain_penalty(area, pursuit_class);
    // Raised to 0 so that -1 keeps its meaning of a failed query.
    return pursuit_class < 0 ? 0 : pursuit_class;
}

int pursuit_elimination_need(int area, int slot, int side)
{
    // Guard and infantry are added before rounding, so one guard and two infantry factors make one
    // unit, not two. With 7 foot, 7 militia and 2 cavalry factors the need is 3 + 2 + 2 = 7.
    const int foot = side_factors(area, slot, side, FACTOR_GUARD) + side_factors(area, slot, side, FACTOR_INFANTRY);
    const int militia = side_factors(area, slot, side, FACTOR_MILITIA);
    return (foot + 2) / 3 + (militia + 5) / 6 + side_factors(area, slot, side, FACTOR_CAVALRY);
}

int resolve_pursuit(int area, int slot, int pursuer, PursuitOutcome& out)
{
    // Cleared first, so an early return leaves zeros and not the figures of an earlier pursuit.
    out = PursuitOutcome{};
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(pursuer) || b->type == BATTLE_TYPE_GARRISON_ATTACK) return PURSUIT_FAILED;
    const int beaten = 1 - pursuer;
    int pursuit_class = 0, lookup = 0;
    const ClassLookup found = base_pursuit_class(*b, pursuer, pursuit_class, lookup);
    if (found == ClassLookup::no_table) return PURSUIT_FAILED;
    // A side that fought on against one that withdrew at the day's end.
    if ((combat_block.pursuit_flag[0] == 1 && combat_block.evaded == 1) ||
        (combat_block.pursuit_flag[1] == 1 && combat_block.attacker_retreated == 1))
        pursuit_class = 1;
    // Applies to the fixed class 1 as well: in mountains it drops to 0 and the pursuit comes to
    // nothing.
    terrain_penalty(area, pursuit_class);
    // Tested only after a successful lookup, because a missing cell leaves the class at 0 and
    // would otherwise pass for an ineffective pursuit.
    if (found == ClassLookup::found && pursuit_class < 1) return PURSUIT_NOT_EFFECTIVE;
    if (found == ClassLookup::no_cell) {
        report_failed_lookup("PURSUITCLASS", lookup);
        return PURSUIT_FAILED;
    }

    out.pursuit_class = pursuit_class;
    out.die = battle_dice.pursuit_die[pursuer];
    out.modifier = side_cavalry_leader(area, slot, pursuer) != -1 ? 1 : 0;
    // One flat array serves both sides: the attacker's entries are 0 to 3, the defender's 4 to 7.
    // The percentage is added only after the second lookup succeeds.
    std::int32_t* result = &combat_block.pursuit_result[pursuer * kPursuitResultEntries];
    result[0] = out.pursuit_class;
    result[1] = out.die;
    result[2] = out.modifier;
    // The leader shifts the row, not the class: a die of 4 with a cavalry leader reads row 5.
    const lookup_support::KeyText row = lookup_support::number_key(out.die + out.modifier);
    const lookup_support::KeyText column = lookup_support::number_key(out.pursuit_class);
    const int cell = get_table_results(kPursuitTable, row, column, 0, 0, 0, 0, TABLE_BY_KEYS);
    if (cell != TABLE_FOUND) {
        report_failed_lookup("PURSUIT", cell);
        return PURSUIT_FAILED;
    }
    const float percentage = table_results.reals[0];
    // Only the reported figure drops its fraction; the loss below uses the full percentage, so
    // 12.5 is shown as 12 but counted as 12.5.
    out.percentage = static_cast<int>(percentage);
    result[3] = out.percentage;

    const int cavalry = side_factors(area, slot, pursuer, FACTOR_CAVALRY);
    const int loss = round_first_decimal(cavalry * static_cast<double>(percentage) / 100.0);
    combat_block.losses_owed[beaten] = loss;
    tally_battle_side_factors(area, slot);
    // These are three prices for the same loss, not a sum: 10 cavalry factors at 30 percent give
    // 3, payable as 3 cavalry, 9 infantry or 18 militia.
    out.cavalry_loss = loss;
    out.infantry_loss = loss * 3;
    out.militia_loss = loss * 6;
    // A loss equal to the need already eliminates, and so does a loss of 0 against a side with
    // nothing to lose.
    return loss < pursuit_elimination_need(area, slot, beaten) ? PURSUIT_LOSSES_OWED : PURSUIT_ELIMINATED;
}

int pursuit_allowed(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return 0;
    if (b->type == BATTLE_TYPE_SIEGE || b->type == BATTLE_TYPE_GARRISON_ATTACK) return 0;
    const int other = 1 - side;
    if (combat_block.land_strength[other] < 1) return 0;
    // Written as a negated comparison, so a morale that is not a number is refused too.
    if (!(b->morale[side] > 0.0f) || side_factors(area, slot, side, FACTOR_CAVALRY) < 1) return 0;
    const bool undecided = b->winner == kBattleNoWinner;
    const int* flag = combat_block.pursuit_flag;
    // In an undecided battle the side needs its own flag set and the other's clear. The class is
    // not asked for here, so resolve_pursuit may still find the pursuit ineffective because of
    // terrain.
    if (side == 0 && undecided && combat_block.evaded == 1 && flag[0] == 1 && flag[1] == 0) return 1;
    if (side == 1 && undecided && combat_block.attacker_retreated == 1 && flag[1] == 1 && flag[0] == 0) return 1;
    const int own = side == 0 ? b->attacker : b->defender;
    // The class comes last since it needs a table lookup, which can raise a message box.
    if (!undecided && b->winner == own && get_pursuit_class(area, slot, side) >= 1) return 1;
    return 0;
}

int side_cavalry_leader(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    // The bound on unit protects the index into the battle's unit list; outflanking units are not
    // searched.
    for (int unit : unit_info.used_indices())
        if (unit < kUnitCount && b->units[side][unit] != -1 && unit_has_special_type(unit, SPECIAL_CAVALRY_LEADER))
            return unit;
    return -1;
}

}  // namespace ardensk
