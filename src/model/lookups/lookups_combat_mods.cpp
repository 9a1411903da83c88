/*
 * Turns rows of the rules tables into combat modifiers, reading them by text keys built from
 * letters, chits, terrain and dice. Cell reads leave their result in the shared table_results, so
 * a value has to be taken out before the next read. The chit lookup finds a cell of letters and
 * runs them through the letter lookup, which checks side and nation before it reads the bonuses.
 * Battles, areas and dice come from the store and are only read here.
 */
#include "model/lookups/lookups_combat_mods.h"

#include <cstring>

#include "model/lookups/lookups_support.h"
#include "model/queries/battle_records.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kCombatMods = "combatmods";
constexpr const char* kTacticalMods = "tmods";
constexpr const char* kGuardCommit = "guardcommit";
constexpr const char* kServesColumn = "Attacker/Defender";

constexpr const char* kLetterReadFailure = "Invalid Return From get_table_results In tb_get_combat_letter_bonus";
constexpr const char* kLetterNationFailure = "Invalid Nation get_table_results In tb_get_combat_letter_bonus";
constexpr const char* kOpsTableFailure = "Could Not Find Table In tb_wqm_get_nation_combat_mod";
constexpr const char* kOpsColumnFailure = "Could Not CKEY In tb_wqm_get_nation_combat_mod";
constexpr const char* kOpsRowFailure = "Could Not RKEY In tb_wqm_get_nation_combat_mod";
constexpr const char* kTerrainTableFailure = "Could Not Find Table In tb_get_terrain_mod";
constexpr const char* kTerrainReadFailure = "Invalid Return From get_table_results In tb_get_terrain_mod";
constexpr const char* kTacticalTableFailure = "Could Not Find Table In tb_get_tactical_mods";
constexpr const char* kTacticalReadFailure = "Invalid Return From get_table_results In tb_get_tactical_mods";
constexpr const char* kGuardFailure = "Invalid Return From tb_commit_guard";

// Rows of the chit table hold the letters four rows below the defence chit's key.
constexpr int kChitLetterRowOffset = 4;

// Reads one cell and takes layer 0 of the result as the modifier. On failure value keeps what it
// held, so callers must test the result before using it.
bool read_mod(const char* row_key, const char* column_key, int& value)
{
    if (!read_cell_by_keys(kCombatMods, row_key, column_key)) return false;
    value = table_results.values[0];
    return true;
}

// Whether a letter that names a nation serves that side: the nation fights
// the battle on that side and a major power's unit fights with it.
bool named_nation_on_side(int area, int slot, int side, int serves, int nation)
{
    const BATTLE& b = battles[area][slot];
    const bool serves_side = serves == side || serves == -1;
    const int side_nation = side == 0 ? b.attacker : b.defender;
    // A side_minor_nation of -1 is what lets the letter through: with a minor nation recorded for
    // the side, the bonus is refused even though the side's nation matches.
    return (side == 0 || side == 1) && serves_side && side_nation == nation &&
           lookup_reads::side_minor_nation(area, slot, side) == -1;
}

bool is_combat_letter(char c)
{
    return c == 'B' || c == 'C' || c == 'F' || c == 'G';
}

}  // namespace

// Outputs are written only on the path that returns 1; after -1 or -255 they still hold the
// caller's values.
int tb_get_combat_letter_bonus(int area, int slot, int side, char letter, int& die, int& morale, int& casualty,
                               int& strategic, int& tactical)
{
    // A missing table counts as "does not apply" and is not reported, unlike a missing cell
    // further down.
    if (find_table(kCombatMods) < 0) return -1;
    const KeyText row = letter_key(letter);
    int serves = 0;
    if (!read_mod(row, kServesColumn, serves) || !read_cell_by_keys(kCombatMods, row, "Nation")) {
        report_lookup_failure(kLetterReadFailure, true);
        return kCombatModFailure;
    }
    // The name is copied out because table_results is shared and the reads below reuse it.
    char nation_name[kTableResultTextSize];
    set_text(nation_name, table_results.texts[0]);

    bool applies = true;
    // An empty nation cell means the letter is open to whichever nation fights, so only the side
    // test below decides.
    if (nation_name[0] != '\0') {
        const int nation = find_nation(nation_name);
        if (nation < 0) {
            report_lookup_failure(kLetterNationFailure, true);
            return kCombatModFailure;
        }
        applies = named_nation_on_side(area, slot, side, serves, nation);
    }
    // For a letter without a nation this is the only side test. With serves 0 and side 1 the
    // letter is dropped; with serves -1 it passes for both.
    if (serves != -1 && serves != side) applies = false;
    if (!applies) return -1;

    // All five cells are gathered here first, so a missing one fails the lookup without leaving
    // the outputs half set. The order of the columns must match the assignments below.
    int values[5] = {};
    const char* columns[5] = {"Die", "Morale", "Casualty", "Strategic", "Tactical"};
    for (int i = 0; i < 5; ++i) {
        if (!read_mod(row, columns[i], values[i])) {
            report_lookup_failure(kLetterReadFailure, true);
            return kCombatModFailure;
        }
    }
    die = values[0];
    morale = values[1];
    casualty = values[2];
    strategic = values[3];
    tactical = values[4];
    return 1;
}

