// The computer's declarations of war on majors, on the small diplomatic
// world with Berlin, Prussia's capital, beside Paris: the stops before any
// major is weighed, Prussia's eye on France alone, the declaration from a
// prepared invasion base, the preparation of a war and the three a phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/diplomacy/dow_withdrawals.h"
#include "ai/diplomacy/major_dow.h"
#include "ai/knowledge/war_force_ratios.h"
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

constexpr int kBerlin = 10;
constexpr int kParis = 11;

class AiMajorDow : public DiplomacyTest {
protected:
    AiMajorDow()
    {
        s.province(0, "Brandenburg", kPrussia).controller = kPrussia;
        s.province(1, "Ile de France", kFrance).controller = kFrance;
        s.land_area(kBerlin, "Berlin", kPrussia, 0).city_size = 1;
        s.land_area(kParis, "Paris", kFrance, 1).city_size = 1;
        s.connect(kBerlin, kParis, BORDER_PLAIN);
        for (int major : {kPrussia, kFrance}) {
            const int capital = major == kPrussia ? kBerlin : kParis;
            nation_info[major].capital_area = capital;
            ainfo[capital].city_controller = major;
        }
        // Prussia's one corps has 6 of its 70 factors: its land force is
        // at 8 percent, two off its mood.
        corps(0, kPrussia, kBerlin, 6).factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 70;
        computer_plays(kPrussia);
        nation_info[kPrussia].money = 100;
        nation_info[kPrussia].pp = 25;
        game_state.year = 1807;
        game_state.month = 4;
        clear_debug_log();
    }

    // A corps in the area's field, ready to march, with `infantry` factors.
    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        COUNTER& u = unit(id, "Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST, infantry);
        u.movement = 3;
        u.movement_points = 3;
        u.land_flag = 1;
        return u;
    }

    // The log lines after the routine's three heading lines.
    static std::vector<std::string> reasons()
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return lines.size() > 3 ? std::vector<std::string>(lines.begin() + 3, lines.end()) : std::vector<std::string>{};
    }

    static int count_lines_starting(const char* start)
    {
        const std::vector<std::string> lines = reasons();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [start](const std::string& line) {
            return line.rfind(start, 0) == 0;
        }));
    }
};

