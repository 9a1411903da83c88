// The game-state store: every record of a game, in fixed-size tables that
// live for the whole run. Records are addressed by index; -1 is "none".
//
// Everything a scenario database holds sits in one GameStore, so that the
// database reader can load into a staging copy and replace the live state
// only when the whole file was good. The rest of the program uses the
// tables by their own names (nation_info, ainfo, unit_info ...), which refer
// into the live store.
#pragma once

#include "ai/ai_nation_record.h"
#include "combat/battle_record.h"
#include "dialogs/option_record.h"
#include "games/change_marks_record.h"
#include "games/interaction_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/store/ged_header.h"
#include "model/store/record_array.h"
#include "model/store/store_blocks.h"
#include "model/tables/rule_option_record.h"
#include "model/units/unit_record.h"
#include "rules/minicode/minicode_record.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/province_record.h"
#include "rules/phases/game_state_record.h"
#include "ui/map_layout_record.h"
#include "ui/screen_record.h"

namespace ardensk {

inline constexpr int kNationCount = 100;
inline constexpr int kAreaCount = 850;
inline constexpr int kProvinceCount = 150;
inline constexpr int kUnitClassCount = 300;
inline constexpr int kUnitCount = 550;
inline constexpr int kPlayerCount = 10;
inline constexpr int kRuleOptionCount = 100;
inline constexpr int kScreenCount = 20;
inline constexpr int kMinicodePerPlayer = 200;
inline constexpr int kBattleSlots = 2;
inline constexpr int kOptionCount = 40;
inline constexpr int kInteractionsPerPlayer = 20;
inline constexpr int kMessageBufferSize = 255;

using MinicodeBuffer = RecordArray<MINICODE, kMinicodePerPlayer>;
using AreaBattles = RecordArray<BATTLE, kBattleSlots>;
using SeatInteractions = RecordArray<INTERACTION, kInteractionsPerPlayer>;

// Everything a scenario database or a saved game's state file holds.
struct GameStore {
    GED_HEADER db_header;
    GED_COUNTS db_counts;
    RecordArray<RULE_OPTION, kRuleOptionCount> rule_options;
    DB_SPARE_BLOCK db_spare_block;
    GAME_STATE game_state;
    MAP_SETTINGS map_settings;
    MAP_LAYOUT map_layout;
    WORKING_DIR_BLOCK working_dir_block;
    RecordArray<PLAYER, kPlayerCount> player_info;
    RecordArray<NATION, kNationCount> nation_info;
    RecordArray<UNIT_CLASS, kUnitClassCount> unit_classes;
    RecordArray<COUNTER, kUnitCount> unit_info;
    RecordArray<SCREEN, kScreenCount> screens;
    RecordArray<MinicodeBuffer, kPlayerCount> minicode;
    RecordArray<AreaBattles, kAreaCount> battles;
    RecordArray<AI_NATION, kNationCount> ai_nation;
    RecordArray<AINFO, kAreaCount> ainfo;
    RecordArray<PROVINCE, kProvinceCount> province_info;
    RecordArray<OPTION, kOptionCount> option_table;
    CHANGE_MARKS change_marks;
    RecordArray<SeatInteractions, kPlayerCount> pending_interactions;
};

// The live store.
extern GameStore live_store;

inline GED_HEADER& db_header = live_store.db_header;
inline GED_COUNTS& db_counts = live_store.db_counts;
inline auto& rule_options = live_store.rule_options;
inline DB_SPARE_BLOCK& db_spare_block = live_store.db_spare_block;
inline GAME_STATE& game_state = live_store.game_state;
inline MAP_SETTINGS& map_settings = live_store.map_settings;
inline MAP_LAYOUT& map_layout = live_store.map_layout;
inline WORKING_DIR_BLOCK& working_dir_block = live_store.working_dir_block;
inline auto& player_info = live_store.player_info;
inline auto& nation_info = live_store.nation_info;
inline auto& unit_classes = live_store.unit_classes;
inline auto& unit_info = live_store.unit_info;
inline auto& screens = live_store.screens;
inline auto& minicode = live_store.minicode;
inline auto& battles = live_store.battles;
inline auto& ai_nation = live_store.ai_nation;
inline auto& ainfo = live_store.ainfo;
inline auto& province_info = live_store.province_info;
inline auto& option_table = live_store.option_table;
inline CHANGE_MARKS& change_marks = live_store.change_marks;
inline auto& pending_interactions = live_store.pending_interactions;

// Records of the store that no database holds.
extern BATTLE_DICE battle_dice;                  // dice of the battle being fought
extern char message_buffer[kMessageBufferSize];  // text a rule leaves for its caller

// One-record buffers the file readers pass records through, and the
// header copies used when a saved game is checked against its database.
extern AINFO area_read_buffer;
extern AINFO db_area_buffer;
extern BATTLE battle_read_buffer;
extern PROVINCE province_read_buffer;
extern OPTION option_staged;
extern GED_HEADER db_header_copy;
extern GED_HEADER save_state_header;

// Empties a whole store: every table without a used record, every block in
// its initial state, the counts at their fixed values.
void reset_store(GameStore& store);

// Resets the live store and the records beside it (the rules tables and
// the developer's die switches) to the state of a fresh start of a game.
// The game definition, loaded once when the program starts, is kept.
void reset_store();

}  // namespace ardensk
