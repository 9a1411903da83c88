/*
 * Checks the order in which the major powers play a phase. A phase index leads to a type, the type
 * to a group, and the group selects the row of positions in each nation's play_order; skip flags
 * and the nation's status then decide who is passed over. Phases of one group share a row, so a
 * swap made for one holds for the other. The queries for the first, next and last nation read this
 * global state, and next_nation_in_phase also needs the current phase and nation to be set.
 */
#include <gtest/gtest.h>

#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

using PlayOrder = SequencingTest;

TEST_F(PlayOrder, GroupsAndSkipSlotsOfTheTypes)
{
    // Naval movement and combat share a group and a skip slot, and so do land movement and combat.
    // Setup has a group but no slot, so it cannot be skipped; month end has neither, like the
    // unknown types 10 and -1.
    const struct {
        int type;
        int group;
        int slot;
    } cases[] = {
        {PHASE_SETUP, PHASE_GROUP_SETUP, -1},
        {PHASE_DIPLOMACY, PHASE_GROUP_DIPLOMACY, PHASE_SKIP_SLOT_DIPLOMACY},
        {PHASE_DIPLOMACY_MULTI_DOW, PHASE_GROUP_DIPLOMACY, PHASE_SKIP_SLOT_DIPLOMACY},
        {PHASE_BUILDS, PHASE_GROUP_BUILDS, PHASE_SKIP_SLOT_BUILDS},
        {PHASE_NAVAL_MOVE, PHASE_GROUP_NAVAL, PHASE_SKIP_SLOT_NAVAL},
        {PHASE_NAVAL_COMBAT, PHASE_GROUP_NAVAL, PHASE_SKIP_SLOT_NAVAL},
        {PHASE_LAND_MOVE, PHASE_GROUP_LAND, PHASE_SKIP_SLOT_LAND},
        {PHASE_LAND_COMBAT, PHASE_GROUP_LAND, PHASE_SKIP_SLOT_LAND},
        {PHASE_ECONOMIC, PHASE_GROUP_ECONOMIC, PHASE_SKIP_SLOT_ECONOMIC},
        {PHASE_MONTH_END, -1, -1},
        {10, -1, -1},
        {-1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(phase_group_of_type(c.type), c.group) << c.type;
        EXPECT_EQ(phase_skip_slot_of_type(c.type), c.slot) << c.type;
    }
}

TEST_F(PlayOrder, FirstNationFollowsPositionsThenNationNumbers)
{
    EXPECT_EQ(first_nation_in_phase(kBuildsIndex), MAJOR_FRANCE);
    // A changed order is followed: Russia first, then France.
    swap_play_order(MAJOR_FRANCE, MAJOR_RUSSIA, kBuildsIndex);
    EXPECT_EQ(first_nation_in_phase(kBuildsIndex), MAJOR_RUSSIA);
    // Positions start out equal to the nation numbers, so after the swap France stands at Russia's
    // number.
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kBuildsIndex), MAJOR_RUSSIA);
    // The naval group is another row of the order.
    EXPECT_EQ(first_nation_in_phase(kNavalMoveIndex), MAJOR_FRANCE);
    EXPECT_EQ(first_nation_in_phase(kNavalCombatIndex), MAJOR_FRANCE);
}

TEST_F(PlayOrder, NextNationWalksTheOrderAndPassesOverNationsOutOfPlay)
{
    // The walk starts from game_state, so the phase and the date are set before it. The date
    // matters because the turn decides which phases are played.
    game_state.phase = kBuildsIndex;
    set_clock_date(1805, 0);
    swap_play_order(MAJOR_SPAIN, MAJOR_AUSTRIA, kBuildsIndex);  // Austria plays third, Spain last
    nation_info[MAJOR_TURKEY].status = NATION_STATUS_OUT;
    nation_info[MAJOR_PRUSSIA].status = NATION_STATUS_CAPITAL_FALLING_2;  // still plays

    std::vector<int> order;
    game_state.current_nation = first_nation_in_phase(kBuildsIndex);
    int changed = 0;
    while (true) {
        order.push_back(game_state.current_nation);
        // The changed output turns to 1 when the phase has no further nation, and the value
        // returned then belongs to the next phase. Testing it first keeps that nation out of the
        // list.
        const int next = next_nation_in_phase(changed);
        if (changed == 1) {
            // The first nation of the next phase, the naval movement.
            EXPECT_EQ(next, MAJOR_FRANCE);
            break;
        }
        // The next call works from current_nation, so the answer has to be stored before asking
        // again.
        game_state.current_nation = next;
    }
    EXPECT_EQ(order, (std::vector<int>{MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_AUSTRIA, MAJOR_PRUSSIA, MAJOR_RUSSIA,
                                       MAJOR_SPAIN}));
}

