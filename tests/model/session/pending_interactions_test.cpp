// Pending interactions: the per-nation queues of things to look at or answer
// on the map, closed by kind and value, and the responder that works them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

// France is index 0, so 0 cannot stand for "no nation"; -1 does that.
constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kPrussia = 4;
constexpr int kCombatPhase = 1;
constexpr int kMovePhase = 2;

// Starts every test in a land combat phase with Britain to move. The phase matters because queued
// messages are dropped as soon as the first interaction is asked for in another kind of phase.
class PendingInteractions : public ContextTest {
protected:
    PendingInteractions()
    {
        phase_defs[kCombatPhase].id = kCombatPhase;
        phase_defs[kCombatPhase].type = PHASE_LAND_COMBAT;
        phase_defs[kMovePhase].id = kMovePhase;
        phase_defs[kMovePhase].type = PHASE_LAND_MOVE;
        game_state.phase = kCombatPhase;
        game_state.current_nation = kBritain;
    }

    // Returns the slot taken, or -1 when none is free. The area goes into value1, which is what
    // closing compares, and France goes into value3.
    int battle_message(int nation, int area) { return add_pending_interaction(nation, INTERACTION_KIND_MESSAGE, area, 0, kFrance, "Awaiting Results"); }

    ScriptedSeam seam;
};

TEST_F(PendingInteractions, AQueueTakesTwentyAndNoMore)
{
    // Areas 300 to 319 take slots 0 to 19 in order, so the next message, for area 400, finds no
    // room and gets -1.
    for (int i = 0; i < kInteractionsPerPlayer; ++i) EXPECT_EQ(battle_message(kPrussia, 300 + i), i);
    EXPECT_EQ(battle_message(kPrussia, 400), -1);
    EXPECT_EQ(free_interaction_slot(kPrussia), -1);
    // A nation outside 0 to kPlayerCount - 1 is refused with the same -1 as a full queue, so a
    // caller cannot tell the two apart by the result.
    EXPECT_EQ(add_pending_interaction(-1, INTERACTION_KIND_MESSAGE, 1, 0, 0, "x"), -1);
    EXPECT_EQ(add_pending_interaction(kPlayerCount, INTERACTION_KIND_MESSAGE, 1, 0, 0, "x"), -1);
    const INTERACTION& first = pending_interactions[kPrussia][0];
    EXPECT_EQ(first.owner, kPrussia);
    EXPECT_EQ(first.slot, 0);
    EXPECT_EQ(first.value1, 300);
    EXPECT_EQ(first.value3, kFrance);
    EXPECT_STREQ(first.text, "Awaiting Results");
}

TEST_F(PendingInteractions, ClosingOneClosesEveryOtherOfTheSameKindAndValue)
{
    battle_message(kBritain, 120);
    battle_message(kBritain, 77);
    battle_message(kBritain, 120);
    add_pending_interaction(kBritain, INTERACTION_KIND_CEDE_PROVINCE, 120, kBritain, 0, "");
    // Slots 0 and 2 both hold a message for 120, so closing slot 0 frees both. Slot 1 stays
    // because its value is 77.
    close_pending_interaction(kBritain, 0);
    const SeatInteractions& queue = pending_interactions[kBritain];
    EXPECT_FALSE(queue[0].in_use());
    EXPECT_TRUE(queue[1].in_use());
    EXPECT_FALSE(queue[2].in_use());
    EXPECT_TRUE(queue[3].in_use());  // another kind with the same value stays
    EXPECT_EQ(queue[0].list[19], -1);
    // The lowest free slot is given out first: 0 comes before 2, which is free as well. New
    // entries can therefore land ahead of older ones.
    EXPECT_EQ(free_interaction_slot(kBritain), 0);
    close_pending_interaction(kBritain, kInteractionsPerPlayer);  // outside the queue: nothing
    clear_pending_interactions(kBritain);
    EXPECT_EQ(free_interaction_slot(kBritain), 0);
    EXPECT_FALSE(queue[3].in_use());
}

TEST_F(PendingInteractions, OutsideLandCombatTheFirstInteractionClearsTheMessages)
{
    battle_message(kBritain, 120);
    EXPECT_EQ(first_pending_interaction(kBritain), 0);
    // Asking for the first interaction also changes the queue: in the move phase it empties the
    // message slot and then answers -1. Callers should not treat it as a plain read.
    game_state.phase = kMovePhase;
    EXPECT_EQ(first_pending_interaction(kBritain), -1);
    EXPECT_FALSE(pending_interactions[kBritain][0].in_use());
}

