// The phase-skip dialog's rules: its items per phase, the one flag per
// phase group that both items of a phase (and phases of one type) share,
// and the refusal to change the naval skip during a naval phase.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/phase_skips_view.h"

namespace ardensk {
namespace {

// Builds a six-phase game for one nation, opens the dialog as plain data and ticks its items
// without a window. A click goes through click_phase_skip, which changes the nation's flag and
// brings the ticks of the dialog into line with it. The tests therefore check both sides: the flag
// through nation_skip_flag, and the items in the dialog. Item numbers follow from the order of the
// phases in the fixture, so a change to that order shifts the numbers used in the tests.
constexpr int kFrance = MAJOR_FRANCE;

// Phases: 0 diplomacy, 1 builds, 2 naval move, 3 naval combat, 4 land move,
// 5 a second naval move.
class PhaseSkips : public ContextTest {
protected:
    PhaseSkips()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        phase(0, "Diplomacy", PHASE_DIPLOMACY);
        phase(1, "Builds", PHASE_BUILDS);
        phase(2, "Naval Move", PHASE_NAVAL_MOVE);
        phase(3, "Naval Combat", PHASE_NAVAL_COMBAT);
        phase(4, "Land Move", PHASE_LAND_MOVE);
        phase(5, "Late Naval Move", PHASE_NAVAL_MOVE);
        game_state.current_nation = kFrance;
        // The current phase is the land move, so the naval items can be changed unless a test
        // picks a naval phase itself.
        game_state.phase = 4;
    }
    static void phase(int index, const char* name, int type)
    {
        PHASE_DEF& p = phase_defs[index];
        p.id = index;
        std::snprintf(p.name, sizeof p.name, "%s", name);
        // The type decides which flag a phase uses: phases 2 and 5 have the same type and so share
        // one.
        p.type = type;
    }
    static int flag(int slot) { return nation_skip_flag(kFrance, slot); }

    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(PhaseSkips, EachDiplomacyBuildsAndNavalMovePhaseOffersTwoItems)
{
    const PhaseSkipsDialog dialog = open_phase_skips();
    // Four phases offer items (0, 1, 2 and 5), two each, which makes 8. Items 0-1 belong to
    // diplomacy, 2-3 to builds, 4-5 to the naval move and 6-7 to the late one; the even item skips
    // once, the odd one continuously.
    ASSERT_EQ(dialog.items.size(), 8u);
    EXPECT_EQ(dialog.items[0].text, "Diplomacy. (Skip One Time)");
    EXPECT_EQ(dialog.items[1].text, "Diplomacy. (Continuous Skip)");
    EXPECT_EQ(dialog.items[7].text, "Late Naval Move. (Continuous Skip)");
}

struct SkipCase {
    int item;       ///< the item ticked
    int slot;       ///< the flag it sets
    int flag;       ///< its value
};

void PrintTo(const SkipCase& c, std::ostream* os) { print_fields(os, "item", c.item); }

class SkipMapping : public PhaseSkips, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipMapping, TheItemSetsTheFlagOfItsPhaseGroupInTheNationRecord)
{
    const SkipCase& c = GetParam();
    PhaseSkipsDialog dialog = open_phase_skips();
    click_phase_skip(dialog, c.item, true);
    EXPECT_EQ(flag(c.slot), c.flag);
    // The record's array starts at the diplomacy slot, so the slot number is reduced by that base
    // to get the index.
    EXPECT_EQ(nation_info[kFrance].phase_skip[c.slot - PHASE_SKIP_SLOT_DIPLOMACY], c.flag);
    click_phase_skip(dialog, c.item, false);
    EXPECT_EQ(flag(c.slot), PHASE_SKIP_NONE);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipMapping,
                         ::testing::Values(SkipCase{0, PHASE_SKIP_SLOT_DIPLOMACY, PHASE_SKIP_ONCE},
                                           SkipCase{3, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS},
                                           SkipCase{4, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE},
                                           SkipCase{7, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ALWAYS}));

TEST_F(PhaseSkips, TickingTheContinuousSkipLeavesOnlyItTickedAndPhasesOfOneTypeShareTheFlag)
{
    PhaseSkipsDialog dialog = open_phase_skips();
    click_phase_skip(dialog, 4, true);
    // Item 4 set the flag to PHASE_SKIP_ONCE and item 5 overwrites it. One flag holds one value,
    // so item 4 loses its tick, while item 7 gains one.
    click_phase_skip(dialog, 5, true);
    EXPECT_EQ(flag(PHASE_SKIP_SLOT_NAVAL), PHASE_SKIP_ALWAYS);
    EXPECT_FALSE(dialog.items[4].ticked);
    EXPECT_TRUE(dialog.items[5].ticked);
    EXPECT_TRUE(dialog.items[7].ticked) << "the second naval move phase shows the same flag";
    EXPECT_EQ(dialog.selected, 5);
}

class NavalPhaseRefusal : public PhaseSkips, public ::testing::WithParamInterface<int> {};

TEST_P(NavalPhaseRefusal, DuringANavalPhaseOnlyTheNavalItemsAreRefused)
{
    game_state.phase = GetParam();
    PhaseSkipsDialog dialog = open_phase_skips();
    click_phase_skip(dialog, 5, true);
    EXPECT_EQ(flag(PHASE_SKIP_SLOT_NAVAL), PHASE_SKIP_NONE);
    EXPECT_EQ(seam.count_messages(kNavalSkipRefusal), 1);
    EXPECT_FALSE(dialog.items[5].ticked);
    // Item 2 skips builds once; it must still work, which shows that the refusal covers the naval
    // flag and not the whole dialog.
    click_phase_skip(dialog, 2, true);
    EXPECT_EQ(flag(PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_ONCE);
}

// The values are phase indexes of the fixture: 2 is the naval move, 3 the naval combat.
INSTANTIATE_TEST_SUITE_P(NavalMoveAndNavalCombat, NavalPhaseRefusal, ::testing::Values(2, 3));

}  // namespace
}  // namespace ardensk
