// The diplomacy resolution chain run whole when a builds phase starts: a
// declaration carried out and one recalled, minor control settled, the
// skips of an attacked major cancelled, a phase with nothing recorded, the
// small shared steps and the standing answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/diplomacy/dow_withdrawals.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/standing_answers.h"
#include "model/queries/forces_due_texts.h"
#include "model/queries/phase_codes.h"
#include "rules/phases/phase_skips.h"
#include "support/chain_fixture.h"
#include "turns/diplomacy_chain.h"
#include "turns/phase_work.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;


// Writes relations, recorded answers and skip flags straight into the shared store, runs either
// the whole chain or one of its steps, and reads back what changed there and which lines were
// logged. In a full run, recalled declarations come first, then the declarations carried out, then
// the rolls for control of minors and the trade heading. The random orders and control rolls use
// up a scripted list of dice, so a step that draws more, fewer or earlier shifts the result of
// those after it. The later tests call single steps directly and need no script.
class DiplomacyChain : public DiplomacyChainTest {};

// Two declarations fall on Saxony, but France is bound by enforced peace toward Prussia, so only
// Prussia's goes through. That leaves France free to compete with Russia for control of the
// attacked minor in the same run.
TEST_F(DiplomacyChain, ADeclarationIsCarriedOutAndAnotherRecalledWithTheirCosts)
{
    // Declarations are recorded on the declaring side only; the chain itself has to write the
    // other nation's side.
    relate_one_way(kFrance, kAustria, RELATION_DOW_PENDING);
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING);
    relate_one_way(kPrussia, kSaxony, RELATION_DOW_PENDING);
    nation_info[kFrance].enforced_peace[kPrussia] = 2;
    // A 1 makes a major try for control and a -1 makes it decline. Every major gets an explicit
    // answer, because an unset one would give the cancel answer instead of a decision.
    for (int major = 0; major < kMajorPowerCount; ++major) nation_info[major].reactions.accept_control[kSaxony] = -1;
    nation_info[kFrance].reactions.accept_control[kSaxony] = 1;
    nation_info[kRussia].reactions.accept_control[kSaxony] = 1;
    // Austria starts with a permanent skip so that its removal at the end can only come from being
    // attacked.
    nation_info[kAustria].set_slot_value(PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    // The minor-diplomacy order, the control-roll order (both by index),
    // then France rolls 4 and Russia 2 for Saxony.
    script_dice({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 3, 1});

    run_diplomacy_chain();

    // The calls to the allies of the nations declared war on (and of the
    // aggressors) come after the declarations, and the trade requests'
    // heading before the end; those steps add their own lines.
    EXPECT_EQ(headlines_written(),
              (Lines{"Minor Diplomacy Random Order", "Fr, Gr, Sp, Pr, Tu, Ru, Au",
                     "France Recalling DOW On Saxony Due To Prussia Mandatory Peace", "France Still Loses 1 PP!",
                     "France Declares War On Austria", "France Loses 3 PP", "Prussia Declares War On Saxony",
                     "Prussia Loses 1 PP", "France Attempts Control Of Saxony",
                     "France Rolls 4, Minor 0, Status 0, At War 0, Total 4", "Russia Attempts Control Of Saxony",
                     "Russia Rolls 2, Minor 0, Status 0, At War 0, Total 2", "France GAINS CONTROL Of Saxony",
                     "Saxony Is Now France " + label_line(128), "France Gains 1 PP",
                                  "Resolving Trade Requests..."}));
    // France pays 1 for the recalled declaration and 3 for war on a major, then gains 1 with
    // Saxony, so it ends 3 below the start. Prussia pays 1 for war on a minor, and being attacked
    // costs Austria nothing.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints - 1 - 3 + 1);
    EXPECT_EQ(nation_info[kPrussia].pp, kStartPoints - 1);
    EXPECT_EQ(nation_info[kAustria].pp, kStartPoints);
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_WAR);
    // Only France's side was set up as pending, so this shows that the war is written both ways.
    EXPECT_EQ(relation_of(kAustria, kFrance), RELATION_WAR);
    EXPECT_EQ(relation_of(kPrussia, kSaxony), RELATION_WAR);
    EXPECT_EQ(relation_of(kSaxony, kFrance), RELATION_FREE_STATE);
    EXPECT_EQ(relation_of(kSaxony, kAustria), RELATION_WAR) << "France's new free state joins France's war";
    EXPECT_EQ(nation_info[kAustria].dow_received[kFrance], 1);
    EXPECT_EQ(nation_info[kAustria].slot_value(PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_NONE)
        << "an attacked major plays the coming phases";
}

