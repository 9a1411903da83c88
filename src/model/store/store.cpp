/*
 * Returns a game-state store to empty in layers: the plain blocks, then the record tables, then,
 * for the live store alone, the buffers, rules tables and die switches beside it.
 */
#include "model/store/store.h"

#include "model/context/developer_dice_switches.h"
#include "model/store/fresh_store.h"
#include "model/tables/rules_tables.h"

namespace ardensk {

// Leaves the record tables untouched, so the result equals a full reset only if they are already
// empty.
void reset_fresh_store(GameStore& store)
{
    clear_record(store.db_header);
    store.db_counts = GED_COUNTS::fixed();
    clear_record(store.db_spare_block);
    clear_record(store.game_state);
    clear_record(store.map_settings);
    clear_record(store.map_layout);
    clear_record(store.working_dir_block);
    clear_record(store.change_marks);
}

void reset_store(GameStore& store)
{
    reset_fresh_store(store);
    store.rule_options.clear();
    store.player_info.clear();
    store.nation_info.clear();
    store.unit_classes.clear();
    store.unit_info.clear();
    store.screens.clear();
    store.minicode.clear();
    // The live battle table empties only the areas it saw written; its
    // stamp stands beside the store, with the game's other buffers.
    std::uint32_t unstamped = 0;
    // A staging copy gets the local zero, so emptying it leaves the live game's stamp alone.
    store.battles.clear(&store == &live_store ? game_context.buffers.battle_marks_stamp : unstamped);
    store.ai_nation.clear();
    store.ainfo.clear();
    store.province_info.clear();
    store.option_table.clear();
    store.pending_interactions.clear();
}

void reset_store()
{
    reset_store(live_store);
    // Comes after the store reset because these buffers hold battle_marks_stamp, which emptying
    // the live battle table takes as its argument; here it returns to 0.
    clear_record(game_context.buffers);
    reset_rules_tables();
    reset_developer_dice_switches();
}

}  // namespace ardensk
