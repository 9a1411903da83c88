// The economic turn on the small map: who runs an economic phase, the
// piracy check before it, and Britain's scripted American trade rules.
#include <gtest/gtest.h>

#include "games/player_record.h"
#include "model/layout/record_layout.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "rules/economy/economic_turn.h"
#include "rules/economy/economy_fixture.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The tests add these two minors to the shared map themselves. The blocking and peace rules look
// for the name "United States", so the number 71 alone does not make a nation the trading partner.
constexpr int kUnitedStates = 71;
constexpr int kHolland = 42;

// Each test arranges relations, money and points first, runs the whole turn once with
// run_economic_turn, and then reads nation_info and the headline log. A figure checked here is
// therefore the sum of everything the turn did to it.
class EconomicTurn : public EconomyTest {
protected:
    // A computer Britain at war with Spain, France's ally, whose last
    // American trade was 12 of its 50.
    void britain_at_war_with_frances_ally_spain()
    {
        // The scripted blockade needs a Britain played by the computer, so the player type is part
        // of the set-up and not a detail.
        player_info[kBritain].type = PLAYER_TYPE_EASY_AI;
        relate(kBritain, kSpain, RELATION_WAR);
        relate(kFrance, kSpain, RELATION_ALLIED);
        nation_info[kSpain].money = 50;
        nation_info[kSpain].american_trade = 12;
    }

    void SetUp() override
    {
        // The base set-up must come first, because it builds the map. It gives steady points just
        // to the nations present at that time, so the two added below need their own relations and
        // points.
        EconomyTest::SetUp();
        scenario.nation(kUnitedStates, "United States", NATION_KIND_MINOR).capital_area = -1;
        scenario.nation(kHolland, "Holland", NATION_KIND_MINOR).capital_area = -1;
        for (int n : {kUnitedStates, kHolland}) {
            for (int m = 0; m < kNationCount; ++m) nation_info[n].relation[m] = RELATION_NEUTRAL;
            nation_info[n].pp = kSteadyPoints;
        }
        // The three incomes differ, so a wrong amount shows which province was paid. Saxony's 4
        // also matters: its money staying at 0 then means it was left out, not that it had nothing
        // to draw.
        province_info[kProvinceBavaria].income = 5;
        province_info[kProvinceSaxony].income = 4;
        scenario.province(7, "Holland", kHolland).income = 3;
    }
};

