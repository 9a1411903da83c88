// The game-state store: every record of a game, in fixed-size tables that
// live for the whole run. Records are addressed by index; -1 is "none".
//
// Everything a scenario database holds sits in one GameStore, so that the
// database reader can load into a staging copy and replace the live state
// only when the whole file was good. The rest of the program uses the
// tables by their own names (nation_info, ainfo, unit_info ...), which refer
// into the live store.
#pragma once

#include "model/context/game_context.h"

namespace ardensk {

// The live store, in the game context.
inline GameStore& live_store = game_context.store;

inline GED_HEADER& db_header = game_context.store.db_header;
inline GED_COUNTS& db_counts = game_context.store.db_counts;
inline auto& rule_options = game_context.store.rule_options;
inline DB_SPARE_BLOCK& db_spare_block = game_context.store.db_spare_block;
inline GAME_STATE& game_state = game_context.store.game_state;
inline MAP_SETTINGS& map_settings = game_context.store.map_settings;
inline MAP_LAYOUT& map_layout = game_context.store.map_layout;
inline WORKING_DIR_BLOCK& working_dir_block = game_context.store.working_dir_block;
inline auto& player_info = game_context.store.player_info;
inline auto& nation_info = game_context.store.nation_info;
inline auto& unit_classes = game_context.store.unit_classes;
inline auto& unit_info = game_context.store.unit_info;
inline auto& screens = game_context.store.screens;
inline auto& minicode = game_context.store.minicode;
inline auto& battles = game_context.store.battles;
inline auto& ai_nation = game_context.store.ai_nation;
inline auto& ainfo = game_context.store.ainfo;
inline auto& province_info = game_context.store.province_info;
inline auto& option_table = game_context.store.option_table;
inline CHANGE_MARKS& change_marks = game_context.store.change_marks;
inline auto& pending_interactions = game_context.store.pending_interactions;

// Records of the store that no database holds.
inline BATTLE_DICE& battle_dice = game_context.buffers.battle_dice;
inline auto& message_buffer = game_context.buffers.message_buffer;

// One-record buffers the file readers pass records through, and the
// header copies used when a saved game is checked against its database.
inline AINFO& area_read_buffer = game_context.buffers.area_read_buffer;
inline AINFO& db_area_buffer = game_context.buffers.db_area_buffer;
inline BATTLE& battle_read_buffer = game_context.buffers.battle_read_buffer;
inline PROVINCE& province_read_buffer = game_context.buffers.province_read_buffer;
inline OPTION& option_staged = game_context.buffers.option_staged;
inline GED_HEADER& db_header_copy = game_context.buffers.db_header_copy;
inline GED_HEADER& save_state_header = game_context.buffers.save_state_header;

// Empties a whole store: every table without a used record, every block in
// its initial state, the counts at their fixed values.
void reset_store(GameStore& store);

// Resets the live store and the records beside it (the rules tables and
// the developer's die switches) to the state of a fresh start of a game.
// The game definition, loaded once when the program starts, is kept.
void reset_store();

}  // namespace ardensk
