/*
 * Keeps the battle's report in two places: the fixed text lines of the combat block, filled from
 * the first free one, and a newest-first list with its hint in the game context.
 * report_round_losses feeds both with the same sentence, which round_losses_text builds from the
 * casualty counts in the combat block. Those counts must therefore be in place before a round is
 * reported.
 */
#include "combat/round_log.h"

#include <cstring>

#include "combat/capture.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/movement/move_step_context.h"

namespace ardensk {

namespace {

// One past the day rounds 0 to 2, so it must not index day_casualties; the pursuit reads
// side_eliminated_factors instead.
constexpr int kPursuitRound = 3;
constexpr std::size_t kLogLineSize = sizeof combat_block.battle_log[0];

}  // namespace

void append_battle_log(const std::string& text)
{
    for (char* line : combat_block.battle_log) {
        // A line counts as free when its first character is the terminator, so an empty text uses
        // up no line.
        if (line[0] != '\0') continue;
        // Longer text is cut to leave one byte for the terminator, which memcpy does not add.
        const std::size_t n = std::min(text.size(), kLogLineSize - 1);
        std::memcpy(line, text.data(), n);
        line[n] = '\0';
        return;
    }
}

void add_battle_log_line(const std::string& text)
{
    std::vector<std::string>& list = game_context.combat.log_list;
    list.insert(list.begin(), text);
    // The newest line went in at the front, so cutting the end drops the oldest.
    if (list.size() > static_cast<std::size_t>(kBattleLogLines)) list.resize(kBattleLogLines);
    game_context.combat.log_hint = text;
}

void clear_battle_log_list()
{
    game_context.combat.log_list.clear();
    game_context.combat.log_hint.clear();
}

const std::vector<std::string>& battle_log_list() { return game_context.combat.log_list; }

const std::string& battle_log_hint() { return game_context.combat.log_hint; }

void pick_battle_log_line(int row)
{
    const std::vector<std::string>& list = game_context.combat.log_list;
    if (row >= 0 && row < static_cast<int>(list.size())) game_context.combat.log_hint = list[static_cast<std::size_t>(row)];
}

std::string round_losses_text(int area, int slot, int side, int r)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return {};
    const BATTLE& b = battles[area][slot];
    const std::string nation = nation_name_of(battle_side_nation(b, side));
    const bool pursuit = r == kPursuitRound;
    // With a negative row the counts stay 0 and the text reports no losses; for France and r = 0
    // it reads "R1: France Lost No Forces."
    const int row = battle_day_row(b);
    std::string line = pursuit ? format_text("Pursuit! %s Lost:", nation.c_str())
                               : format_text("R%d: %s Lost:", r + 1, nation.c_str());
    bool any = false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        int count = 0;
        if (pursuit) count = combat_block.side_eliminated_factors[side][t];
        else if (row >= 0 && r >= 0 && r < 3) count = combat_block.day_casualties[row][side][r][t];
        if (count <= 0) continue;
        line += format_text(" %d %s", count, troop_type_name(t).c_str());
        any = true;
    }
    if (any) return line;
    return pursuit ? format_text("Pursuit! %s No Losses", nation.c_str())
                   : format_text("R%d: %s Lost No Forces.", r + 1, nation.c_str());
}

void report_round_losses(int area, int slot, int side, int r)
{
    const std::string line = round_losses_text(area, slot, side, r);
    // Empty text means an invalid battle or side, so the removal of dead units is skipped as well.
    if (line.empty()) return;
    append_battle_log(line);
    add_battle_log_line(line);
    combat_remove_dead_units_from_battle(area, slot);
}

}  // namespace ardensk
