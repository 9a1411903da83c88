/*
 * Turns game state into commands: a builder starts from command_of, fills the arguments its kind
 * uses and lets mc_add store the result. The setup path strings builders together, the units first
 * and then the force pool, under a temporarily switched current nation. Undo data also travels
 * back: mc_take_undo_record reads the topmost record and frees it, so its argument positions must
 * match those written.
 */
#include "rules/minicode/minicode_builders.h"

#include <string>

#include "model/areas/force_pools.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/minicode/minicode_buffers.h"

namespace ardensk {

namespace {

// mc_add answers a slot from 0 up or a negative error, so slot 0 is a success.
int recorded(int result) { return result >= 0 ? 1 : 0; }

MinicodeCommand command_of(int kind, const char* text = "")
{
    MinicodeCommand command;
    command.kind = kind;
    command.text = text;
    return command;
}

// Free states are found by their relation toward this nation. The in_use test comes first, so an
// empty record's nation is not used as an index.
bool belongs_to_setup(int nation, const COUNTER& c)
{
    if (!c.in_use() || c.name[0] == '\0' || c.area < 0) return false;
    return c.nation == nation || nation_info[c.nation].relation[nation] == RELATION_FREE_STATE;
}

// The unit setups of record_setup_moves; 0 at the first that fails.
int record_unit_setups(int nation)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!belongs_to_setup(nation, unit_info[unit])) continue;
        // A unit not yet recorded takes a new record, so the 200 records can run out here or at
        // the reinforcements below; setups already added stay in the buffer after a failure.
        if (mc_add_unit_setup(nation, unit) == 0) {
            show_message_box("Could Not Add Unit Setup Move");
            return 0;
        }
    }
    if (mc_add_reinforcements(nation, nation) == 0) {
        show_message_box("Could Not Set Reinforcements");
        return 0;
    }
    return 1;
}

}  // namespace

int mc_add_unit_setup(int nation, int unit)
{
    if (unit == -1) return 1;
    if (!unit_info.valid_index(unit)) return 0;
    const COUNTER& c = unit_info[unit];
    MinicodeCommand command = command_of(MC_KIND_UNIT_SETUP);
    command.arg[0] = unit;
    // Factor types 0..7 land in arg[1..8], where replay_unit_setup reads them back.
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) command.arg[1 + t] = c.factors[t][COUNTER::factor_current];
    command.area = c.area;
    command.area_slot = c.slot;
    command.unit_class = c.class_index;
    command.nation = c.nation;
    return recorded(mc_add(nation, command));
}

int record_setup_moves(int nation)
{
    const int saved_nation = game_state.current_nation;
    game_state.current_nation = nation;
    // The loop sits in its own function so that its early returns still pass through the restore
    // below.
    const int result = record_unit_setups(nation);
    game_state.current_nation = saved_nation;
    return result;
}

int mc_add_reinforcements(int nation, int subject_nation)
{
    MinicodeCommand command = command_of(MC_KIND_REINFORCEMENTS);
    command.arg[0] = subject_nation;
    // The counts come from the pool of nation, while arg[0] names the nation whose pool the replay
    // sets.
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) command.arg[1 + t] = force_pool_count(nation, game_state.turn, t);
    return recorded(mc_add(nation, command));
}

int mc_add_troops_to_reinforcements(int nation, int area, int subject_nation, int /*factor_type*/, int turn,
                                    int quantity)
{
    MinicodeCommand command = command_of(MC_KIND_TROOPS_TO_POOL, "Adding Troops To Reinforcements...");
    command.arg[0] = subject_nation;
    command.arg[1] = area;
    command.arg[2] = turn;
    command.arg[6] = quantity;
    return recorded(mc_add(nation, command));
}

int mc_add_factor_undo(int nation, int unit, int factor_type, int count, int value)
{
    MinicodeCommand command = command_of(MC_KIND_FACTOR_UNDO);
    command.arg[0] = unit;
    command.arg[1] = factor_type;
    command.arg[2] = count;
    command.arg[3] = value;
    return recorded(mc_add(nation, command));
}

