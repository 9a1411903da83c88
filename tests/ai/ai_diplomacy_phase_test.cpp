// The computer's diplomacy phase on the small diplomatic world: its stance
// toward each major, the separate-peace flags, the answers to its allies'
// calls, its borders, the annoyed ally's alliance, access into allied
// lands, and the logged steps of a whole phase. France's row of
// "Majoralliances" names Spain its traditional ally and Russia its enemy.
#include <gtest/gtest.h>

#include "ai/diplomacy/diplomacy_phase.h"
#include "ai/knowledge/diplomatic_evaluation.h"
#include "ai/knowledge/stance_codes.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Googletest builds a fresh fixture for each test, so the table row, the date and the emptied log
// are in place before a test sets its own relations.
class AiDiplomacy : public DiplomacyTest {
protected:
    AiDiplomacy()
    {
        // The row is indexed by major: France's own place comes first and Austria, nation 6, comes
        // last. Austria's 1 is the worth that keeps its alliance alive in the annoying-ally test,
        // and -2 is the enemy's entry.
        major_alliances_table(0, {"99", "3", "5", "0", "0", "-2", "1"});
        game_state.year = 1806;
        // Months count from zero, so 3 is April.
        game_state.month = 3;
        // The golden comparisons take the whole log, so a line left from earlier work would make
        // them fail.
        clear_debug_log();
    }
};

TEST_F(AiDiplomacy, TheStanceTowardEachMajorFollowsTheFirstRuleThatApplies)
{
    nation_info[kAustria].vp = 50;  // the leading major
    relate(kFrance, kPrussia, RELATION_WAR);
    // Russia is kept out of the war so that its enemy stance below can come from the table row
    // alone, while Prussia, which is at war, comes out as weak.
    relate(kFrance, kRussia, RELATION_NEUTRAL);
    // 99 is a marker planted before the call: reading it back shows that the evaluation wrote
    // nothing for Spain.
    ai_nation[kFrance].stance[kSpain] = 99;
    ai_diplomatic_evaluation(kFrance);
    const int* stance = ai_nation[kFrance].stance;
    EXPECT_EQ(stance[kBritain], STANCE_NEUTRAL);
    EXPECT_EQ(stance[kSpain], 99) << "the traditional ally at peace keeps its stance";
    EXPECT_EQ(stance[kPrussia], STANCE_WEAK);
    EXPECT_EQ(stance[kTurkey], STANCE_NEUTRAL);
    EXPECT_EQ(stance[kRussia], STANCE_MAJOR_ENEMY);
    EXPECT_EQ(stance[kAustria], STANCE_WINNING);
    expect_golden("ai/golden/diplomatic_evaluation.txt", debug_log_lines());
}

// The flags are indexed by enemy first and ally second, and France is nation 0. With Prussia and
// Austria both fighting France beside Russia, both flags in row 0 drop to 0, while Britain's stays
// 1.
TEST_F(AiDiplomacy, AlliesFightingFranceDenyEachOtherASeparatePeaceOnlyWhenTwoFight)
{
    for (int ally : {kPrussia, kAustria}) {
        relate(kRussia, ally, RELATION_ALLIED);
        relate(ally, kFrance, RELATION_WAR);
    }
    relate(kRussia, kFrance, RELATION_WAR);
    ai_diplomatic_evaluation(kRussia);
    // The reference is bound to the live record, so the check after the second evaluation reads
    // the new flags.
    const auto& allowed = nation_info[kRussia].surrender_terms.separate_peace_allowed;
    EXPECT_EQ(allowed[0][kPrussia], 0);
    EXPECT_EQ(allowed[0][kAustria], 0);
    EXPECT_EQ(allowed[0][kBritain], 1);
    EXPECT_EQ(allowed[kPrussia][kAustria], 1) << "only the peace with France is denied";
    // With Austria out of the war one fighting ally is left, and Prussia's flag must return to 1.
    // The evaluation therefore has to set flags again as well as clear them.
    relate(kAustria, kFrance, RELATION_NEUTRAL);
    ai_diplomatic_evaluation(kRussia);
    EXPECT_EQ(allowed[0][kPrussia], 1);
}

// Russia's political points decide the answer: at 24 it answers Austria's call against France, at
// 23 it does not. Rows are indexed by the calling ally, columns by the nation called against.
TEST_F(AiDiplomacy, CallsToWarAreAnsweredAgainstEveryUntiedMajorAndNoOtherCallersRowChanges)
{
    nation_info[kRussia].pp = 24;
    relate(kRussia, kAustria, RELATION_ALLIED);
    relate(kRussia, kTurkey, RELATION_WAR);
    // The -1 markers stand in rows of callers not allied to Russia, so a pass that reset the whole
    // table to 0 would be caught.
    nation_info[kRussia].reactions.answer_calls[7][0] = -1;
    nation_info[kRussia].reactions.answer_calls[kPrussia][kFrance] = -1;
    ai_set_ally_call_reactions(kRussia);
    const REACTIONS& r = nation_info[kRussia].reactions;
    EXPECT_EQ(r.answer_calls[kAustria][kFrance], 1);
    EXPECT_EQ(r.answer_calls[kAustria][kTurkey], 0) << "already at war";
    EXPECT_EQ(r.answer_calls[kAustria][kAustria], 0) << "allied";
    EXPECT_EQ(r.answer_calls[kAustria][kRussia], 0);
    EXPECT_EQ(r.allies_to_call[kAustria][kBritain], 1);
    EXPECT_EQ(r.allies_to_call[kAustria][kBavaria], 0) << "a minor";
    EXPECT_EQ(r.answer_calls[7][0], -1);
    EXPECT_EQ(r.answer_calls[kPrussia][kFrance], -1) << "Prussia is no ally";
    // The second call must overwrite the 1 left by the first, so a stale consent does not outlive
    // the drop in points.
    nation_info[kRussia].pp = 23;
    ai_set_ally_call_reactions(kRussia);
    EXPECT_EQ(nation_info[kRussia].reactions.answer_calls[kAustria][kFrance], 0);
}