int tb_wqm_get_nation_combat_mod(int area, int slot, int side, const char* attack_chit, const char* defense_chit,
                                 int& found, int& unused_second, int& unused_third, int& die, int& morale,
                                 int& strategic, int& tactical)
{
    const auto is_trivial = [](const char* chit) { return chit != nullptr && std::strcmp(chit, kTrivialChitKey) == 0; };
    // Two trivial chits succeed without touching the tables, and this is the one case that returns
    // 1 with found at 0.
    if (is_trivial(attack_chit) && is_trivial(defense_chit)) {
        found = unused_second = unused_third = die = morale = strategic = tactical = 0;
        return 1;
    }
    const int table = find_table(kCombatOptionsTable);
    if (table < 0) {
        report_lookup_failure(kOpsTableFailure);
        return -1;
    }
    const int column = find_table_column(table, attack_chit);
    if (column < 0) {
        report_lookup_failure(kOpsColumnFailure);
        return -1;
    }
    const int row = find_table_row(table, defense_chit);
    // An unknown row becomes a null cell, so a missing key and a missing letter row share one
    // failure report. A defence chit found at row 10 has its letters read from row 14.
    const char* cell = row < 0 ? nullptr : table_cell_text(table, 0, row + kChitLetterRowOffset, column);
    if (cell == nullptr) {
        report_lookup_failure(kOpsRowFailure);
        return -1;
    }
    // The loop walks its own terminated copy while the letter lookup does further table reads.
    char letters[kTableCellSize];
    set_text(letters, cell);

    bool applied = false;
    for (int i = 0; letters[i] != '\0'; ++i) {
        if (!is_combat_letter(letters[i])) continue;
        int d = 0, m = 0, c = 0, s = 0, t = 0;
        // Both -1 and -255 skip the letter, so one broken letter row does not stop the others.
        // Bonuses replace each other and are not summed: if B and F both apply in "BF", F's values
        // remain. The casualty bonus c has no output here and is dropped.
        if (tb_get_combat_letter_bonus(area, slot, side, letters[i], d, m, c, s, t) != 1) continue;
        found = 1;
        unused_second = 0;
        unused_third = 0;
        die = d;
        morale = m;
        strategic = s;
        tactical = t;
        applied = true;
    }
    // When no letter applied, the outputs have not been written, so callers must check for 1
    // first.
    return applied ? 1 : -1;
}

int tb_get_terrain_mod(int area, int& attacker_casualty, int& attacker_morale, int& defender_casualty,
                       int& defender_morale)
{
    // Zeroing first means that a side the terrain does not serve, or a failed lookup, leaves no
    // modifier behind.
    attacker_casualty = attacker_morale = defender_casualty = defender_morale = 0;
    if (find_table(kCombatMods) < 0) {
        report_lookup_failure(kTerrainTableFailure);
        return kCombatModFailure;
    }
    const KeyText row = number_key("Terrain", ainfo[area].terrain);
    int serves = 0, morale = 0, casualty = 0;
    if (!read_mod(row, kServesColumn, serves) || !read_mod(row, "Morale", morale) ||
        !read_mod(row, "Casualty", casualty)) {
        report_lookup_failure(kTerrainReadFailure, true);
        return kCombatModFailure;
    }
    if (serves == 0 || serves == -1) {
        attacker_casualty = casualty;
        attacker_morale = morale;
    }
    if (serves == 1 || serves == -1) {
        defender_casualty = casualty;
        defender_morale = morale;
    }
    // A result of -1 is a success meaning both sides, which is why failure needs the separate
    // value -255.
    return serves;
}

int tb_get_tactical_mods(int first_value, int second_value, int& first_mod, int& second_mod)
{
    first_mod = second_mod = 0;
    if (find_table(kTacticalMods) < 0) {
        report_lookup_failure(kTacticalTableFailure);
        return -1;
    }
    // The second value picks the row and the first the column; swapping them would read the
    // mirrored cell.
    if (!read_cell_by_keys(kTacticalMods, number_key(second_value), number_key(first_value))) {
        report_lookup_failure(kTacticalReadFailure, true);
        return -1;
    }
    first_mod = table_results.values[0];
    second_mod = table_results.values[1];
    return 1;
}

int tb_commit_guard(int commitment, int side)
{
    const bool known_side = side == 0 || side == 1;
    // The side is tested first so that guard_die is never indexed with anything but 0 or 1.
    if (!known_side ||
        !read_cell_by_keys(kGuardCommit, number_key(battle_dice.guard_die[side]), number_key(commitment))) {
        report_lookup_failure(kGuardFailure);
        return -1;
    }
    return table_results.values[0];
}

}  // namespace ardensk