TEST_F(PlayOrder, OnlyMajorsInPlayTakePart)
{
    // A nation has to be a major and in play. A falling capital or a lack of home manpower does
    // not take it out, while the statuses for out and created kingdom do.
    const struct {
        int kind;
        int status;
        bool plays;
    } cases[] = {
        {NATION_KIND_MAJOR, NATION_STATUS_NORMAL, true},
        {NATION_KIND_MAJOR, NATION_STATUS_OUT, false},
        {NATION_KIND_MAJOR, NATION_STATUS_CREATED_KINGDOM, false},
        {NATION_KIND_MAJOR, NATION_STATUS_CAPITAL_FALLING_1, true},
        {NATION_KIND_MAJOR, NATION_STATUS_CAPITAL_FALLING_2, true},
        {NATION_KIND_MAJOR, NATION_STATUS_NO_HOME_MANPOWER, true},
        {NATION_KIND_MINOR, NATION_STATUS_NORMAL, false},
        {NATION_KIND_CREATABLE, NATION_STATUS_NORMAL, false},
    };
    for (const auto& c : cases) {
        nation_info[MAJOR_SPAIN].kind = static_cast<std::int8_t>(c.kind);
        nation_info[MAJOR_SPAIN].status = static_cast<std::int8_t>(c.status);
        EXPECT_EQ(nation_plays_in_group(MAJOR_SPAIN, PHASE_GROUP_BUILDS), c.plays) << c.kind << "/" << c.status;
    }
    EXPECT_FALSE(nation_plays_in_group(-1, PHASE_GROUP_BUILDS));
    // France is in play, so the refusal comes from 6, which is no valid group.
    EXPECT_FALSE(nation_plays_in_group(MAJOR_FRANCE, 6));
}

TEST_F(PlayOrder, SkipFlagsPassOverAGroupButNeverTheSetup)
{
    set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
    EXPECT_FALSE(nation_plays_in_group(MAJOR_FRANCE, PHASE_GROUP_BUILDS));
    EXPECT_TRUE(nation_plays_in_group(MAJOR_FRANCE, PHASE_GROUP_NAVAL));
    // France is still passed over after the query above, so asking does not use up a flag that
    // skips once.
    EXPECT_EQ(first_nation_in_phase(kBuildsIndex), MAJOR_GREAT_BRITAIN);
    for (int slot = PHASE_SKIP_SLOT_DIPLOMACY; slot <= PHASE_SKIP_SLOT_ECONOMIC; ++slot)
        set_skip_flag(MAJOR_FRANCE, slot, PHASE_SKIP_ALWAYS);
    // The loop set each slot from diplomacy to economic, and France still opens the setup because
    // that group has no slot.
    EXPECT_EQ(first_nation_in_phase(kSetupIndex), MAJOR_FRANCE);
    EXPECT_EQ(first_nation_in_phase(kEconomicIndex), MAJOR_GREAT_BRITAIN);
    EXPECT_EQ(first_nation_in_phase(kLandCombatIndex), MAJOR_GREAT_BRITAIN);
}

TEST_F(PlayOrder, EqualPositionsPlayByNationNumber)
{
    // Element 1 of a row is the position; element 0 marks the nation that chooses the order. After
    // both changes the row reads Russia 0, Great Britain 1, Spain 2, Prussia 3, Turkey 4, then
    // France and Austria at 6.
    nation_info[MAJOR_RUSSIA].play_order[PHASE_GROUP_LAND][1] = 0;  // shares France's position
    nation_info[MAJOR_FRANCE].play_order[PHASE_GROUP_LAND][1] = 6;  // shares Austria's position
    EXPECT_EQ(first_nation_in_phase(kLandMoveIndex), MAJOR_RUSSIA);
    EXPECT_EQ(last_nation_in_phase(kLandMoveIndex, 0), MAJOR_AUSTRIA);

    // France at 6 plays before Austria at 6 and after everyone else.
    game_state.phase = kLandMoveIndex;
    game_state.current_nation = MAJOR_TURKEY;
    int changed = 0;
    // Nobody holds position 5, so the search has to step over the gap from Turkey at 4 to the pair
    // at 6.
    EXPECT_EQ(next_nation_in_phase(changed), MAJOR_FRANCE);
    EXPECT_EQ(changed, 0);
}

