/*
 * Reads combat table values and roll casualties for one side of a battle. Both lookups resolve
 * their table and keys first, then pick a row offset from the battle's state: the sub-row for
 * crossed sides in one, the final die roll in the other. The battle's round chooses both the
 * characters within a cell and the stored die. Neither is a pure read, since one can clear
 * river-assault flags and the other stores the limited die modifier back into the battle.
 */
#include "model/lookups/lookups_combat_results.h"

#include <optional>

#include "games/player_record.h"
#include "model/context/developer_dice_switches.h"
#include "model/lookups/lookups_support.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kWqmTableFailure = "Could Not Find Table In tb_wqm_get_tables";
constexpr const char* kWqmColumnFailure = "Could Not CKEY In tb_wqm_get_tables";
constexpr const char* kWqmRowFailure = "Could Not RKEY In tb_wqm_get_tables";

constexpr const char* kCombatResults = "wqmcombatresults";
constexpr const char* kResultsTableFailure = "Could Not Find Table In tb_get_wqm_casualties";
constexpr const char* kResultsRowFailure = "[y] Could Not RKEY In tb_get_wqm_casualties";
constexpr const char* kResultsLossColumnFailure = "[x] Could Not CKEY In tb_get_wqm_casualties";
constexpr const char* kResultsMoraleColumnFailure = "[ml] Could Not CKEY In tb_get_wqm_casualties";

constexpr int kComputerEdgeCap = 5;
// Highest row offset a roll can reach below its row key; a 6 with a modifier of 1 gives 7.
constexpr int kHighestRoll = 7;

int clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

int report(const char* text)
{
    report_lookup_failure(text);
    return -1;
}

// The round whose dice and values a lookup uses: 0..2, any other round as 0.
int dice_round(const BATTLE& b)
{
    const int round = b.round;
    return round >= 0 && round <= 2 ? round : 0;
}

// One flag on either side is enough, and it moves both sides to the crossed sub-rows.
bool sides_crossed(const BATTLE& b, const COMBAT_BLOCK& block)
{
    return block.outflank_made[0] != 0 || block.outflank_made[1] != 0 || b.river_assault[0] != 0 ||
           b.river_assault[1] != 0;
}

void clear_river_assaults(BATTLE& b)
{
    // Only flags equal to 1 are reset, while sides_crossed counts any nonzero value.
    for (int side = 0; side < 2; ++side)
        if (b.river_assault[side] == 1) b.river_assault[side] = 0;
}

// The roll of the developer dialog's die switches for the side, or nothing
// when they leave the roll to the dice.
std::optional<int> developer_roll(int side, int side_nation, int die_modifier)
{
    if (!developer_switches_active()) return std::nullopt;
    const DeveloperDiceSwitches& sw = developer_dice_switches();
    const bool nation_selected = sw.nation != -1 && sw.nation == side_nation;
    // A typed die works for either side whatever nation is selected; the two fixed rolls need the
    // side's nation to be the selected one.
    if (!sw.use_die && !(nation_selected && (sw.always_roll_six || sw.all_rolls_one))) return std::nullopt;
    int roll = 0;
    // Later switches override earlier ones: the typed die beats all ones, which beats always six.
    // Only always six includes the die modifier, so the caller must not add it again.
    if (sw.always_roll_six) roll = 6 + die_modifier;
    if (sw.all_rolls_one) roll = 1;
    if (sw.use_die) {
        const char digit = sw.die_text[side];
        roll = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    }
    return roll;
}

// The stored die of the side for the round, with the computer's edge when
// the side is computer-played and the other side is not.
int battle_roll(const BATTLE& b, int side, int kind)
{
    const int nation = side == 0 ? b.attacker : b.defender;
    const int other = side == 0 ? b.defender : b.attacker;
    // Dice are stored as three rounds for the attacker, then three for the defender: side 1 in
    // round 2 reads index 5.
    const int index = side * 3 + dice_round(b);
    const bool computer_edge = (is_computer_player(nation) == 1) && !(is_computer_player(other) == 1);
    const int seat_type = lookup_reads::seat_player_type(nation);
    if (kind == FACTOR_ARTILLERY) {
        int roll = battle_dice.bombard_die[index];
        // In a bombardment the edge also needs a major power as opponent. A hard computer player's
        // stored 4 becomes 6 and is cut to 5.
        if (computer_edge && nation_info[other].kind == NATION_KIND_MAJOR) {
            if (seat_type == PLAYER_TYPE_MED_AI) roll += 1;
            if (seat_type == PLAYER_TYPE_HARD_AI) roll += 2;
            if (roll > kComputerEdgeCap) roll = kComputerEdgeCap;
        }
        return roll;
    }
    int roll = battle_dice.combat_die[index];
    if (computer_edge) {
        // Outside bombardments only the hard level gains a point, and the opponent's kind does not
        // matter.
        if (seat_type == PLAYER_TYPE_HARD_AI) roll += 1;
        if (roll > kComputerEdgeCap) roll = kComputerEdgeCap;
    }
    return roll;
}

}  // namespace

