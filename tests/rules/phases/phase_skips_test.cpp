/*
 * Checks the flags by which a nation passes its phases: setting them, clearing them by kind or by
 * phase, and announcing the phases passed. The flags lie in each nation's phase_skip array, and
 * the clearing calls also mark the nations they change. Clearing by kind reaches the first three
 * flags, while a one-time clearing works on a single slot and spares permanent skips. Announcing
 * reads the flags without using them up, so it can be repeated.
 */
#include <gtest/gtest.h>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/phases/phase_skips.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using PhaseSkips = SequencingTest;

TEST_F(PhaseSkips, SlotsOfTheDialogKinds)
{
    // The slot is the kind plus 27 for kinds 1 to 3. The values 0 and 4, just outside that range,
    // give -1.
    EXPECT_EQ(phase_skip_slot_of_kind(1), 28);
    EXPECT_EQ(phase_skip_slot_of_kind(2), 29);
    EXPECT_EQ(phase_skip_slot_of_kind(3), 30);
    EXPECT_EQ(phase_skip_slot_of_kind(0), -1);
    EXPECT_EQ(phase_skip_slot_of_kind(4), -1);
}

// Sets all five flags, including those for land and economic, so that a test can show which of
// them a clearing leaves alone.
void set_dialog_flags(int nation, int flag)
{
    for (int slot = PHASE_SKIP_SLOT_DIPLOMACY; slot <= PHASE_SKIP_SLOT_ECONOMIC; ++slot) set_skip_flag(nation, slot, flag);
}

TEST_F(PhaseSkips, ClearingOneKindOrAllForOneNation)
{
    set_dialog_flags(MAJOR_SPAIN, PHASE_SKIP_ALWAYS);
    clear_phase_skips(MAJOR_SPAIN, PHASE_SKIP_KIND_BUILDS);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[0], PHASE_SKIP_ALWAYS);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[1], PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[2], PHASE_SKIP_ALWAYS);
    EXPECT_EQ(change_marks.changed_nations[MAJOR_SPAIN], 1);

    // A kind of -1 clears diplomacy, builds and naval together.
    clear_phase_skips(MAJOR_SPAIN, -1);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[0], PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[2], PHASE_SKIP_NONE);
    // Land and economic flags are not the dialog's.
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[3], PHASE_SKIP_ALWAYS);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[4], PHASE_SKIP_ALWAYS);
}

TEST_F(PhaseSkips, ClearingForEveryMajorAmongTheSeats)
{
    build.nation(8, "Sweden", NATION_KIND_MINOR);
    build.nation(9, "Holland", NATION_KIND_MAJOR);
    build.nation(12, "Naples", NATION_KIND_MAJOR);
    // Sweden is a minor and Naples, at 12, lies past the seats; Holland, at 9, is a major within
    // them. All five nations start with the same flags, so any difference afterwards comes from
    // the clearing.
    for (int nation : {0, 3, 8, 9, 12}) set_dialog_flags(nation, PHASE_SKIP_ONCE);
    // A nation of -1 stands for all majors among the seats, and the kind still limits the clearing
    // to one flag.
    clear_phase_skips(-1, PHASE_SKIP_KIND_DIPLOMACY);
    EXPECT_EQ(nation_info[0].phase_skip[0], 0);
    EXPECT_EQ(nation_info[3].phase_skip[0], 0);
    EXPECT_EQ(nation_info[9].phase_skip[0], 0);
    EXPECT_EQ(nation_info[8].phase_skip[0], PHASE_SKIP_ONCE);   // not a major
    EXPECT_EQ(nation_info[12].phase_skip[0], PHASE_SKIP_ONCE);  // beyond the seats
    EXPECT_EQ(nation_info[0].phase_skip[1], PHASE_SKIP_ONCE);
    // Sweden's flags were set in the same way and it has no mark, so Holland's mark comes from the
    // clearing and not from setting the flag.
    EXPECT_EQ(change_marks.changed_nations[9], 1);
    EXPECT_EQ(change_marks.changed_nations[8], 0);
}

TEST_F(PhaseSkips, OneTimeSkipsAreClearedAndPermanentOnesStay)
{
    set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_RUSSIA, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    clear_one_time_skips(PHASE_SKIP_SLOT_BUILDS);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].phase_skip[1], PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[MAJOR_RUSSIA].phase_skip[1], PHASE_SKIP_ALWAYS);
    EXPECT_EQ(change_marks.changed_nations[MAJOR_FRANCE], 1);
    // A permanent skip is not touched, so Russia is not marked as changed either.
    EXPECT_EQ(change_marks.changed_nations[MAJOR_RUSSIA], 0);
}

TEST_F(PhaseSkips, PhaseTypeByExactName)
{
    EXPECT_EQ(find_phase_type_by_name("Land Combat"), PHASE_LAND_COMBAT);
    EXPECT_EQ(find_phase_type_by_name("Economic"), PHASE_ECONOMIC);
    // The whole name must match, including its capitals: neither "economic" nor the beginning
    // "Land" is found, and a null name gives -1.
    EXPECT_EQ(find_phase_type_by_name("economic"), -1);
    EXPECT_EQ(find_phase_type_by_name("Land"), -1);
    EXPECT_EQ(find_phase_type_by_name(nullptr), -1);
}

TEST_F(PhaseSkips, PassedPhasesAreAnnouncedWithTheMovementName)
{
    set_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_AUSTRIA, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_TURKEY, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ALWAYS);
    // Turkey has a permanent skip but is out of the game, so it is neither counted nor announced.
    nation_info[MAJOR_TURKEY].status = NATION_STATUS_OUT;

    // Naval combat shares its flag with naval movement and is announced under the movement's name.
    // The result of 2 counts Spain and Austria, whose one-time and permanent skips are treated
    // alike.
    EXPECT_EQ(announce_passed_phase(kNavalCombatIndex), 2);
    EXPECT_EQ(count_headlines("Spain Passed The Naval Movement Phase"), 1);
    EXPECT_EQ(count_headlines("Austria Passed The Naval Movement Phase"), 1);
    EXPECT_EQ(count_headlines("Turkey Passed The Naval Movement Phase"), 0);

    EXPECT_EQ(announce_passed_phase(kNavalMoveIndex), 2);
    // The second headline for Spain shows that the first announcement left its one-time flag in
    // place.
    EXPECT_EQ(count_headlines("Spain Passed The Naval Movement Phase"), 2);
    // No land flag is set, so nobody passed. Setup, month end and an index of -1 give 0 as well.
    EXPECT_EQ(announce_passed_phase(kLandMoveIndex), 0);
    EXPECT_EQ(announce_passed_phase(kSetupIndex), 0);
    EXPECT_EQ(announce_passed_phase(kMonthEndIndex), 0);
    EXPECT_EQ(announce_passed_phase(-1), 0);
}

}  // namespace
}  // namespace ardensk