struct StopCase {
    const char* what;
    void (*change)();
    const char* reason;  // a line the routine writes
    const char* next;    // the line after it; empty when it is the last
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class AiMajorDowStops : public AiMajorDow, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AiMajorDowStops, StopOrWarnBeforeAnyMajorIsWeighed)
{
    GetParam().change();
    EXPECT_EQ(ai_major_dow(kPrussia), 0);
    const std::vector<std::string> lines = reasons();
    const auto reason = std::find(lines.begin(), lines.end(), GetParam().reason);
    ASSERT_NE(reason, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_EQ(reason + 1 == lines.end() ? std::string() : *(reason + 1), GetParam().next);
    EXPECT_EQ(count_lines_starting("Checking Major"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiMajorDowStops,
    ::testing::Values(
        StopCase{"no money", [] { nation_info[kPrussia].money = 0; }, "Prussia Is Bankrupt! NO Major DOWs!", ""},
        // In January one corps on land makes the reserve 1 x 5; a broke
        // nation goes on with 9 off its mood, here too low in winter.
        StopCase{"a dollar short", [] {
                     game_state.month = 0;
                     nation_info[kPrussia].money = 4;
                 }, "Prussia Is Broke! ESC $5 > Money $4", "Prussia Is In 0 Wars With MPs (Mod = -9)"},
        StopCase{"too few political points for the cost of a declaration", [] { nation_info[kPrussia].pp = 22; },
                 "PSA Warning France DOW Canceled!", ""},
        StopCase{"three wars on an easy seat", [] {
                     player_info[kPrussia].type = PLAYER_TYPE_EASY_AI;
                     for (int enemy : {kBritain, kSpain, kTurkey}) {
                         nation_info[kPrussia].relation[enemy] = RELATION_WAR;
                         nation_info[enemy].relation[kPrussia] = RELATION_WAR;
                     }
                 }, "Prussia Exiting Major DOWs", ""}));

TEST_F(AiMajorDow, PrussiaWithoutALongEnforcedPeaceWeighsOnlyFranceAndDropsItsOtherPlans)
{
    ai_nation[kPrussia].invasion_base[kAustria] = kBerlin;
    ai_major_dow(kPrussia);
    EXPECT_EQ(count_lines_starting("Checking Major"), 1);
    EXPECT_EQ(count_lines_starting("Checking Major France"), 1);
    EXPECT_EQ(ai_nation[kPrussia].invasion_base[kAustria], -1);
}

// With Berlin prepared as its base and its corps there more than the share
// it commits, Prussia declares whatever the dice.
TEST_F(AiMajorDow, APreparedBaseWithTheForcesInReachDeclaresAndClearsBothSidesBases)
{
    ai_nation[kPrussia].invasion_base[kFrance] = kBerlin;
    ai_nation[kFrance].invasion_base[kPrussia] = kParis;
    seed_dice(1);
    EXPECT_EQ(ai_major_dow(kPrussia), 1);
    EXPECT_EQ(relation_of(kPrussia, kFrance), RELATION_DOW_PENDING);
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_NEUTRAL) << "the other side learns of it when it is resolved";
    EXPECT_EQ(ai_nation[kPrussia].invasion_base[kFrance], -1);
    EXPECT_EQ(ai_nation[kFrance].invasion_base[kPrussia], -1);
    EXPECT_EQ(reasons().back(), "Prussia DECLARES WAR On France");
}

struct PreparationCase {
    int roll;
    const char* verdict;  // the end of the roll's line
    bool prepared;
};

void PrintTo(const PreparationCase& c, std::ostream* os) { *os << "roll " << c.roll; }

class AiMajorDowPreparation : public AiMajorDow, public ::testing::WithParamInterface<PreparationCase> {};

// Against France (modifier 4) Prussia needs 8; without a base it prepares
// the war from Berlin, its fortress on the frontier, on a roll that makes
// the need and on one that misses it by two at most; the preparation is one
// of the phase's three.
TEST_P(AiMajorDowPreparation, PreparesTheWarFromTheFrontierFortressWhenTheRollComesNear)
{
    const int roll = GetParam().roll;
    script_dice([roll] { return roll_d6() + roll_d6() == roll; });
    EXPECT_EQ(ai_major_dow(kPrussia), GetParam().prepared ? 1 : 0);
    EXPECT_EQ(ai_nation[kPrussia].invasion_base[kFrance], GetParam().prepared ? kBerlin : -1);
    EXPECT_EQ(relation_of(kPrussia, kFrance), RELATION_NEUTRAL) << "no war is declared without a base";
    EXPECT_EQ(count_lines_starting("Prussia DOW France Need:12 Roll:"), 1);
    const std::vector<std::string> lines = reasons();
    const auto verdict = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Prussia DOW France", 0) == 0;
    });
    ASSERT_NE(verdict, lines.end());
    EXPECT_TRUE(verdict->ends_with(GetParam().verdict)) << *verdict;
    EXPECT_EQ(lines.back(), GetParam().prepared ? "Berlin Is Invasion Base" : *verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiMajorDowPreparation,
                         ::testing::Values(PreparationCase{5, "Net:9 FAILED!", false},
                                           PreparationCase{6, "Net:10 FAILED!", true},
                                           PreparationCase{8, "Net:12 GOOD!", true}));

TEST_F(AiMajorDow, TheReasonsOfAPreparationAreLoggedInOrder)
{
    script_dice([] { return roll_d6() + roll_d6() == 7; });
    ai_major_dow(kPrussia);
    expect_golden("ai/golden/major_dow_preparation.txt", debug_log_lines());
}

// France, eager for war with every major ("Majoralliances" -30 each), has
// Metz in area 0 as its only fortress on the Prussian border; a war prepared
// from area 0 leaves the other majors open to it, and the preparation still
// takes 3 off every later major's roll, as a declaration does.
TEST_F(AiMajorDow, APreparationCountsAsADeclarationAgainstTheMajorsWeighedAfterIt)
{
    major_alliances_table(0, {"0", "-30", "-30", "-30", "-30", "-30", "-30"});
    s.land_area(0, "Metz", kFrance, 1).city_size = 1;
    s.connect(0, kBerlin, BORDER_PLAIN);
    ainfo[kParis].city_size = 0;
    computer_plays(kFrance);
    nation_info[kFrance].money = 100;
    nation_info[kFrance].pp = 30;
    const auto austria_modifier = [] {
        for (const std::string& line : reasons())
            if (line.rfind("France DOW Austria Need:12 Roll:", 0) == 0)
                return std::stoi(line.substr(line.find("Mod:") + 4));
        return -99;
    };

    nation_info[kFrance].enforced_peace[kPrussia] = 6;  // Prussia is passed over
    EXPECT_EQ(ai_major_dow(kFrance), 0);
    const int unprepared = austria_modifier();
    ASSERT_NE(unprepared, -99);

    clear_debug_log();
    nation_info[kFrance].enforced_peace[kPrussia] = 0;
    EXPECT_EQ(ai_major_dow(kFrance), 1);
    EXPECT_EQ(ai_nation[kFrance].invasion_base[kPrussia], 0);
    EXPECT_EQ(count_lines_starting("France Preparing For War With Prussia"), 1);
    EXPECT_EQ(austria_modifier(), unprepared - 3);
}

}  // namespace
}  // namespace ardensk
