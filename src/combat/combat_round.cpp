/*
 * Works out both sides' die modifiers and sends the round to the naval or the land resolver.
 * compute_battle_modifiers starts from zero, adds the parts that suit the battle type into the
 * shared battle record and limits the sum at the end, so it can be called again after losses.
 * get_side_ratings feeds the tactical part and also writes the ratings into the record.
 * tb_wqm_get_chit_interaction stands apart from the modifiers: it reads a table cell to tell
 * whether a chit pair leads to an outflanking move or a withdrawal.
 */
#include "combat/combat_round.h"

#include <algorithm>
#include <cstring>

#include "combat/battle_record_leaders.h"
#include "combat/round_steps.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/store/store.h"
#include "model/tables/rules_tables.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

constexpr const char* kOutflank = "Outflank";
// The letters of a chit pair stand four rows below the defence chit's key.
constexpr int kLetterRowOffset = 4;
// Only the first characters of the letter cell are read.
constexpr int kLetterCharacters = 6;
// Caps the command penalty at 19 points, however many units a side has.
constexpr int kMostCommandSteps = 19;

bool is_field_or_trivial(int type) { return type == BATTLE_TYPE_FIELD || type == BATTLE_TYPE_TRIVIAL; }

void tally_totals(BATTLE& b)
{
    for (int side = 0; side < 2; ++side) {
        int best_type = 0;
        // Starting at -1 lets a type with no factors count as the best so far, so a side always
        // gets a dominant type.
        int best_total = -1;
        int total = 0;
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            int type_total = 0;
            for (int group = 0; group < 4; ++group) type_total += b.tally[side][group][t];
            total += type_total;
            // On a tie the later type wins: totals of 5, 5 and 3 make type 1 dominant, and a side
            // without factors ends with the last type.
            if (type_total >= best_total) {
                best_total = type_total;
                best_type = t;
            }
        }
        b.side_total[side] = total;
        b.dominant_type[side] = best_type;
    }
}

// The name of a side's chit of the day. Trivial combat is fought with the
// "Trivial" chits when none was chosen (the computer chooses none for it).
std::string day_chit_name(const BATTLE& b, int side)
{
    const int chit = side == 0 ? combat_block.attack_chit : combat_block.defense_chit;
    if (chit < 0 && b.type == BATTLE_TYPE_TRIVIAL) return kTrivialChitKey;
    return battle_chit_name(side, chit);
}

// The letter bonuses of the day's chits; false when a lookup failed so
// that both modifiers stay 0 and the tactical ratings are not applied. A
// field battle whose chits are not chosen yet has no letter bonuses to look up.
bool apply_chit_letter_modifiers(int a, int s, BATTLE& b)
{
    const std::string attack = day_chit_name(b, 0);
    const std::string defense = day_chit_name(b, 1);
    // An empty name returns true, so the tactical modifiers are still applied; only a failed
    // lookup returns false.
    if (attack.empty() || defense.empty()) return true;
    // The results are collected here and stored after both lookups, so a failure on the second
    // side does not leave the first side with a bonus.
    int modifier[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        int found = 0, second = 0, third = 0, die = 0, morale = 0, strategic = 0, tactical = 0;
        const int applied = tb_wqm_get_nation_combat_mod(a, s, side, attack.c_str(), defense.c_str(), found, second,
                                                         third, die, morale, strategic, tactical);
        if (tactical == kCombatModFailure) return false;
        if (applied == 1 && die == 1) modifier[side] = 1;
    }
    b.die_modifier[0] = modifier[0];
    b.die_modifier[1] = modifier[1];
    return true;
}

// Adds to the chit bonuses already in the record, so it must run after them. The penalty is not
// used here because get_side_ratings has already taken it off the returned rating.
void apply_tactical_modifiers(int a, int s, BATTLE& b)
{
    int penalty = 0;
    const int attacker = get_side_ratings(a, s, 0, penalty);
    const int defender = get_side_ratings(a, s, 1, penalty);
    int attacker_mod = 0;
    int defender_mod = 0;
    tb_get_tactical_mods(attacker, defender, attacker_mod, defender_mod);
    b.die_modifier[0] += attacker_mod;
    b.die_modifier[1] += defender_mod;
}

void apply_cavalry_bonus(BATTLE& b)
{
    int cavalry[2];
    for (int side = 0; side < 2; ++side) {
        cavalry[side] = b.tally[side][0][FACTOR_CAVALRY];
        // Cavalry in the outflanking group counts only once that side's outflanking move has been
        // made.
        if (combat_block.outflank_made[side] != 0) cavalry[side] += b.tally[side][1][FACTOR_CAVALRY];
    }
    b.cavalry_bonus_side = -1;
    for (int side = 0; side < 2; ++side) {
        // Six factors against three earn the bonus, five against three do not, and one against
        // none does. Both sides can never qualify together, because each would need twice the
        // other's positive count.
        if (cavalry[side] > 0 && cavalry[side] >= 2 * cavalry[1 - side]) {
            b.cavalry_bonus_side = side;
            b.die_modifier[side] += 1;
        }
    }
}

// Prussia or Austria dominant on either side, with no minor fighting alone
// for the attacker: the wind-gauge record carries the attacker's bonus of
// 1. It is kept at that value, never raised again, however often the
// modifiers are recomputed.
void record_naval_dominance_bonus(int a, int s, const BATTLE& b)
{
    const auto dominant = [](int nation) {
        return (nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA) && nation_info.valid_index(nation) && nation_info[nation].dominance == 2;
    };
    if (!(dominant(b.attacker) || dominant(b.defender)) || get_side_minor_nation(a, s, 0) != -1) return;
    constexpr int kAttackerBonus = 2;
    combat_block.wind_dice[kAttackerBonus] = std::max(combat_block.wind_dice[kAttackerBonus], 1);
}

