// Control of a minor declared war on: kept by its patron, rolled for by
// the willing majors, or conquered by the strongest major at war with it;
// and the minors that must be left as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "rules/diplomacy/minor_control.h"
#include "support/chain_fixture.h"
#include "turns/diplomacy_chain.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;


/// The draws that put the seven majors in index order.
void majors_in_index_order()
{
    script_dice({0, 1, 2, 3, 4, 5, 6});
}

class MinorControl : public DiplomacyChainTest {
protected:
    /// Every major but those named declines control of the minor.
    static void only_willing(int minor, std::initializer_list<int> willing)
    {
        for (int major = 0; major < kMajorPowerCount; ++major)
            nation_info[major].reactions.accept_control[minor] = -1;
        for (int major : willing) nation_info[major].reactions.accept_control[minor] = 1;
    }
};

TEST_F(MinorControl, APatronNotAtWarWithItsMinorKeepsItAsAFreeState)
{
    relate(kBavaria, kAustria, RELATION_INFLUENCED);
    EXPECT_EQ(resolve_minor_control_roll(-1, kBavaria), kAustria);
    EXPECT_EQ(headlines_written(), (Lines{"Austria GAINS CONTROL Of Bavaria"}));
    EXPECT_EQ(nation_info[kAustria].pp, kStartPoints + 1);
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_FREE_STATE);
    EXPECT_EQ(relation_of(kAustria, kBavaria), RELATION_FREE_STATE);
    EXPECT_EQ(nation_info[kBavaria].newly_controlled, 1);
}

TEST_F(MinorControl, TheBestRollOfTheWillingMajorsTakesTheMinor)
{
    relate(kPrussia, kBavaria, RELATION_WAR);
    relate(kBavaria, kAustria, RELATION_INFLUENCED);
    relate_one_way(kRussia, kAustria, RELATION_ALLIED);
    relate_one_way(kRussia, kBavaria, RELATION_DOW_PENDING);  // a major allied to the patron declares: a roll decides
    only_willing(kBavaria, {kFrance, kAustria});
    relate(kFrance, kPrussia, RELATION_WAR);
    minor_modifier(kAustria, kBavaria, 1);
    majors_in_index_order();
    script_dice({2, 3});  // France rolls 3, Austria 4

    EXPECT_EQ(resolve_minor_control_roll(-1, kBavaria), kFrance) << "a tie keeps the earlier major";

    EXPECT_EQ(headlines_written(), (Lines{"France Attempts Control Of Bavaria",
                                  "France Rolls 3, Minor 0, Status 0, At War 2, Total 5",
                                  "Austria Attempts Control Of Bavaria",
                                  "Austria Rolls 4, Minor 1, Status 0, At War 0, Total 5",
                                  "France GAINS CONTROL Of Bavaria"}));
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints + 1);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_FREE_STATE);
}

TEST_F(MinorControl, TheNewControllerGetsTheMinorsForcesToPlace)
{
    scenario.land_area(30, "Munich", kBavaria, -1);
    scenario.unit_class(0, "Corps", UNIT_KIND_CORPS, kBavaria);
    scenario.unit_class(1, "Garrison", UNIT_KIND_GARRISON, kBavaria);
    scenario.unit(1, "Bavarian Corps", kBavaria, 0, 30, 0);
    scenario.unit(2, "Munich Garrison", kBavaria, 1, 30, 1);
    relate(kPrussia, kBavaria, RELATION_WAR);
    relate(kFrance, kAustria, RELATION_WAR);
    only_willing(kBavaria, {kFrance});
    nation_marks[kBavaria] = 1;
    majors_in_index_order();
    script_dice({5});

    resolve_minor_control();

    const Lines lines = headlines_written();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "France GAINS CONTROL Of Bavaria");
    EXPECT_EQ(lines[lines.size() - 2], "Bavaria Is Now France " + label_line(128));
    EXPECT_EQ(lines.back(), "France Gains 1 PP");
    EXPECT_EQ(unit_info[1].area, -1) << "the corps waits to be placed";
    EXPECT_EQ(unit_info[2].area, 30) << "the garrison stays";
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_WAR) << "the free state joins its master's wars";
}

