// The computer's surrender check on the small diplomatic world: Austria at
// war with France, an Austrian corps in France so that the war is not
// quiet, and the roll scripted so that r + h falls where each case wants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/diplomacy/surrender_check.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kParis = 10;
constexpr int kVienna = 11;
constexpr int kUnconditionalOnly = 1;
constexpr int kConditionalAllowed = 0;

class AiSurrenderCheck : public DiplomacyTest {
public:
    AiSurrenderCheck()
    {
        s.paying_province(1, "Paris", kFrance, kParis, 5, 5);
        s.paying_province(2, "Vienna", kAustria, kVienna, 5, 5);
        ainfo[kParis].city_controller = kFrance;
        ainfo[kVienna].city_controller = kAustria;
        nation_info[kFrance].capital_area = kParis;
        nation_info[kAustria].capital_area = kVienna;
        unit(0, "Austrian Corps", kAustria, kCorpsClass, kParis, 0, 4);
        unit(1, "Home Corps", kAustria, kCorpsClass, kVienna, 0, 8);
        // Its 12 factors are far below the corps' strength: under a tenth.
        unit_info[1].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 120;
        relate(kAustria, kFrance, RELATION_WAR);
        computer_plays(kAustria);
        game_state.year = 1806;
        game_state.month = 0;
        clear_debug_log();
    }

    // Sets the French setting toward Austria and scripts the percentile
    // die so that it shows r.
    static void terms_and_roll(int setting, int r)
    {
        nation_info[kFrance].surrender_terms.surrender_mode[kAustria] = setting;
        ardensk::script_dice({r - 1});
    }

    // A French army of 30 stands before Vienna's walls, outnumbering its
    // empty city: Austria's capital is neither safe nor held in strength.
    void french_army_at_vienna() { unit(2, "Grande Armee", kFrance, kCorpsClass, kVienna, 0, 30); }

    // The modifier the weighing of the war with France came to, read from
    // its roll line.
    static int modifier_logged()
    {
        for (const std::string& line : debug_log_lines()) {
            const std::size_t at = line.find("MOD: ");
            if (line.rfind("<Austria ROLLING FOR SURRENDER TO France", 0) == 0 && at != std::string::npos)
                return std::stoi(line.substr(at + 5));
        }
        ADD_FAILURE() << "no roll was logged";
        return 0;
    }
};

// The weighing of the fixture comes to this modifier (its golden log):
// +30 a safe capital, +25 Austrian forces in France, +25 more at home than
// the enemy near Vienna, -25 its corps far below strength.
constexpr int kFixtureModifier = 55;

TEST_F(AiSurrenderCheck, TheWeighingOfAWarIsLoggedStepByStep)
{
    terms_and_roll(kUnconditionalOnly, 50);
    ai_surrender_check(kAustria);
    expect_golden("ai/golden/surrender_check.txt", debug_log_lines());
    EXPECT_EQ(modifier_logged(), kFixtureModifier);
}

struct BoundaryCase {
    int setting;
    int total;    // r + h
    int request;  // Austria's request toward France afterwards
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << "setting " << c.setting << ", r + h " << c.total; }

class AiSurrenderBoundaries : public AiSurrenderCheck, public ::testing::WithParamInterface<BoundaryCase> {};