// With no declarations, the chain still draws its minor-diplomacy order and writes the fixed
// lines, but no nation's points move.
TEST_F(DiplomacyChain, ABuildsPhaseWithNothingRecordedWritesOnlyTheFixedHeadlines)
{
    // Each die is the place a nation takes in the order, not the nation itself. France draws place
    // 3; Britain draws 3 too, finds it taken and draws again for 0; Spain gets 1, Prussia 2, and
    // the rest 4, 5 and 6. Britain therefore leads and France is fourth. The repeated 3 is why
    // seven nations need eight dice.
    script_dice({3, 3, 0, 1, 2, 4, 5, 6});
    run_diplomacy_chain();
    // "Resolving Trade Requests..." joins these once the trade step is in.
    EXPECT_EQ(headlines_written(), (Lines{"Minor Diplomacy Random Order", "Gr, Sp, Pr, Fr, Tu, Ru, Au", "Resolving Trade Requests..."}));
    for (int major = 0; major < kMajorPowerCount; ++major) EXPECT_EQ(nation_info[major].pp, kStartPoints);
}

// Bavaria and Hesse are both free states of Austria, so the two declarations on them differ only
// in who made them: a computer player or a human. Saxony belongs to nobody and shows that a lawful
// declaration, here of the ally kind, survives the same pass.
TEST_F(DiplomacyChain, ComputerPlayersWithdrawDeclarationsThatBecameIllegal)
{
    player_info[kFrance].type = PLAYER_TYPE_MED_AI;
    relate_one_way(kFrance, kBavaria, RELATION_DOW_PENDING);
    relate_one_way(kFrance, kSaxony, RELATION_DOW_PENDING_ALLY);
    relate_one_way(kPrussia, kHesse, RELATION_DOW_PENDING);
    relate(kBavaria, kAustria, RELATION_FREE_STATE);
    relate(kHesse, kAustria, RELATION_FREE_STATE);

    ai_withdraw_illegal_dows();

    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kFrance, kSaxony), RELATION_DOW_PENDING_ALLY) << "Saxony is free to attack";
    EXPECT_EQ(relation_of(kPrussia, kHesse), RELATION_DOW_PENDING) << "a human's declaration is left to the rules";
    EXPECT_EQ(debug_log_lines().back(), "France Withdrawing Illegal DOW On Bavaria");
}

// Marking must start from a clean list: the mark left on Russia has to vanish. Bavaria is at war
// with Britain as well but stays unmarked, since only majors count.
TEST_F(DiplomacyChain, TheSharedStepsMarkEnemiesAndClearPeaceRequests)
{
    relate_one_way(kBritain, kFrance, RELATION_WAR);
    relate_one_way(kBritain, kSpain, RELATION_WAR);
    relate_one_way(kBritain, kBavaria, RELATION_WAR);
    nation_marks[kRussia] = 1;
    mark_enemy_majors(kBritain);
    for (int n = 0; n < kNationCount; ++n)
        EXPECT_EQ(nation_marks[n], n == kFrance || n == kSpain ? 1 : 0) << n;

    nation_info[kBritain].peace_request[kFrance] = 3;
    nation_info[kBritain].peace_request[kSpain] = 2;
    clear_peace_requests(kBritain);
    for (int n = 0; n < kNationCount; ++n) EXPECT_EQ(nation_info[kBritain].peace_request[n], 0);
    // No expectation follows these two calls; with -1 and 100 they only have to return.
    clear_peace_requests(-1);
    mark_enemy_majors(100);
}

