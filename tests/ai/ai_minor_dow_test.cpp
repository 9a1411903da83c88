// The computer's declarations of war on minors: the money it keeps back by
// month, and the stops before any minor is weighed, on the small diplomatic
// world with two French corps in Paris and no depot to supply them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/diplomacy/dow_withdrawals.h"
#include "ai/diplomacy/minor_dow.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Minors outside the lands France campaigns in as its own theatre (its
// declarations pass over those), numbers that the minors' random order
// reaches under these tests' dice, under the names the log lines give.
constexpr int kBavaria = 60;
constexpr int kSaxony = 62;

constexpr int kParis = 10;
constexpr int kMunich = 11;

class AiMinorDow : public DiplomacyTest {
protected:
    AiMinorDow()
    {
        for (int minor : {kBavaria, kSaxony}) {
            s.nation(minor, minor == kBavaria ? "Bavaria" : "Saxony", NATION_KIND_MINOR);
            nation_info[minor].pp = 10;
            nation_info[minor].capital_area = -1;
        }
        s.land_area(kParis, "Paris", kFrance, 0);
        nation_info[kFrance].capital_area = kParis;
        ainfo[kParis].city_controller = kFrance;
        unit(0, "I Corps", kFrance, kCorpsClass, kParis, 0);
        unit(1, "II Corps", kFrance, kCorpsClass, kParis, 0);
        computer_plays(kFrance);
        game_state.year = 1806;
        game_state.month = 0;
        clear_debug_log();
    }

    // Bavaria with its capital Munich next to Paris, and France with the
    // money it keeps back.
    void bavaria_next_to_paris()
    {
        s.province(1, "Bavaria", kBavaria).controller = kBavaria;
        s.land_area(kMunich, "Munich", kBavaria, 1);
        s.connect(kParis, kMunich, BORDER_PLAIN);
        nation_info[kBavaria].capital_area = kMunich;
        nation_info[kFrance].money = 10;
    }

    // The log lines after the routine's three heading lines.
    static std::vector<std::string> reasons()
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return lines.size() > 3 ? std::vector<std::string>(lines.begin() + 3, lines.end()) : std::vector<std::string>{};
    }
};

struct ReserveCase {
    int month;
    int reserve;
};

void PrintTo(const ReserveCase& c, std::ostream* os) { *os << "month " << c.month; }

class AiDowMoneyReserve : public AiMinorDow, public ::testing::WithParamInterface<ReserveCase> {};

// Unsupplied, the corps cost nothing, so the reserve is one per corps on
// land times the month's factor.
TEST_P(AiDowMoneyReserve, IsTheCorpsOnLandTimesTheMonthsFactor)
{
    game_state.month = GetParam().month;
    EXPECT_EQ(ai_dow_money_reserve(kFrance, true), GetParam().reserve);
    const bool winter = GetParam().month <= 1 || GetParam().month == 11;
    EXPECT_EQ(ai_dow_money_reserve(kFrance, false), winter ? GetParam().reserve : 0)
        << "the major routine counts the corps in winter only";
}

INSTANTIATE_TEST_SUITE_P(Cases, AiDowMoneyReserve,
                         ::testing::Values(ReserveCase{0, 10}, ReserveCase{1, 6}, ReserveCase{2, 2}, ReserveCase{3, 6},
                                           ReserveCase{4, 4}, ReserveCase{5, 2}, ReserveCase{6, 6}, ReserveCase{7, 4},
                                           ReserveCase{8, 2}, ReserveCase{9, 8}, ReserveCase{10, 6},
                                           ReserveCase{11, 4}));

struct StopCase {
    const char* what;
    int year;
    int money;
    const char* first_reason;  // the first line after the heading
    bool goes_on;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class AiMinorDowStops : public AiMinorDow, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AiMinorDowStops, ABankruptOrBrokeNationDeclaresNothingButFranceOpensTheGame)
{
    const StopCase& c = GetParam();
    game_state.year = c.year;
    nation_info[kFrance].money = c.money;
    EXPECT_EQ(ai_minor_dow(kFrance), 0);
    ASSERT_FALSE(reasons().empty());
    EXPECT_EQ(reasons().front(), c.first_reason);
    EXPECT_EQ(reasons().size() > 1, c.goes_on);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorDowStops,
    ::testing::Values(StopCase{"no money", 1806, 0, "France Is Bankrupt! NO MINOR DOWs!", false},
                      StopCase{"a dollar short", 1806, 9, "France Is Broke! ESC $10 > Money $9 NO MINOR DOWs!", false},
                      StopCase{"broke in 1805", 1805, 9, "France Is Broke! ESC $10 > Money $9 NO MINOR DOWs!", true}));