// The French army brings the modifier low enough for every total to be
// rolled.
TEST_P(AiSurrenderBoundaries, TheTotalOfRollAndModifierDecidesTheRequest)
{
    french_army_at_vienna();
    nation_info[kAustria].peace_request[kFrance] = 2;
    ai_surrender_check(kAustria);
    const int h = modifier_logged();
    ASSERT_LE(h, -12);
    clear_debug_log();
    terms_and_roll(GetParam().setting, GetParam().total - h);
    ai_surrender_check(kAustria);
    EXPECT_EQ(modifier_logged(), h);
    EXPECT_EQ(nation_info[kAustria].peace_request[kFrance], GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiSurrenderBoundaries,
                         ::testing::Values(BoundaryCase{kConditionalAllowed, 10, 0},
                                           BoundaryCase{kConditionalAllowed, 9, 1},
                                           BoundaryCase{kUnconditionalOnly, 9, 0},
                                           BoundaryCase{kUnconditionalOnly, -10, 0},
                                           BoundaryCase{kUnconditionalOnly, -11, 3}));

TEST_F(AiSurrenderCheck, CivilDisorderSuesEveryMajorEnemyUnconditionallyWithoutARoll)
{
    relate(kAustria, kRussia, RELATION_WAR);
    relate(kAustria, kBavaria, RELATION_WAR);
    nation_info[kAustria].peace_request[kBavaria] = 1;
    ainfo[kVienna].city_controller = kFrance;
    ai_surrender_check(kAustria);
    EXPECT_EQ(nation_info[kAustria].status, NATION_STATUS_NO_HOME_MANPOWER);
    EXPECT_EQ(nation_info[kAustria].peace_request[kFrance], 3);
    EXPECT_EQ(nation_info[kAustria].peace_request[kRussia], 3);
    EXPECT_EQ(nation_info[kAustria].peace_request[kBavaria], 0) << "a minor is no major enemy";
    const std::vector<std::string> expected = {"<Austria UNCONDITIONAL SURRENDER #3 TO France>",
                                               "<Austria UNCONDITIONAL SURRENDER #3 TO Russia>"};
    EXPECT_EQ(debug_log_lines(), expected);
    const std::vector<std::string> headlines = headlines_written();
    ASSERT_GE(headlines.size(), 2u);
    EXPECT_EQ(headlines[headlines.size() - 2], "Austria Is In Civil Disorder!");
    EXPECT_EQ(headlines.back(), "Austria Must Sue All Nations That It Is At War With!");
}

struct SiegeCase {
    int setting;
    int r;
    int request;
};

void PrintTo(const SiegeCase& c, std::ostream* os) { *os << "setting " << c.setting << ", roll " << c.r; }

class AiSurrenderSiege : public AiSurrenderCheck, public ::testing::WithParamInterface<SiegeCase> {};

// A besieged capital asks for unconditional surrender before the roll; a
// setting that decides nothing leaves it, a high roll still ends it. At a
// quarter's end the siege weighs 30 more.
TEST_P(AiSurrenderSiege, ABesiegedCapitalSuesUnlessTheRollIsHigh)
{
    ainfo[kVienna].siege = 1;
    game_state.month = 2;
    terms_and_roll(GetParam().setting, GetParam().r);
    ai_surrender_check(kAustria);
    EXPECT_EQ(nation_info[kAustria].peace_request[kFrance], GetParam().request);
    const std::vector<std::string>& lines = debug_log_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<CAPITAL UNDER SIEGE BY France>"), lines.end());
}

INSTANTIATE_TEST_SUITE_P(Cases, AiSurrenderSiege,
                         ::testing::Values(SiegeCase{-1, 1, 3}, SiegeCase{-1, 100, 0}, SiegeCase{kConditionalAllowed, 1, 1}));

TEST_F(AiSurrenderCheck, AQuietWarIsNotRolledForAndItsMonthsKeepCounting)
{
    set_unit_factors(unit_info[0], {{FACTOR_INFANTRY, 0}});
    ai_nation[kAustria].war_months[kFrance] = 7;
    nation_info[kAustria].peace_request[kFrance] = 1;
    ai_surrender_check(kAustria);
    EXPECT_EQ(ai_nation[kAustria].war_months[kFrance], 7);
    for (const std::string& line : debug_log_lines()) EXPECT_EQ(line.find("ROLLING"), std::string::npos) << line;
    // Only an informal peace offer (2) may replace the standing request.
    const int request = nation_info[kAustria].peace_request[kFrance];
    EXPECT_TRUE(request == 1 || request == 2) << request;
}

}  // namespace
}  // namespace ardensk