// France has builds of its own, Spain only those of its free state, and Britain none. The first
// two lose their builds skip and Britain keeps it; the naval skip is set as well to show that
// other slots are left alone.
TEST_F(DiplomacyChain, BuildsWaitingForAMajorOrItsFreeStateCancelItsBuildsSkip)
{
    for (int major : {kFrance, kBritain, kSpain}) {
        nation_info[major].set_slot_value(PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
        nation_info[major].set_slot_value(PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ALWAYS);
    }
    for (int n : {kFrance, kBritain, kSpain, kHesse}) force_pool_clear_turn(n, -1);
    force_pool_add(kFrance, game_state.turn, 1, 2);  // infantry waiting
    relate(kSpain, kHesse, RELATION_FREE_STATE);
    // Dated one turn back, unlike France's entry, so builds from an earlier turn must count as
    // waiting too.
    force_pool_add(kHesse, game_state.turn - 1, 5, 1);  // a ship of its free state

    cancel_phase_skips();

    EXPECT_EQ(nation_info[kFrance].slot_value(PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[kFrance].slot_value(PHASE_SKIP_SLOT_NAVAL), PHASE_SKIP_ALWAYS);
    EXPECT_EQ(nation_info[kSpain].slot_value(PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_NONE);
    EXPECT_EQ(nation_info[kBritain].slot_value(PHASE_SKIP_SLOT_BUILDS), PHASE_SKIP_ALWAYS);
    int own = 0;
    int free_state = 0;
    EXPECT_EQ(builds_pending(kSpain, own, free_state), 1);
    // A -1 means no builds of its own; the free state's number comes back separately, so the
    // caller can tell whose builds are waiting.
    EXPECT_EQ(own, -1);
    EXPECT_EQ(free_state, kHesse);
}

// Who declared war is forgotten in two stages. A diplomacy phase clears only the entries naming
// the current nation, across majors and minors alike, so Prussia's go while France's stays; the
// month end then clears France's. A cleared entry is -1.
TEST_F(DiplomacyChain, ADiplomacyPhaseAndTheMonthEndForgetWhoDeclaredWar)
{
    nation_info[kAustria].dow_received[kFrance] = 1;
    nation_info[kAustria].dow_received[kPrussia] = 1;
    nation_info[kSaxony].dow_received[kPrussia] = 2;
    game_state.current_nation = kPrussia;
    new_phase_work(PHASE_DIPLOMACY);
    EXPECT_EQ(nation_info[kAustria].dow_received[kFrance], 1);
    EXPECT_EQ(nation_info[kAustria].dow_received[kPrussia], -1);
    EXPECT_EQ(nation_info[kSaxony].dow_received[kPrussia], -1);

    month_end_before_calendar();
    EXPECT_EQ(nation_info[kAustria].dow_received[kFrance], -1);
}

// The answer is read from France's own setting for Bavaria and has three outcomes: unset gives
// cancel, 1 gives yes and -1 gives no. Unset must stay distinct from no, or the player would never
// be asked.
TEST_F(DiplomacyChain, AnUnsetStandingAnswerOnControlAsksThePlayer)
{
    EXPECT_EQ(get_standing_answer(kBavaria, kFrance, 0, 53), ANSWER_CANCEL);
    nation_info[kFrance].reactions.accept_control[kBavaria] = 1;
    EXPECT_EQ(get_standing_answer(kBavaria, kFrance, 0, 53), ANSWER_YES);
    nation_info[kFrance].reactions.accept_control[kBavaria] = -1;
    EXPECT_EQ(get_standing_answer(kBavaria, kFrance, 0, 53), ANSWER_NO);
}

}  // namespace
}  // namespace ardensk