TEST_F(PendingInteractions, OpeningAMessageShowsItAndMakesItsNationTheResponder)
{
    battle_message(kBritain, 120);
    // No nation is passed; the message is queued for Britain because the fixture makes Britain the
    // current nation.
    EXPECT_EQ(show_pending_message(), 1);
    EXPECT_EQ(map_action_mode, kMapModeViewOnly);
    EXPECT_EQ(interaction_responder, kBritain);
    // ASSERT stops the test here when no message was shown, since the next line reads element 0.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Awaiting Results");
    EXPECT_EQ(seam.beeps, 1);
}

TEST_F(PendingInteractions, WorkingOffTheLastInteractionReturnsTheTurnToTheResponder)
{
    battle_message(kPrussia, 120);
    open_pending_interaction(kPrussia);
    // The turn is moved to Britain in between, so finding Prussia there afterwards proves that the
    // responder was put back and not just left in place.
    game_state.current_nation = kBritain;
    // Closes the interaction that was open, finds Prussia's queue empty, gives the turn to the
    // responder and then clears both the responder and the map mode.
    next_pending_interaction();
    EXPECT_FALSE(pending_interactions[kPrussia][0].in_use());
    EXPECT_EQ(game_state.current_nation, kPrussia);
    EXPECT_EQ(interaction_responder, -1);
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(PendingInteractions, WithNobodyRespondingTheTurnNeverGoesToFrance)
{
    // The responder starts as nobody, not as nation 0.
    EXPECT_EQ(interaction_responder, -1);
    // The message waits in the queue of nation 0. If a responder of -1 were treated as 0, the next
    // call would close it and hand France the turn; instead both the queue and the turn stay as
    // they were.
    battle_message(kFrance, 50);
    next_pending_interaction();
    EXPECT_EQ(game_state.current_nation, kBritain);
    EXPECT_TRUE(pending_interactions[kFrance][0].in_use());
}

TEST_F(PendingInteractions, TheNextInteractionOfTheSameNationSetsItsMapMode)
{
    add_pending_interaction(kBritain, INTERACTION_KIND_MESSAGE, 120, 0, kFrance, "first");
    add_pending_interaction(kBritain, INTERACTION_KIND_REMOVE_CORPS, 2, kBritain, 33, "");
    open_pending_interaction(kBritain);
    // Working off the message leaves the corps removal as the next entry, which opens at once. Its
    // value1 of 2 becomes action_arg1 and its value3 of 33 becomes action_arg2, while value2 holds
    // a nation. Britain stays the responder because its queue is not yet empty.
    next_pending_interaction();
    EXPECT_EQ(map_action_mode, kMapModeRemoveCorps);
    EXPECT_EQ(action_arg1, 2);
    EXPECT_EQ(action_arg2, 33);
    EXPECT_EQ(interaction_responder, kBritain);
}

// What the map shows again as the queue is worked off: its nation panels
// when an interaction opens, the turn information when the turn goes back
// to the responder.
struct PanelCase {
    const char* name;
    bool worked_off_first;  ///< the responder's first interaction was opened and is worked off
    int second_names;       ///< value2 of the responder's second interaction; -1 none
    // The panels expected, in the order they are shown; for a worked-off case only those that come
    // after the opening.
    std::vector<std::string> shown;
};

class InteractionPanels : public PendingInteractions, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(InteractionPanels, TheMapShowsThePanelsAndTheTurnAgain)
{
    const PanelCase& c = GetParam();
    // Nothing is handed this object, so it records only while it exists and has to be created
    // before the first interaction opens.
    RecordingHost host;
    battle_message(kPrussia, 120);
    if (c.second_names != -1)
        add_pending_interaction(kPrussia, INTERACTION_KIND_REMOVE_CORPS, 2, c.second_names, 33, "");
    open_pending_interaction(kPrussia);
    if (c.worked_off_first) {
        // Opening has already shown the nation panels. They are dropped here so that the
        // comparison covers only what working off shows.
        host.map_panels.clear();
        next_pending_interaction();
    }
    EXPECT_EQ(host.map_panels, c.shown);
}

// In the last row the responder is Prussia but the second interaction names France: the turn
// information comes back first, then the nation panels for the interaction that opens. The row
// names become part of the test names, which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Queues, InteractionPanels,
    ::testing::Values(PanelCase{"OpeningOne", false, -1, {"nation panels"}},
                      PanelCase{"WorkingOffTheLast", true, -1, {"turn info"}},
                      PanelCase{"NextNamesAnotherNation", true, kFrance, {"turn info", "nation panels"}}),
    [](const ::testing::TestParamInfo<PanelCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ardensk