TEST_F(PlayOrder, LastNationLeavesOutComputersWhenAskedAndNegativePositions)
{
    EXPECT_EQ(last_nation_in_phase(kLandCombatIndex, 0), MAJOR_AUSTRIA);
    player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_HARD_AI;
    player_info[MAJOR_RUSSIA].type = PLAYER_TYPE_EASY_AI;
    // With 1 as the second argument, the computer seats of Austria at 6 and Russia at 5 are left
    // out, which leaves Turkey at 4.
    EXPECT_EQ(last_nation_in_phase(kLandCombatIndex, 1), MAJOR_TURKEY);
    EXPECT_EQ(last_nation_in_phase(kLandCombatIndex, 0), MAJOR_AUSTRIA);

    // A negative position takes a nation out of the row, so with no one left both queries give -1.
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].play_order[PHASE_GROUP_LAND][1] = -1;
    EXPECT_EQ(last_nation_in_phase(kLandCombatIndex, 0), -1);
    EXPECT_EQ(first_nation_in_phase(kLandCombatIndex), -1);
}

TEST_F(PlayOrder, ChooserAndPositionLookups)
{
    EXPECT_EQ(play_order_chooser(kBuildsIndex), -1);
    nation_info[MAJOR_PRUSSIA].play_order[PHASE_GROUP_BUILDS][0] = 1;
    nation_info[MAJOR_AUSTRIA].play_order[PHASE_GROUP_BUILDS][0] = 1;
    // Prussia and Austria are both marked, and the lower nation number wins.
    EXPECT_EQ(play_order_chooser(kBuildsIndex), MAJOR_PRUSSIA);
    nation_info[MAJOR_PRUSSIA].play_order[PHASE_GROUP_NAVAL][0] = 1;
    EXPECT_EQ(play_order_chooser(kNavalMoveIndex), MAJOR_PRUSSIA);
    EXPECT_EQ(play_order_chooser(kNavalCombatIndex), -1);  // combat has no choice of its own
    // Having no chooser is an ordinary answer, so the -1 results above raise no message, unlike a
    // phase type that is invalid.
    EXPECT_TRUE(seam.messages.empty());

    EXPECT_EQ(nation_at_play_position(kBuildsIndex, 4), MAJOR_TURKEY);
    EXPECT_EQ(nation_at_play_position(kBuildsIndex, 9), -1);
}

TEST_F(PlayOrder, InvalidPhaseTypeIsRefusedWithAMessage)
{
    set_phase(kUnusedIndex, 9, "Broken", 1, 12);
    EXPECT_EQ(first_nation_in_phase(kUnusedIndex), -1);
    EXPECT_EQ(last_nation_in_phase(kUnusedIndex, 0), -1);
    EXPECT_EQ(play_order_chooser(kUnusedIndex), -1);
    EXPECT_EQ(swap_play_order(MAJOR_FRANCE, MAJOR_SPAIN, kUnusedIndex), -1);
    EXPECT_EQ(nation_at_play_position(kUnusedIndex, 0), -1);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kUnusedIndex), -1);
    EXPECT_EQ(first_nation_in_phase(kMonthEndIndex), -1);
    // The seven calls above give one message each. Month end is among them: it is a known type but
    // has no group, so it is refused in the same way.
    EXPECT_EQ(seam.count_messages("Invalid Phase Type"), 7);

    game_state.phase = kUnusedIndex;
    // Starting at 5 shows that changed is set to 0 on failure too, so a loop that tests it does
    // not see a stale value.
    int changed = 5;
    EXPECT_EQ(next_nation_in_phase(changed), -1);
    EXPECT_EQ(changed, 0);
}

TEST_F(PlayOrder, SwapRefusesNationsOutsideTheTable)
{
    EXPECT_EQ(swap_play_order(MAJOR_FRANCE, 100, kBuildsIndex), -1);
    EXPECT_EQ(swap_play_order(-1, MAJOR_FRANCE, kBuildsIndex), -1);
    // The refused swaps left France at its old position, so the nations are checked before
    // anything is written.
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kBuildsIndex), 0);
    EXPECT_EQ(swap_play_order(MAJOR_FRANCE, MAJOR_AUSTRIA, kBuildsIndex), 1);
    EXPECT_EQ(play_order_position(MAJOR_FRANCE, kBuildsIndex), 6);
    EXPECT_EQ(play_order_position(MAJOR_AUSTRIA, kBuildsIndex), 0);
}

}  // namespace
}  // namespace ardensk