// The two tests are separate, so one side can gain a point for heavy ship superiority while the
// other loses one for having no heavy ships.
void apply_naval_modifiers(int a, int s, BATTLE& b)
{
    const int superior = heavy_ship_superior_side(a, s);
    for (int side = 0; side < 2; ++side) {
        if (superior == side) b.die_modifier[side] += 1;
        if (side_has_no_heavy_ships(a, s, side) == 1) b.die_modifier[side] -= 1;
    }
    record_naval_dominance_bonus(a, s, b);
}

bool counts_for_command(int unit)
{
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_LEADER && unit_has_special_type(unit, SPECIAL_COSSACK) == 0 &&
           unit_has_special_type(unit, SPECIAL_FREIKORPS) == 0 && unit_has_special_type(unit, SPECIAL_GUERRILLA) == 0;
}

}  // namespace


// The modifiers are reset before anything is added, because the helpers add to the record and a
// second call would otherwise count every bonus twice.
void compute_battle_modifiers(int a, int s)
{
    if (!battle_index_valid(a, s)) return;
    BATTLE& b = battles[a][s];
    tally_totals(b);
    b.die_modifier[0] = 0;
    b.die_modifier[1] = 0;
    if (is_field_or_trivial(b.type)) {
        if (apply_chit_letter_modifiers(a, s, b)) apply_tactical_modifiers(a, s, b);
        apply_cavalry_bonus(b);
    }
    if (is_naval_battle_type(b.type)) apply_naval_modifiers(a, s, b);
    if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK) {
        b.die_modifier[0] = 0;
        b.die_modifier[1] = 0;
    }
    // The limit comes last so that the parts can offset each other first: +1 for chits, +1 for
    // tactics and +1 for cavalry end at 1, while -1 for tactics and +1 for cavalry end at 0.
    for (int side = 0; side < 2; ++side) b.die_modifier[side] = std::clamp(b.die_modifier[side], -1, 1);
}

// Returns 0 for a bad index or side without touching the record. Otherwise it takes the side's
// leader, or failing that its best tactical unit, stores both ratings in the record and lowers the
// tactical one when there are more units than the leader can command.
int get_side_ratings(int a, int s, int side, int& penalty)
{
    penalty = 0;
    if (!battle_index_valid(a, s) || (side != 0 && side != 1)) return 0;
    BATTLE& b = battles[a][s];
    // Without a leader the capacity stays 1, even though the best unit lends its ratings, so each
    // counted unit after the first costs a point.
    int capacity = 1;
    int rated = get_battle_side_leader(a, s, side);
    if (rated != -1) {
        capacity = unit_info[rated].tmr;
    } else {
        rated = find_best_tactical_unit(a, s, side);
    }
    b.strategic[side] = rated == -1 ? 0 : unit_info[rated].strategic_rating;
    int tactical = rated == -1 ? 0 : unit_info[rated].tactical_rating;

    int units = 0;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (b.units[side][unit] != -1 && unit_info[unit].in_use() && counts_for_command(unit)) ++units;
    // One point is lost for each multiple of the capacity that the unit count exceeds. Ten units
    // under a capacity of 3 exceed 3, 6 and 9 but not 12, so the penalty is -3 and a rating of 4
    // falls to 1.
    for (int k = 1; k <= kMostCommandSteps; ++k) {
        if (capacity * k < units) {
            penalty = -k;
            --tactical;
        }
    }
    // Only the rating stops at 0; the penalty handed back keeps its full size.
    tactical = std::max(tactical, 0);
    b.tactical[side] = tactical;
    return tactical;
}

int tb_wqm_get_chit_interaction(const char* x, const char* y)
{
    if (x == nullptr || y == nullptr) return 0;
    // Trivial combat has no chit pair to look up, so it returns before a missing key could raise a
    // message.
    if (std::strcmp(x, kTrivialChitKey) == 0 || std::strcmp(y, kTrivialChitKey) == 0) return 0;
    const int table = find_table(kCombatOptionsTable);
    if (table < 0) {
        show_game_message(-1, "Could Not Find Table In tb_wqm_get_tables", true);
        return -1;
    }
    const int column = find_table_column(table, x);
    if (column < 0) {
        show_game_message(-1, "Could Not CKEY In tb_wqm_get_tables", true);
        return -1;
    }
    const int row = find_table_row(table, y);
    const char* cell = row < 0 ? nullptr : table_cell_text(table, 0, row + kLetterRowOffset, column);
    if (cell == nullptr) {
        show_game_message(-1, "Could not RKEY in tb_wqm_get_tables", true);
        return -1;
    }
    for (int i = 0; i < kLetterCharacters && cell[i] != '\0'; ++i) {
        if (cell[i] == 'I' && std::strcmp(x, kOutflank) == 0) return 1;
        if (cell[i] == 'I' && std::strcmp(y, kOutflank) == 0) return 2;
        if (cell[i] == 'R') return 3;
    }
    return 0;
}

void resolve_combat_round(int a, int s, const char* attack_chit, const char* defense_chit)
{
    if (!battle_index_valid(a, s)) return;
    // The combat block keeps six days; a battle is over after its sixth.
    if (battle_day_row(battles[a][s]) < 0) return;
    // Runs before the round is resolved, so that the dice use modifiers for the sides as they
    // stand now.
    compute_battle_modifiers(a, s);
    const int type = battles[a][s].type;
    if (is_naval_battle_type(type)) resolve_naval_round(a, s);
    if (is_land_battle_type(type)) resolve_land_round(a, s, attack_chit == nullptr ? "" : attack_chit,
                                          defense_chit == nullptr ? "" : defense_chit);
}

}  // namespace ardensk
