// The transition work of the sequencing at its simplest: the skip flags,
// the marks of who ended his part, and the victory test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"
#include "turns/phase_search.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

class DefaultWork : public SequencingTest {
protected:
    void at(int year, int month, int phase, int nation)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }
};

TEST_F(DefaultWork, OneTimeSkipsEndWithTheirPhase)
{
    set_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_PRUSSIA, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_TURKEY, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);

    // The builds phase is over: Spain's one-time skip ends, Prussia's stays.
    at(1805, 1, kBuildsIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kNavalMoveIndex);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[1], PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].phase_skip[1], PHASE_SKIP_ALWAYS);
    // The one-time flag is gone before the majors that passed are announced.
    EXPECT_EQ(count_headlines("Spain Passed The Builds Phase"), 0);
    EXPECT_EQ(count_headlines("Prussia Passed The Builds Phase"), 1);

    // Turkey is passed over in the naval movement and its combat, and plays
    // the land movement.
    at(1805, 1, kNavalMoveIndex, MAJOR_PRUSSIA);
    EXPECT_EQ(end_player_phase(), MAJOR_RUSSIA);
    at(1805, 1, kNavalMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    EXPECT_EQ(game_state.phase, kLandMoveIndex);
    EXPECT_EQ(nation_info[MAJOR_TURKEY].phase_skip[2], PHASE_SKIP_NONE);
    // The naval phase ends on its combat record, which clears no flag; the
    // land movement's start does.
    EXPECT_EQ(count_headlines("Turkey Passed The Naval Movement Phase"), 1);
}

TEST_F(DefaultWork, TheMapDropsItsAreaAfterAMovePartAndItsUnitAndModeAsLandMovementBegins)
{
    unit_selected = 3;
    Edit_Area = 5;
    at(1805, 1, kNavalMoveIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    ASSERT_EQ(game_state.phase, kLandMoveIndex);
    EXPECT_EQ(host.map_selection, (std::vector<std::string>{"area cleared", "unit cleared", "mode 0"}));
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(Edit_Area, -1);
    EXPECT_EQ(previous_edit_area, 5);
}

TEST_F(DefaultWork, APhaseOverClearsTheMarksOfWhoEndedHisPart)
{
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].pbem_phase_done = 1;
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_EQ(end_player_phase(), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].pbem_phase_done, 1) << "the phase goes on";
    at(1805, 1, kBuildsIndex, MAJOR_AUSTRIA);
    EXPECT_EQ(end_player_phase(), MAJOR_FRANCE);
    for (int major = 0; major < kMajorPowerCount; ++major) EXPECT_EQ(nation_info[major].pbem_phase_done, 0) << major;
}

TEST_F(DefaultWork, VictoryNeedsTheEconomicPhase)
{
    nation_info[MAJOR_SPAIN].vp = 41;
    nation_info[MAJOR_SPAIN].vp_needed = 40;
    at(1805, 2, kEconomicIndex, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(end_player_phase(), kVictoryResult);
    at(1805, 2, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(end_player_phase(), MAJOR_SPAIN);
}

}  // namespace
}  // namespace ardensk