TEST_F(EconomicTurn, MajorsFreeStatesAndDependantsArePaidButNotInfluencedMinors)
{
    nation_info[kSaxony].relation[kPrussia] = RELATION_INFLUENCED;
    nation_info[kHolland].relation[kFrance] = RELATION_DEPENDANT;
    scenario.option(0, "Privateers", true);
    // Taken after the set-up edits, so the comparison at the end covers just what the turn
    // changed. A field changed without being marked would be listed there.
    const ContextSnapshot before;

    run_economic_turn();
    EXPECT_EQ(nation_info[kBavaria].money, 2 * 5);  // a free state
    EXPECT_EQ(nation_info[kHolland].money, 2 * 3);  // a dependant
    EXPECT_EQ(nation_info[kSaxony].money, 0);       // influenced: not paid in the turn
    for (int major : {kFrance, kBritain, kSpain, kPrussia}) {
        // The majors stand at 20 political points, and column 20 of the status table's "vp" row
        // holds 5.
        EXPECT_EQ(nation_info[major].vp, 5) << major;
        EXPECT_EQ(headlines(std::string(nation_info[major].name) + " Piracy Check..."), 1) << major;
    }
    EXPECT_EQ(before.unmarked_changes(), std::vector<std::string>{});
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(EconomicTurn, AComputerBritainBlocksTheAmericanTradeOfFrancesAlliesAtWarWithIt)
{
    britain_at_war_with_frances_ally_spain();
    relate(kSpain, kUnitedStates, RELATION_NEUTRAL);
    // The trade flag is kept on both sides, in Spain's entry for the United States and in the
    // reverse one. Both start at 1 so that the checks below can see the block clear each of them.
    nation_info[kSpain].trade[kUnitedStates] = 1;
    nation_info[kUnitedStates].trade[kSpain] = 1;
    // The others already trade with the United States: bringing their flags
    // up to date takes none off the count of blocked nations.
    for (int major : {kFrance, kBritain, kPrussia}) nation_info[major].trade[kUnitedStates] = 1;

    run_economic_turn();
    EXPECT_EQ(headlines("Great Britain Is Blocking American Trade To Spain!"), 1);
    // The last American trade moves from one treasury to the other: Spain goes from 50 to 38 and
    // Britain receives the 12.
    EXPECT_EQ(nation_info[kSpain].money, 50 - 12);
    EXPECT_EQ(nation_info[kBritain].money, 12);
    EXPECT_EQ(nation_info[kSpain].trade[kUnitedStates], 0);
    EXPECT_EQ(nation_info[kUnitedStates].trade[kSpain], 0);
    EXPECT_EQ(nation_info[kUnitedStates].blocked_nations, 1);
    EXPECT_EQ(nation_info[kBritain].us_trade_denied[kSpain], 1);
    // A human Britain blocks nobody.
    EXPECT_EQ(headlines("Great Britain Is Blocking American Trade To Prussia!"), 0);
}

TEST_F(EconomicTurn, WithoutAUnitedStatesBritainStillTakesTheAmericanTradeOfFrancesAllies)
{
    britain_at_war_with_frances_ally_spain();
    nation_info[kSpain].trade[kUnitedStates] = 1;
    // Renaming the record keeps nation 71 in place but leaves no nation called "United States".
    // The money still moves and the denial is still noted, while the trade flag and the blocked
    // count, which belong to the named nation, stay as they were.
    set_text(nation_info[kUnitedStates].name, "Columbia");

    run_economic_turn();
    EXPECT_EQ(headlines("Great Britain Is Blocking American Trade To Spain!"), 1);
    EXPECT_EQ(nation_info[kSpain].money, 50 - 12);
    EXPECT_EQ(nation_info[kBritain].money, 12);
    EXPECT_EQ(nation_info[kBritain].us_trade_denied[kSpain], 1);
    EXPECT_EQ(nation_info[kSpain].trade[kUnitedStates], 1) << "the entries of a nation not named so stay";
    EXPECT_EQ(nation_info[kUnitedStates].blocked_nations, 0);
}

TEST_F(EconomicTurn, AStrongComputerBritainMakesPeaceWithTheUnitedStates)
{
    player_info[kBritain].type = PLAYER_TYPE_EASY_AI;
    relate(kBritain, kUnitedStates, RELATION_WAR);
    relate(kBritain, kSpain, RELATION_WAR);  // two majors at war with Britain
    nation_info[kBritain].pp = 31;
    nation_info[kBritain].money = 100;
    // The seed is chosen so that the next draw is 0, which lets the peace attempt succeed. A draw
    // added between this line and that attempt would use up the chosen value and make the result
    // depend on chance.
    seed_where([] { return roll_dice(0, 6) == 0; });

    run_economic_turn();
    EXPECT_EQ(headlines("Great Britain Is At Peace With United States"), 1);
    // Relations are stored once per nation, so peace has to be written in both records. It goes
    // with a fall in Britain's points from 31 to 26.
    EXPECT_EQ(nation_info[kBritain].relation[kUnitedStates], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kUnitedStates].relation[kBritain], RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kBritain].pp, 31 - 5);
}

TEST_F(EconomicTurn, TooFewEnemiesKeepBritainAtWarWithTheUnitedStates)
{
    player_info[kBritain].type = PLAYER_TYPE_EASY_AI;
    relate(kBritain, kUnitedStates, RELATION_WAR);
    nation_info[kBritain].pp = 31;
    // The points and the favourable draw match the test above, but Spain is not at war with
    // Britain here. The lucky roll must not be enough without that second enemy.
    seed_where([] { return roll_dice(0, 6) == 0; });

    run_economic_turn();
    EXPECT_EQ(headlines("Great Britain Is At Peace With United States"), 0);
    EXPECT_EQ(nation_info[kBritain].relation[kUnitedStates], RELATION_WAR);
}

}  // namespace
}  // namespace ardensk