TEST_F(AiDiplomacy, TheBordersCoverAllHundredNations)
{
    s.nation(90, "Far Isles", NATION_KIND_MINOR);
    s.land_area(1, "Lyon", kFrance, 0);
    s.land_area(2, "Isle", 90, 1);
    s.connect(1, 2, BORDER_PLAIN);
    // Both entries start at -1, a value neither result uses, so the 1 and the 0 below each prove a
    // write. Nation 90 checks that the pass reaches far past the majors.
    ai_nation[kFrance].borders[90] = -1;
    ai_nation[kFrance].borders[kBavaria] = -1;
    ai_update_borders(kFrance);
    EXPECT_EQ(ai_nation[kFrance].borders[90], 1);
    EXPECT_EQ(ai_nation[kFrance].borders[kBavaria], 0);
}

TEST_F(AiDiplomacy, AComputerAllyGrantsAccessAndAPersonsStandingAnswerDecides)
{
    computer_plays(kSpain);
    for (int ally : {kSpain, kPrussia, kAustria}) relate(kFrance, ally, RELATION_ALLIED);
    // A standing answer of -1 refuses, so Prussia's access stays 0 and a denial is logged.
    nation_info[kPrussia].reactions.grant_access[kFrance] = -1;
    // Austria has already granted access, so France sends it no request and no headline names it.
    nation_info[kAustria].access[kFrance] = 1;
    ai_request_allied_access(kFrance);
    EXPECT_EQ(nation_info[kSpain].access[kFrance], 1);
    EXPECT_EQ(nation_info[kPrussia].access[kFrance], 0);
    EXPECT_EQ(headlines_written(),
              (std::vector<std::string>{"France Requesting Access To Spain", "Access Into Spain Is Granted",
                                        "France Requesting Access To Prussia", "Access Into Prussia Denied To France"}));
}

TEST_F(AiDiplomacy, AnAnnoyingAllyOfNoWorthLosesTheAllianceOnARollOfOne)
{
    relate(kFrance, kTurkey, RELATION_ALLIED);
    nation_info[kFrance].nuisance_from = kTurkey;
    nation_info[kTurkey].pp = 10;
    // The dice are arranged so that the first roll is 1, which the nuisance headline confirms. The
    // break then costs Turkey 2 of its 10 points and clears the nuisance mark to -1.
    script_dice([] { return roll_d6() == 1; });
    ai_weigh_annoying_ally(kFrance);
    EXPECT_EQ(headlines_written(),
              (std::vector<std::string>{"France Evaluating Alliance With Turkey", "Nuisance Roll 1",
                                        "France Breaks Turkey Alliance At No Cost To France", "Turkey -2 PP"}));
    EXPECT_NE(relation_of(kFrance, kTurkey), RELATION_ALLIED);
    EXPECT_EQ(nation_info[kTurkey].pp, 8);
    EXPECT_EQ(nation_info[kFrance].nuisance_from, -1);
}

// A worth of 1 is enough to stop the break. The nuisance mark stays on Austria, which is what
// brings the ally up again at the next phase.
TEST_F(AiDiplomacy, AnAllyWorthSomethingIsWeighedAgainAtTheNextPhase)
{
    relate(kFrance, kAustria, RELATION_ALLIED);
    nation_info[kFrance].nuisance_from = kAustria;  // "Majoralliances" gives 1
    ai_weigh_annoying_ally(kFrance);
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(nation_info[kFrance].nuisance_from, kAustria);
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_ALLIED);
}

TEST_F(AiDiplomacy, APhaseLogsItsStepsAndCountsTheMonthsOfWar)
{
    relate(kFrance, kRussia, RELATION_WAR);
    ai_nation[kFrance].war_months[kRussia] = 4;
    // A fixed seed makes the rolls repeat, without which the golden log could differ from run to
    // run.
    seed_dice(7);
    ai_play_diplomacy(kFrance);
    EXPECT_EQ(ai_nation[kFrance].war_months[kRussia], 5);
    EXPECT_EQ(ai_nation[kFrance].war_months[kPrussia], 0);
    expect_golden("ai/golden/diplomacy_phase.txt", debug_log_lines());
}

}  // namespace
}  // namespace ardensk
