// The demo's January 1805 setup with every major played by the computer:
// each major, and each free state it holds, ends its setup with nothing
// due left in its force pool, and the same die lays out the same setups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/phase_driver.h"
#include "demo_hot_seat.h"
#include "games/player_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/phase_codes.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "support/context_test.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "turns/new_game_start.h"
#include "ui_support.h"

namespace ardensk {
namespace {

// Factors of types 0..7 due in the nation's force pool this turn.
int factors_due(int nation)
{
    int sum = 0;
    for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) sum += force_pool_count(nation, game_state.turn, type);
    return sum;
}

// Where each unit stands and what it holds, unit by unit.
std::vector<int> layout()
{
    std::vector<int> all;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        all.insert(all.end(), {unit, u.area, u.slot});
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) all.push_back(u.factors[type][COUNTER::factor_current]);
    }
    return all;
}

class DemoComputerSetupPools : public ContextTest {
protected:
    // The demo started with France the one human seat, so that the computer
    // sets up the other six majors as the game starts; then France's seat
    // goes to the computer too, which sets France up.
    bool set_up_by_the_computer()
    {
        test::copy_demo_game_folder(game_folder());
        test::restart_program();
        clear_debug_log();
        if (!test::start_hot_seat(load_scenario_headless, {MAJOR_FRANCE})) return false;
        EXPECT_EQ(current_phase_type(), PHASE_SETUP);
        EXPECT_EQ(game_state.current_nation, MAJOR_FRANCE);
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_MED_AI;
        AI_PLAY_PHASE(MAJOR_FRANCE);
        return true;
    }

    static int setups_logged(int nation)
    {
        const std::string line = std::string("Setup Nation = ") + nation_info[nation].name;
        int count = 0;
        for (const std::string& logged : debug_log_lines()) count += logged == line ? 1 : 0;
        return count;
    }

    TempGameFolder folder;
    ScriptedSeam seam;
    RecordingHost host;
};

TEST_F(DemoComputerSetupPools, EveryMajorAndEachOfItsFreeStatesPlaceEveryFactorDueAtTheSetup)
{
    ASSERT_TRUE(set_up_by_the_computer());
    for (int major = 0; major < kMajorPowerCount; ++major) {
        EXPECT_EQ(setups_logged(major), 1) << nation_info[major].name;
        EXPECT_EQ(factors_due(major), 0) << nation_info[major].name << " Factors Not Placed!";
        for (int state : nation_info.used_indices()) {
            if (state == major || relation_of(major, state) != RELATION_FREE_STATE) continue;
            EXPECT_EQ(factors_due(state), 0) << nation_info[state].name << " Factors Not Placed!";
        }
    }
}

TEST_F(DemoComputerSetupPools, TheSameDieLaysOutTheSameSetups)
{
    ASSERT_TRUE(set_up_by_the_computer());
    const std::vector<int> first = layout();
    ASSERT_TRUE(set_up_by_the_computer());
    EXPECT_EQ(layout(), first);
}

}  // namespace
}  // namespace ardensk
