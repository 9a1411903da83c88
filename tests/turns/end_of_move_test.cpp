// The end of a nation's move: the blockades of the ports are recomputed;
// after a land move the old battles are cleared and the sieges, field
// battles and contested areas marked before the battles are created. The
// end of its combat between machines forgets its battles wholly.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "turns/phase_work.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class EndOfMove : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        place(s, 30, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
        place(s, 31, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 6}});
        place(s, 32, kFrance, kCorpsClass, kKent, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 6}});
        place(s, 33, kBritain, kCorpsClass, kKent, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
        place(s, 34, kFrance, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
        ainfo[kLondon].siege = 1;
        ainfo[kKent].city_controller = kBritain;
        // Out of battle, as every unit is between two phases.
        for (int u = 30; u <= 34; ++u) unit_info[u].battle_state = 0;
    }

    ScenarioBuilder s;
};

TEST_F(EndOfMove, ALandMoveBuildsItsBattlesAndANavalMoveOnlyMarksTheContacts)
{
    // Both ends mark the contact areas and refresh the blockades; only the
    // end of a land move builds battles from the land boxes.
    struct Case {
        int type;
        int london_battle;
        int kent_battle;
    };
    const Case cases[] = {{PHASE_LAND_MOVE, 1, 1}, {PHASE_NAVAL_MOVE, 0, 0}};
    for (const Case& c : cases) {
        phase_defs[1].type = c.type;
        game_state.phase = 1;
        clear_all_battles();
        for (int u = 30; u <= 34; ++u) unit_info[u].battle_state = 0;
        ainfo[kLondon].battle_pending = 0;
        ainfo[kKent].battle_pending = 0;
        ainfo[kKent].portblockade = 0;
        const ContextSnapshot before;
        player_part_end_work(kFrance, c.type);
        EXPECT_EQ(before.unmarked_changes(), std::vector<std::string>{}) << c.type;
        EXPECT_EQ(ainfo[kLondon].battle_pending, 1) << c.type;
        EXPECT_EQ(ainfo[kLondon].siege, 1) << c.type;
        EXPECT_EQ(ainfo[kKent].battle_pending, 1) << c.type;
        EXPECT_EQ(ainfo[kKent].portblockade, 1) << c.type;
        EXPECT_EQ(battles[kLondon][0].in_use_flag, c.london_battle) << c.type;
        EXPECT_EQ(battles[kKent][0].in_use_flag, c.kent_battle) << c.type;
    }
}

TEST_F(EndOfMove, ALandMoveClearsTheOldBattlesAndMarksTheContestedAreas)
{
    // A French and a British corps in the same field box: no field pair,
    // but a contested area.
    place(s, 35, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    place(s, 36, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    battles[kBrest][0].in_use_flag = 1;
    battles[kBrest][0].attacker = kBritain;
    Edit_Area = kKent;
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kBritain].type = PLAYER_TYPE_EMAIL_HOST;

    RecordingHost program;
    player_part_end_work(kFrance, PHASE_LAND_MOVE);
    EXPECT_EQ(program.map_selection, std::vector<std::string>{"area cleared"});
    EXPECT_EQ(ainfo[kLorraine].battle_pending, 1);
    EXPECT_EQ(battles[kBrest][0].in_use_flag, 0);
    EXPECT_EQ(battles[kBrest][0].attacker, -1);
    EXPECT_EQ(Edit_Area, -1);
    EXPECT_EQ(previous_edit_area, kKent);
    EXPECT_EQ(nation_info[kBritain].saved_player_type, PLAYER_TYPE_EMAIL_HOST) << "kept over the land combat";
}

TEST_F(EndOfMove, ANavalMoveKeepsTheBattlesAndTheSeatTypes)
{
    battles[kBrest][0].in_use_flag = 1;
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kBritain].type = PLAYER_TYPE_EMAIL_HOST;
    nation_info[kBritain].saved_player_type = -1;
    player_part_end_work(kFrance, PHASE_NAVAL_MOVE);
    EXPECT_EQ(battles[kBrest][0].in_use_flag, 1);
    EXPECT_EQ(nation_info[kBritain].saved_player_type, -1);
}

// A naval battle the nation fought, its record left as a clear leaves it
// (area, type, tallies), and one it did not fight.
struct CombatEndCase {
    int play_mode;
    int type;
    bool forgotten;
};

TEST_F(EndOfMove, BetweenMachinesTheEndOfANationsCombatForgetsItsBattlesWholly)
{
    const CombatEndCase cases[] = {{PLAY_MODE_PBEM_HOST, PHASE_NAVAL_COMBAT, true},
                                   {PLAY_MODE_PBEM_CLIENT, PHASE_LAND_COMBAT, true},
                                   {PLAY_MODE_LOCAL, PHASE_NAVAL_COMBAT, false}};
    BATTLE empty;
    clear_record(empty);
    for (const CombatEndCase& c : cases) {
        game_state.play_mode = c.play_mode;
        BATTLE& fought = battles[kKent][0];
        fought.area = kKent;
        fought.type = BATTLE_TYPE_NAVAL;
        fought.tally[0][0][FACTOR_HEAVY_SHIPS] = 2;
        battles[kBrest][0].in_use_flag = 1;
        battles[kBrest][0].attacker = kFrance;
        combat_part_end_work(kFrance, c.type);
        const bool kent_empty = std::memcmp(&battles[kKent][0], &empty, sizeof empty) == 0;
        const bool brest_empty = std::memcmp(&battles[kBrest][0], &empty, sizeof empty) == 0;
        EXPECT_EQ(kent_empty, c.forgotten) << c.play_mode << " " << c.type;
        EXPECT_EQ(brest_empty, c.forgotten) << c.play_mode << " " << c.type;
    }
}

}  // namespace
}  // namespace ardensk
