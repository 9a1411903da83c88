// Which turn files the part now played awaits on a machine of a small game
// by e-mail: in a diplomacy phase every other power's file, in the order of
// play, the last power's file last and never the local one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "support/comm_fixture.h"
#include "support/sequencing_fixture.h"
#include "turns/turn_file_receipt.h"

namespace ardensk {
namespace {

using TurnFileReceipt = CommTest;

TEST_F(TurnFileReceipt, ADiplomacyPhaseReadsTheLastPowerInTheOrderOfPlayLastAndNeverTheLocalFile)
{
    become_machine(kCommBritain);
    game_state.phase = kDiplomacyIndex;
    const int last = last_nation_in_phase(kDiplomacyIndex, 0);
    std::vector<std::string> others;
    for (int nation = 0; nation < kMajorPowerCount; ++nation) {
        const std::string path = lay_in_commin(turn_file_name(nation, kDiplomacyIndex));
        if (nation != kCommBritain && nation != last) others.push_back(path);
    }
    std::vector<std::string> expected = others;
    if (last != kCommBritain) expected.push_back(std::string(kCommInFolder) + "\\" + turn_file_name(last, kDiplomacyIndex));

    EXPECT_EQ(awaited_turn_files(), expected);
}

// The host plays its seats' diplomacy in the order of play, and a later
// part may change again what an earlier one changed: the files are read in
// that order, not in the nations' numbers.
TEST_F(TurnFileReceipt, ADiplomacyPhaseReadsThePowersFilesInTheOrderOfPlay)
{
    become_machine(kCommBritain);
    game_state.phase = kDiplomacyIndex;
    ASSERT_EQ(swap_play_order(kCommFrance, kCommSpain, kDiplomacyIndex), 1);
    ASSERT_NE(last_nation_in_phase(kDiplomacyIndex, 0), kCommFrance);
    ASSERT_NE(last_nation_in_phase(kDiplomacyIndex, 0), kCommSpain);
    const std::string french = lay_in_commin(turn_file_name(kCommFrance, kDiplomacyIndex));
    const std::string spanish = lay_in_commin(turn_file_name(kCommSpain, kDiplomacyIndex));

    const std::vector<std::string> paths = awaited_turn_files();
    const auto at = [&paths](const std::string& path) { return std::find(paths.begin(), paths.end(), path); };
    ASSERT_NE(at(french), paths.end());
    ASSERT_NE(at(spanish), paths.end());
    EXPECT_LT(at(spanish), at(french)) << "Spain plays before France now";
}

}  // namespace
}  // namespace ardensk