TEST_F(MinorControl, WithNobodyWillingTheStrongestEnemyConquersTheMinor)
{
    relate(kFrance, kBavaria, RELATION_WAR);
    relate(kPrussia, kBavaria, RELATION_WAR);
    nation_info[kFrance].money = 30;
    nation_info[kPrussia].money = 10;
    only_willing(kBavaria, {});
    nation_marks[kBavaria] = 1;
    majors_in_index_order();

    resolve_minor_control();

    EXPECT_EQ(headlines_written(), (Lines{"No Major Power Assumed Control Of Bavaria", "France Political Status 20 + Money $30",
                                  "Prussia Political Status 20 + Money $10", "Bavaria Automatically Conquered By France",
                                  "France Gains 1 PP For Conquering Bavaria", "Bavaria Falls To France"}));
    // One point for the conquest, one for the lands handed over.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPoints + 2);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_CONQUERED);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_CONQUERED);
    // The handing over ends the conquered minor's wars; it takes up France's, and
    // France is at peace with Prussia.
    EXPECT_EQ(relation_of(kBavaria, kPrussia), RELATION_NEUTRAL);
}

TEST_F(MinorControl, ATieForTheConquestIsRolledOffUntilOneRollIsBest)
{
    relate(kFrance, kBavaria, RELATION_WAR);
    relate(kPrussia, kBavaria, RELATION_WAR);
    script_dice({2, 2, 1, 4});  // 3 and 3, then 2 and 5

    conquer_uncontrolled_minor(-1, kBavaria);

    EXPECT_EQ(headlines_written(), (Lines{"No Major Power Assumed Control Of Bavaria", "France Political Status 20 + Money $0",
                                  "Prussia Political Status 20 + Money $0", "Rolling Tie Breaker",
                                  "France Rolls 1d6, Roll = 3", "Prussia Rolls 1d6, Roll = 3",
                                  "France Rolls 1d6, Roll = 2", "Prussia Rolls 1d6, Roll = 5",
                                  "Bavaria Automatically Conquered By Prussia",
                                  "Prussia Gains 1 PP For Conquering Bavaria", "Bavaria Falls To Prussia"}));
    EXPECT_EQ(relation_of(kPrussia, kBavaria), RELATION_CONQUERED);
}

TEST_F(MinorControl, AFreeStateAndAMinorWithoutEnemiesAreLeftAsTheyAre)
{
    scenario.land_area(30, "Munich", kBavaria, -1);
    scenario.unit_class(0, "Corps", UNIT_KIND_CORPS, kBavaria);
    scenario.unit(1, "Bavarian Corps", kBavaria, 0, 30, 0);
    relate(kBavaria, kAustria, RELATION_FREE_STATE);
    EXPECT_EQ(resolve_minor_control_roll(-1, kBavaria), kMinorIsFreeState);
    EXPECT_EQ(set_minor_status(kBavaria, kMinorIsFreeState, true), 0);
    EXPECT_EQ(set_minor_status(kBavaria, kSaxony, true), 0) << "a minor is no controller";
    EXPECT_EQ(set_minor_status(kBavaria, 100, true), 0);

    only_willing(kSaxony, {});
    conquer_uncontrolled_minor(-1, kSaxony);
    conquer_uncontrolled_minor(-1, -1);
    conquer_uncontrolled_minor(100, kSaxony);
    EXPECT_TRUE(headlines_written().empty());

    nation_marks[kBavaria] = 1;
    nation_marks[kSaxony] = 1;
    majors_in_index_order();
    resolve_minor_control();
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(relation_of(kBavaria, kAustria), RELATION_FREE_STATE);
    EXPECT_EQ(unit_info[1].area, 30) << "the free state's corps stays where it stands";
    EXPECT_EQ(nation_info[kSaxony].status, NATION_STATUS_NORMAL);
    for (int major = 0; major < kMajorPowerCount; ++major) EXPECT_EQ(nation_info[major].pp, kStartPoints);
}

// Austria declares war on Bavaria with two allies beside it; each ally's
// claim asks the others whether they want Bavaria too. France's person is
// asked once, naming the attacker, and the answer stands for the rest.
TEST_F(MinorControl, APersonIsAskedOnceForControlOfAMinorNamingItsAttacker)
{
    relate_one_way(kAustria, kBavaria, RELATION_DOW_PENDING);
    relate_one_way(kRussia, kAustria, RELATION_ALLIED);
    relate_one_way(kPrussia, kAustria, RELATION_ALLIED);
    only_willing(kBavaria, {});
    nation_info[kFrance].reactions.accept_control[kBavaria] = 0;  // France's person decides when asked
    action_arg1 = kSaxony;  // left over from an earlier question
    seam.default_answer = ANSWER_NO;
    majors_in_index_order();

    EXPECT_EQ(resolve_minor_control_roll(-1, kBavaria), -1) << "nobody wants Bavaria";

    ASSERT_EQ(seam.questions.size(), 1u);
    EXPECT_EQ(seam.questions[0].text, "Austria Is ATTACKING Bavaria\nWould You Like Control Of Bavaria?");
}

}  // namespace
}  // namespace ardensk
