// The game-state store's tables: every record of a game, in fixed-size
// tables that live for the whole run, and the records beside them that no
// database holds. Plain data; the game context holds one of each.
#pragma once

#include "ai/knowledge/nation_record.h"
#include "combat/battle_record.h"
#include "dialogs/option_record.h"
#include "games/change_marks_record.h"
#include "games/interaction_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/layout/ged_header.h"
#include "model/layout/record_array.h"
#include "model/layout/touch_tracked_array.h"
#include "model/session/screen_record.h"
#include "model/store/store_blocks.h"
#include "model/tables/rule_option_record.h"
#include "model/units/unit_record.h"
#include "rules/minicode/minicode_record.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/province_record.h"
#include "rules/phases/game_state_record.h"
#include "ui/map_layout_record.h"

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
// The battle table remembers the areas whose battles may have been written,
// so that emptying every battle walks only those.
using BattleTable = TouchTrackedArray<AreaBattles, kAreaCount>;

// Everything a scenario database or a saved game's state file holds.
struct GameStore {
    GameStore() = default;
    /// The store built over zero bytes (the live store, of static storage):
    /// its tables write only the bytes of their emptied records that are
    /// not zero.
    explicit GameStore(ZeroFilledStorage zero)
        : rule_options(zero), player_info(zero), nation_info(zero), unit_classes(zero), unit_info(zero),
          screens(zero), minicode(zero), battles(zero), ai_nation(zero), ainfo(zero), province_info(zero),
          option_table(zero), pending_interactions(zero)
    {
    }

    GED_HEADER db_header{};
    GED_COUNTS db_counts = GED_COUNTS::fixed();  ///< the table sizes, the same for every database
    RecordArray<RULE_OPTION, kRuleOptionCount> rule_options;
    DB_SPARE_BLOCK db_spare_block{};
    GAME_STATE game_state{};
    MAP_SETTINGS map_settings{};
    MAP_LAYOUT map_layout{};
    WORKING_DIR_BLOCK working_dir_block{};
    RecordArray<PLAYER, kPlayerCount> player_info;
    RecordArray<NATION, kNationCount> nation_info;
    RecordArray<UNIT_CLASS, kUnitClassCount> unit_classes;
    RecordArray<COUNTER, kUnitCount> unit_info;
    RecordArray<SCREEN, kScreenCount> screens;
    RecordArray<MinicodeBuffer, kPlayerCount> minicode;
    BattleTable battles;
    RecordArray<AI_NATION, kNationCount> ai_nation;
    RecordArray<AINFO, kAreaCount> ainfo;
    RecordArray<PROVINCE, kProvinceCount> province_info;
    RecordArray<OPTION, kOptionCount> option_table;
    CHANGE_MARKS change_marks{};
    RecordArray<SeatInteractions, kPlayerCount> pending_interactions;
};

// Records of the store that no database holds, and the one-record buffers
// the file readers pass records through, with the header copies used when a
// saved game is checked against its database.
struct StoreBuffers {
    BATTLE_DICE battle_dice{};                  ///< dice of the battle being fought
    char message_buffer[kMessageBufferSize] = {};  ///< text a rule leaves for its caller
    AINFO area_read_buffer{};                   ///< an area record on its way from a file
    AINFO db_area_buffer{};                     ///< the database's copy of that area
    BATTLE battle_read_buffer{};                ///< a battle record on its way from a file
    PROVINCE province_read_buffer{};            ///< a province record on its way from a file
    OPTION option_staged{};                     ///< an option record before it is taken
    GED_HEADER db_header_copy{};                ///< the database header a saved game is checked against
    GED_HEADER save_state_header{};             ///< the header of the saved game's state file
    std::uint32_t battle_marks_stamp = 0;       ///< the battle table's marks this game's battles match (0 as reset)
};

}  // namespace ardensk