TEST_F(AiMinorDow, AnUnheldCapitalStopsTheDeclarations)
{
    nation_info[kFrance].money = 10;
    ainfo[kParis].city_controller = kPrussia;
    EXPECT_EQ(ai_minor_dow(kFrance), 0);
    ASSERT_FALSE(reasons().empty());
    EXPECT_EQ(reasons().back(), "France Capital Compromised. NO MINOR DOWs!");
}

struct FilterCase {
    const char* what;
    void (*change)();
    bool checked;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.what; }

void as_it_is() {}

class AiMinorDowFilters : public AiMinorDow, public ::testing::WithParamInterface<FilterCase> {};

// Bavaria, with its capital Munich next to Paris, is weighed unless a filter
// passes it over without a word.
TEST_P(AiMinorDowFilters, PassOverTheMinorsTheComputerLeavesAlone)
{
    bavaria_next_to_paris();
    GetParam().change();
    ai_minor_dow(kFrance);
    const std::vector<std::string> lines = reasons();
    const bool checked = std::find(lines.begin(), lines.end(), "Checking Minor Bavaria") != lines.end();
    EXPECT_EQ(checked, GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiMinorDowFilters,
    ::testing::Values(
        FilterCase{"a bordering free minor", as_it_is, true},
        FilterCase{"conquered by France", [] { nation_info[kFrance].relation[kBavaria] = RELATION_CONQUERED; }, false},
        FilterCase{"France's free state", [] { nation_info[kFrance].relation[kBavaria] = RELATION_FREE_STATE; }, false},
        FilterCase{"its capital's province held by France", [] { province_info[1].controller = kFrance; }, false},
        FilterCase{"a name beginning with a star", [] { set_text(nation_info[kBavaria].name, "*Bavaria"); }, false},
        FilterCase{"no common border", [] { ainfo[kParis].neighbours[0] = -1; ainfo[kMunich].neighbours[0] = -1; },
                   false},
        FilterCase{"held by Austria", [] {
                       nation_info[kAustria].relation[kBavaria] = RELATION_FREE_STATE;
                       nation_info[kBavaria].relation[kAustria] = RELATION_FREE_STATE;
                   }, false}));

TEST_F(AiMinorDow, AnAlliedMinorIsWeighedNoFurther)
{
    bavaria_next_to_paris();
    relate(kFrance, kBavaria, RELATION_ALLIED);
    EXPECT_EQ(ai_minor_dow(kFrance), 0);
    EXPECT_EQ(reasons().back(), "France Is Allied With Bavaria. No DOW Check.");
}

// Bavaria's Munich (3) and Saxony's Dresden (4) lie across the seas 1 and 2
// from France's port Brest (0), where a French fleet and corps stand; their
// land borders with France (areas 25 and 26 beside 24) are far from any
// French corps, so only the sea leads there. Rich and weak, both invite a
// declaration whatever the dice.
TEST_F(AiMinorDow, OnlyOneMinorAPhaseIsInvadedFromTheSea)
{
    nation_info[kFrance].money = 10;
    nation_info[kFrance].pp = 30;
    s.land_area(0, "Brest", kFrance, 0).port = PORT_LARGE;
    s.sea_area(1, "Channel");
    s.sea_area(2, "North Sea");
    s.connect(0, 1, BORDER_PORT_LINK).connect(1, 2, BORDER_PLAIN);
    const int minors[] = {kBavaria, kSaxony};
    for (int k = 0; k < 2; ++k) {
        const int capital = 3 + k;
        s.paying_province(1 + k, nation_info[minors[k]].name, minors[k], capital, 6, 0);
        ainfo[capital].port = PORT_SMALL;
        ainfo[capital].harbor_defense = 1;
        s.connect(2, capital, BORDER_PORT_LINK);
        nation_info[minors[k]].capital_area = capital;
        s.land_area(25 + k, "Marches", minors[k], 1 + k);
        s.land_area(24, "Frontier", kFrance, 0);
    }
    s.connect(24, 25, BORDER_PLAIN).connect(24, 26, BORDER_PLAIN);
    COUNTER& fleet = unit(2, "Fleet", kFrance, kFleetClass, 0, AREALOC_PORT, 0);
    set_unit_factors(fleet, {{FACTOR_TRANSPORTS, 3}, {FACTOR_HEAVY_SHIPS, 1}});
    fleet.naval_flag = 1;
    fleet.movement = 6;
    fleet.intercept_mode = -1;
    COUNTER& corps = unit(3, "III Corps", kFrance, kCorpsClass, 0, AREALOC_FIELD_FIRST, 4);
    corps.land_flag = 1;
    corps.movement = 3;
    game_state.month = 5;

    // The minors are weighed in a random order that ends at the first
    // gap of its list: over a run of seeds, whenever both are weighed, the
    // first is invaded and the second finds the sea taken.
    int both_weighed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (int minor : minors) nation_info[kFrance].relation[minor] = RELATION_NEUTRAL;
        clear_debug_log();
        seed_dice(seed);
        const int declared = ai_minor_dow(kFrance);
        const std::vector<std::string> lines = reasons();
        const auto count = [&lines](const char* line) { return std::count(lines.begin(), lines.end(), line); };
        if (count("Checking Minor Bavaria") + count("Checking Minor Saxony") < 2) continue;
        ++both_weighed;
        EXPECT_EQ(declared, 1) << seed;
        EXPECT_EQ(count("Amphib Invasion Available With Fleet"), 1) << seed;
        EXPECT_EQ(count("Multiple Amphib Invasion Not Available!"), 1) << seed;
        EXPECT_EQ(nation_info[kFrance].amphib_embark_area, 0) << "the naval planner embarks at Brest";
    }
    EXPECT_GT(both_weighed, 0);
}