int mc_add_alliance(int nation, int a, int b, int value)
{
    const std::string text = bounded_text("%s And %s Are Now Allies!", nation_info[a].name, nation_info[b].name);
    MinicodeCommand command = command_of(MC_KIND_ALLIANCE, text.c_str());
    command.arg[0] = a;
    command.arg[3] = b;
    command.arg[8] = value;
    return recorded(mc_add(nation, command));
}

int mc_add_options(int nation)
{
    MinicodeCommand command = command_of(MC_KIND_OPTIONS, "Updating Options...");
    command.arg[0] = nation;
    const int slot = mc_add(nation, command);
    if (slot < 0) return 0;
    // mc_add copied the text, so the flags must go into the stored record; a slot from 0 up also
    // shows that the nation is a valid index.
    MINICODE& r = minicode[nation][slot];
    // All 40 characters are written, covering the 19 of the label, and the zeros mc_add left after
    // them end the text.
    for (int j = 0; j < kMinicodeOptionFlags; ++j) {
        const OPTION* option = option_table.find(j);
        if (option == nullptr || option->text[0] != kOptionGroupGame) r.text[j] = '*';
        else r.text[j] = option->on != 0 ? '1' : '0';
    }
    return 1;
}

int mc_broadcast_text(int /*ignored*/, const char* text)
{
    int result = 1;
    MinicodeCommand command = command_of(MC_KIND_TEXT, text == nullptr ? "" : text);
    for (int nation = 0; nation < kMinicodeSeats; ++nation) {
        if (!is_major_power(nation)) continue;
        command.arg[0] = nation;
        result = recorded(mc_add(nation, command));
    }
    return result;
}

int mc_add_playback_on(int nation) { return recorded(mc_add(nation, command_of(MC_KIND_PLAYBACK_ON))); }

int mc_add_playback_shutdown(int nation) { return recorded(mc_add(nation, command_of(MC_KIND_PLAYBACK_SHUTDOWN))); }

int report_battle_result(int nation, int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !b->in_use()) return 1;
    const char* area_name = ainfo[area].name;
    const std::string line =
        b->winner == kBattleNoWinner
            ? bounded_text("Battle Of %s Inconclusive", area_name)
            : bounded_text("%s %s %s", nation_info[b->winner].name, label_text(kBattleWonLabel).c_str(), area_name);
    mc_broadcast_text(nation, line.c_str());
    // The lists are indexed by unit number with -1 for absent, so the index itself is marked.
    for (int side = 0; side < 2; ++side)
        for (int unit = 0; unit < kUnitCount; ++unit)
            if (b->units[side][unit] != -1) mark_unit_changed(unit);
    mark_area_changed(area);
    return 1;
}

int mc_take_undo_record(int nation, std::array<int, 7>& outputs)
{
    // New records take the first free slot, so while records are freed only from the top, the
    // highest is the newest.
    const int slot = mc_last_used_slot(nation);
    if (slot < 0) return 0;
    MINICODE& r = minicode[nation][slot];
    // Which output each argument goes to: a factor undo fills the first
    // four, a placement undo the first and the last four.
    static constexpr int kFactorUndoOutputs[] = {0, 1, 2, 3};
    // Here arg[1] goes to outputs[3] and arg[4] to outputs[6]; outputs[1] and outputs[2] stay
    // untouched.
    static constexpr int kPlacementUndoOutputs[] = {0, 3, 4, 5, 6};
    const auto take = [&](const auto& targets, int result) {
        int arg = 0;
        for (int output : targets) outputs[static_cast<std::size_t>(output)] = r.arg[arg++];
        // Setting slot alone frees the record; mc_add writes kind, arguments and text afresh on
        // reuse.
        r.slot = -1;
        return result;
    };
    if (r.kind == MC_KIND_FACTOR_UNDO) return take(kFactorUndoOutputs, 1);
    if (r.kind == MC_KIND_PLACEMENT_UNDO) return take(kPlacementUndoOutputs, 2);
    // Another kind of command on top ends the undo: older undo records below it are not searched
    // for.
    return 0;
}

}  // namespace ardensk
