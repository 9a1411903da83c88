// The computer's declarations of war on minors: the money it keeps back by
// month, and the stops before any minor is weighed, on the small diplomatic
// world with two French corps in Paris and no depot to supply them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ai_minor_dow.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kParis = 10;
constexpr int kMunich = 11;

class AiMinorDow : public DiplomacyTest {
protected:
    AiMinorDow()
    {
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

}  // namespace
}  // namespace ardensk
