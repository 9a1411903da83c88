// Two years of the demo game played by the computer alone, January 1805 to
// December 1806: every quarter's economic phase runs on the demo's own
// tables and records without a lookup failing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "demo_computer_walk.h"
#include "model/headlines/headline_log.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

constexpr int kLastTurn = 24;

class DemoComputerWalk : public test::DemoComputerWalkTest {
protected:
    DemoComputerWalk() : DemoComputerWalkTest(kLastTurn) {}

    void walked(const ComputerTurn& turn) override
    {
        if (phase_defs[turn.phase].type == PHASE_ECONOMIC) economic_turns.insert(turn.turn);
    }

    std::set<int> economic_turns;
};

TEST_F(DemoComputerWalk, EveryQuarterPaysTheMajorsWithoutAFailedLookup)
{
    end_player_phase();
    EXPECT_EQ(economic_turns, (std::set<int>{3, 6, 9, 12, 15, 18, 21, 24}));
    // Great Britain's war with the United States and a leader wounded or
    // killed in battle are notices the rules show of their own; every other
    // message is a failure.
    const auto rule_notice = [](const std::string& text) {
        return text.ends_with(" Are Now AT WAR!") || text.ends_with(" KILLED In Combat!") ||
               text.find(" WOUNDED! Out ") != std::string::npos;
    };
    for (const auto& shown : seam.messages)
        if (!rule_notice(shown.text)) ADD_FAILURE() << "message shown: " << shown.text;
    // Each major's economic phase tells its forces once a quarter.
    for (int major = 0; major < kMajorPowerCount; ++major) {
        const std::string forces = std::string(nation_info[major].name) + " Current Forces: ";
        int quarters = 0;
        for (const std::string& line : headline_log().headlines)
            if (line.find(forces) != std::string::npos) ++quarters;
        EXPECT_EQ(quarters, 8) << nation_info[major].name;
        EXPECT_GT(nation_info[major].vp, 0) << nation_info[major].name;
    }
    // France's first quarter pays the points its political points give.
    EXPECT_GT(count_ending("France 7 VPs"), 0);
}

}  // namespace
}  // namespace ardensk
