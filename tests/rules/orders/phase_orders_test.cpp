// The skip-once flags an e-mail game's last nation clears at the end of a
// builds or naval phase: only the ended group's flags, only once-flags, and
// only by the phase's last nation, each cleared nation marked for the file.
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/phase_orders.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

class SkipOnceFlags : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        game_state.play_mode = PLAY_MODE_PBEM_HOST;
        game_state.phase = kBuildsIndex;
        set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
        set_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
        set_skip_flag(MAJOR_GREAT_BRITAIN, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);
        clear_change_marks();
    }

    static int last() { return last_nation_in_phase(kBuildsIndex, 0); }
};

TEST_F(SkipOnceFlags, TheLastNationOfAnEmailBuildsPhaseClearsOnlyTheBuildsOnceFlags)
{
    clear_ended_skip_once_flags(last());

    EXPECT_EQ(nation_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_NONE);
    EXPECT_EQ(nation_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_ALWAYS);
    EXPECT_EQ(nation_skip_flag(MAJOR_GREAT_BRITAIN, PHASE_SKIP_SLOT_NAVAL), PHASE_SKIP_ONCE);
    EXPECT_EQ(count_changed_nations(), 1) << "France's record goes out with the file";
}

TEST_F(SkipOnceFlags, AnotherNationOrAGameAtOneMachineLeavesTheFlags)
{
    const int other = last() == MAJOR_FRANCE ? MAJOR_SPAIN : MAJOR_FRANCE;
    clear_ended_skip_once_flags(other);
    EXPECT_EQ(nation_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_ONCE);

    game_state.play_mode = PLAY_MODE_LOCAL;
    clear_ended_skip_once_flags(last());
    EXPECT_EQ(nation_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_ONCE);
    EXPECT_EQ(count_changed_nations(), 0);
}

}  // namespace
}  // namespace ardensk