// Over a run of seeds, the first on which France declares on Bavaria, its
// minor under influence.
TEST_F(AiMinorDow, AnInfluencedMinorIsDeclaredOnAsAnyOtherAndTheDeclarationWithdrawnOnceAnotherMajorHoldsIt)
{
    bavaria_next_to_paris();
    nation_info[kFrance].pp = 30;
    std::uint32_t seed = 1;
    for (; seed <= 40; ++seed) {
        relate_one_way(kFrance, kBavaria, RELATION_INFLUENCED);
        clear_debug_log();
        seed_dice(seed);
        if (ai_minor_dow(kFrance) == 1) break;
    }
    ASSERT_LE(seed, 40u);
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_PENDING);
    const std::vector<std::string> lines = reasons();
    const auto influenced = std::find(lines.begin(), lines.end(), "France Is Influenced With Bavaria. Downgrading!");
    ASSERT_NE(influenced, lines.end());
    EXPECT_EQ(*(influenced + 1), "France DECLARES WAR On Bavaria");

    ai_withdraw_illegal_dows();
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_DOW_PENDING) << "Bavaria is still free";
    relate(kBavaria, kAustria, RELATION_FREE_STATE);
    ai_withdraw_illegal_dows();
    EXPECT_EQ(relation_of(kFrance, kBavaria), RELATION_NEUTRAL);
    EXPECT_EQ(debug_log_lines().back(), "France Withdrawing Illegal DOW On Bavaria");
}

struct PendingCodeCase {
    int relation;
    int code;
};

class AiDowPendingCode : public ::testing::TestWithParam<PendingCodeCase> {};

TEST_P(AiDowPendingCode, IsFourteenAgainstAnAllyAndTwelveAgainstAnyOther)
{
    EXPECT_EQ(ai_dow_pending_code(GetParam().relation), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, AiDowPendingCode,
                         ::testing::Values(PendingCodeCase{RELATION_NEUTRAL, RELATION_DOW_PENDING},
                                           PendingCodeCase{RELATION_INFLUENCED, RELATION_DOW_PENDING},
                                           PendingCodeCase{RELATION_ALLIED, RELATION_DOW_PENDING_ALLY},
                                           PendingCodeCase{RELATION_ALLIANCE_REQUESTED, RELATION_DOW_PENDING}));

}  // namespace
}  // namespace ardensk