int tb_wqm_get_tables(int area, int slot, const COMBAT_BLOCK& block, const char* table_name, const char* row_key,
                      const char* column_key, int side)
{
    if (side != 0 && side != 1) return -1;
    BATTLE& b = battles[area][slot];
    // Each round's value takes two characters, so round 1 reads characters 2 and 3 of the cell.
    const int place = 2 * dice_round(b);
    const int table = find_table(table_name);
    if (table < 0) return report(kWqmTableFailure);
    const int column = find_table_column(table, column_key);
    if (column < 0) return report(kWqmColumnFailure);
    const int row = find_table_row(table, row_key);
    if (row < 0) return report(kWqmRowFailure);

    // A value missing in the settled sub-row is read once more after the
    // river assaults are cleared, then given up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Worked out anew on each pass, because clearing the flags can change it. For side 0 with
        // only a river assault set to 1, a "#" in sub-row 2 leads to sub-row 0 next; after an
        // outflank the sub-row stays the same.
        const int sub_row = sides_crossed(b, block) ? 2 + side : side;
        const char* cell = table_cell_text(table, 0, row + sub_row, column);
        if (cell == nullptr) return report(kWqmRowFailure);
        const char value[3] = {cell[place], cell[place + 1], '\0'};
        if (value[0] == '#' || value[1] == '#' || value[0] == '\0') clear_river_assaults(b);
        // Both characters must be present. A value with only its first one clears no flags and is
        // not returned.
        if (value[0] != '#' && value[1] != '#' && value[0] != '\0' && value[1] != '\0')
            return table_text_to_int(value);
    }
    return -1;
}

int tb_get_wqm_casualties(int area, int slot, int side, int kind, int column_value, int row_value, int& roll,
                          int& losses, float& morale_loss)
{
    if (side != 0 && side != 1) return -1;
    const int table = find_table(kCombatResults);
    if (table < 0) return report(kResultsTableFailure);
    const int row = find_table_row(table, number_key(row_value));
    if (row < 0) return report(kResultsRowFailure);
    const int loss_column = find_table_column(table, number_key(column_value, "L"));
    if (loss_column < 0) return report(kResultsLossColumnFailure);
    const int morale_column = find_table_column(table, number_key(column_value, "M"));
    if (morale_column < 0) return report(kResultsMoraleColumnFailure);

    // The battle is first changed here, after the table and keys are found, so a missing key
    // leaves its die modifier as it was.
    BATTLE& b = battles[area][slot];
    const int die_modifier = clamp(b.die_modifier[side], -1, 1);
    b.die_modifier[side] = die_modifier;
    const int side_nation = side == 0 ? b.attacker : b.defender;
    const std::optional<int> forced = developer_roll(side, side_nation, die_modifier);
    // The modifier is added to the battle roll only, since a developer roll comes back final. A
    // stored modifier of 3 is cut to 1, so a die of 4 gives 5. The clamp keeps the row offset
    // within 0 to 7.
    roll = clamp(forced ? *forced : battle_roll(b, side, kind) + die_modifier, 0, kHighestRoll);

    const char* loss_cell = table_cell_text(table, 0, row + roll, loss_column);
    const char* morale_cell = table_cell_text(table, 0, row + roll, morale_column);
    // Both cells are checked before either loss is written; roll and the stored modifier have
    // already changed by then.
    if (loss_cell == nullptr || morale_cell == nullptr) return report(kResultsRowFailure);
    losses = table_text_to_int(loss_cell);
    morale_loss = table_text_to_real(morale_cell);
    return 1;
}

}  // namespace ardensk
