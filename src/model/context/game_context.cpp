#include "model/context/game_context.h"

#include "model/store/store.h"
#include "model/tables/rules_tables.h"

namespace ardensk {

GameContext game_context{ZeroFilledStorage{}};

namespace {

// The live store's battle table keeps the marks of the areas whose battles
// may have been written: set once, before anything runs on the store.
const bool live_battles_tracked = [] {
    BattleTable::track(&game_context.store.battles);
    return true;
}();

// The store and the rules tables are some forty megabytes of record
// tables that a test resets before every case. Built afresh they would
// write every page; emptied record by record (RecordArray::clear) they
// leave the pages a case did not touch clean and, when never touched, not
// resident. A fresh table is built in that same emptied state, so both
// ways end alike.
void reset_rules(RulesTablesState& rules)
{
    rules.rules_tables.clear();
    reset_group(rules.table_results);
    note_rules_tables_changed();
}

}  // namespace

void reset_context()
{
    GameContext& context = game_context;

    reset_store(context.store);
    reset_group(context.saved_game);
    reset_group(context.combat);

    reset_group(context.buffers);
    reset_rules(context.rules);
    reset_group(context.game_definition);
    reset_group(context.dice);
    reset_group(context.program);
    reset_group(context.communication);
    reset_group(context.developer_log);
    reset_group(context.seats);
    reset_group(context.dialogs);
    reset_group(context.seat_passwords);
    reset_group(context.mark_lists);
    reset_group(context.reach);
    reset_group(context.path);
    reset_group(context.move_stack);
    reset_group(context.placement);
    reset_group(context.supply);
    reset_group(context.computer_play);

    reset_group(context.headlines);
    reset_group(context.selection);
    reset_group(context.map_view);
    reset_group(context.map_actions);
    reset_group(context.map_keyboard);
    reset_group(context.play_clock);
    reset_group(context.screen_layouts);
    reset_group(context.phase_buttons);
    reset_group(context.end_of_phase);
    reset_group(context.area_panel);
    reset_group(context.peace_edit);
    reset_group(context.minicode_replay);
    reset_group(context.transfers);
}

}  // namespace ardensk
