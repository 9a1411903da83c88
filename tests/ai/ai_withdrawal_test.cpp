// France's withdrawal from its exposed fronts on a small map: Paris in the
// middle, the fronts facing Spain, Prussia, Austria and Russia around it and
// the four gathering areas beyond them, one in each direction, so that the
// first step of a withdrawing corps shows where it gathers.
#include <gtest/gtest.h>

#include <string>

#include "ai/land/withdrawal.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/phase_codes.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Ids of the areas on the map. A front's four neighbours take the four ids after it, so the
// Spanish front covers 70 to 74 and the Prussian one 776 to 780. An area added to the map must
// stay clear of these ranges.
constexpr int kParis = 100;
constexpr int kNearParis = 101;
constexpr int kReserve = 102;
constexpr int kVienna = 200;
constexpr int kSpanishFront = 70;
constexpr int kPrussianFront = 776;
constexpr int kAustrianFront = 647;
constexpr int kRussianFront = 500;
constexpr int kEnemyCorps = 10;  ///< the class of the other nations' corps

// The four neighbours of a front area follow it, one in each direction.
enum Direction : int { kNorth = 1, kEast = 2, kSouth = 3, kWest = 4 };

// Gives the area a square outline, 110 wide and high, around its centre. A front's neighbours lie
// 100 from it, so their squares overlap the front's own by 10.
void place(int area, int x, int y)
{
    const MAP_POINT corners[4] = {{x - 55, y - 55}, {x + 55, y - 55}, {x + 55, y + 55}, {x - 55, y + 55}};
    for (int i = 0; i < 4; ++i) ainfo[area].outline[i] = corners[i];
}

// SetUp builds the map and makes France a hard computer player. A test then sets wars and
// relations, places corps and only after that calls the scan or the withdrawal, because both work
// from the global records filled here.
class AiWithdrawal : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(MAJOR_SPAIN, "Spain", NATION_KIND_MAJOR);
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        add_french_classes(s);
        // The class is registered under Spain, yet corps() gives it to every corps that is not
        // French, the Bavarian ones included. What tells such corps apart is the nation of the
        // unit, not its class.
        s.unit_class(kEnemyCorps, "Corps", UNIT_KIND_CORPS, MAJOR_SPAIN);
        area(kParis, "Paris", MAJOR_FRANCE, 5000, 5000);
        area(kNearParis, "Near Paris", MAJOR_FRANCE, 5200, 5000);
        area(kReserve, "Reserve", MAJOR_FRANCE, 5000, 9000);
        // The gathering areas lie 2500 from Paris, straight north, east, south and west, with
        // Vienna as the eastern one, while the fronts lie only 1000 out. Seen from the Spanish
        // front at (4000, 5000), the northern area is 1000 east but 2500 north, so the first step
        // toward it goes north.
        area(107, "Gathering North", MAJOR_FRANCE, 5000, 2500);
        area(kVienna, "Vienna", MAJOR_AUSTRIA, 7500, 5000);
        area(425, "Gathering South", MAJOR_FRANCE, 5000, 7500);
        area(410, "Gathering West", MAJOR_FRANCE, 2500, 5000);
        front(kSpanishFront, "Spain", MAJOR_FRANCE, 4000, 5000);
        front(kPrussianFront, "Prussia", MAJOR_FRANCE, 6000, 5000);
        front(kAustrianFront, "Austria", MAJOR_FRANCE, 5000, 6000);
        front(kRussianFront, "Russia", MAJOR_RUSSIA, 5000, 4000);
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_AUSTRIA].capital_area = kVienna;
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
        game_state.year = 1813;
        game_state.month = 5;
        // The phase number is an index into phase_defs, so these two lines belong together: entry
        // 0 becomes a land move and the game stands in entry 0.
        game_state.phase = 0;
        phase_defs[0].type = static_cast<std::int8_t>(PHASE_LAND_MOVE);
        // Comes last, so that the log compared with the golden text starts empty when the test
        // body begins.
        clear_debug_log();
    }

    void area(int id, const char* name, int owner, int x, int y)
    {
        s.land_area(id, name, owner, 1).forage = 5;
        place(id, x, y);
    }

    // The front area and its four neighbours, 100 away in each direction.
    void front(int id, const char* name, int owner, int x, int y)
    {
        area(id, name, owner, x, y);
        // Offsets and side names follow the order of Direction: entry i belongs to the area id + 1
        // + i. Entry 3 lies 100 to the west and is therefore kWest, area 74 for Spain. The y axis
        // grows southward, which is why north is -100. Reordering one of the lists alone would
        // make the expected first steps point the wrong way.
        const int dx[] = {0, 100, 0, -100};
        const int dy[] = {-100, 0, 100, 0};
        const char* side[] = {" North", " East", " South", " West"};
        for (int i = 0; i < 4; ++i) {
            // The text is stored in the fixture because land_area takes a plain pointer; the
            // pointer of a temporary string would dangle as soon as the statement ended.
            names[id + 1 + i] = std::string(name) + side[i];
            area(id + 1 + i, names[id + 1 + i].c_str(), owner, x + dx[i], y + dy[i]);
            // Only the centre is joined to its neighbours. They are not linked to each other or to
            // the rest of the map, so a corps in the centre has just four steps to choose from,
            // and the one it takes gives away its direction.
            s.connect(id, id + 1 + i, BORDER_PLAIN);
        }
    }

    // Infantry is the only factor set, so the strengths the tests expect can be added up directly
    // from the numbers passed in here.
    COUNTER& corps(int id, const char* name, int nation, int at, int infantry)
    {
        COUNTER& u = s.unit(id, name, nation, nation == MAJOR_FRANCE ? kCorpsClass : kEnemyCorps, at, AREALOC_FIELD_FIRST);
        set_factor(u, FACTOR_INFANTRY, infantry, infantry);
        u.land_flag = 1;
        u.movement = u.movement_points = 6;
        return u;
    }

    ScenarioBuilder s;
    // Indexed by area id, so the size must stay above the highest neighbour of a front, which is
    // 780.
    std::string names[850];
};

// The forces list the total first, then Spain, Prussia, Russia and Austria, and last whether
// Russia is given up. The expected amounts keep the same order of fronts, with Russia before
// Austria.
struct AmountCase {
    const char* what;
    AiFrontForces forces;
    int wars[3];  ///< the majors France is at war with, -1 none
    AiWithdrawalAmounts expected;
};

// GoogleTest finds this overload through the namespace of the type and prints the label when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.what; }

class WithdrawalAmounts : public AiWithdrawal, public ::testing::WithParamInterface<AmountCase> {};

// Each fraction of the army is a double taken in extended precision, so a
// tenth of 100 lies just above 10 and P - 0.1 x 100 truncates to 29.
TEST_P(WithdrawalAmounts, AFrontGivesUpWhatItHoldsBeyondItsShareOfTheArmy)
{
    const AmountCase& c = GetParam();
    // The array has a fixed size, so -1 fills the unused places. The wars must be set before the
    // amounts are asked for, because they decide which shares apply.
    for (int enemy : c.wars)
        if (enemy != -1) set_at_war(MAJOR_FRANCE, enemy);
    const AiWithdrawalAmounts w = ai_withdrawal_amounts(MAJOR_FRANCE, c.forces);
    EXPECT_EQ(w.spain, c.expected.spain);
    EXPECT_EQ(w.prussia, c.expected.prussia);
    EXPECT_EQ(w.russia, c.expected.russia);
    EXPECT_EQ(w.austria, c.expected.austria);
}

// Without a war case Spain may hold 15 of 100, so 20 gives up 5 and 15 gives up nothing. With
// Spain and Austria at war, Austria keeps 75 of its 80, while Prussia keeps a tenth: 40 less
// slightly more than 10 truncates to 29. At war with Russia alone, 12 in Spain gives 1 and 45
// facing Austria gives 4. Russia goes whole or not at all, by the flag, and a total of 0 stops
// every front.
INSTANTIATE_TEST_SUITE_P(
    Shares, WithdrawalAmounts,
    ::testing::Values(
        AmountCase{"20 per cent in Spain and no war case", {100, 20, 0, 0, 0, false}, {-1, -1, -1}, {5, 0, 0, 0}},
        AmountCase{"15 per cent in Spain is not beyond its share", {100, 15, 0, 0, 0, false}, {-1, -1, -1}, {0, 0, 0, 0}},
        AmountCase{"Spain and Austria at war: 80 per cent facing Austria",
                   {100, 0, 0, 0, 80, false},
                   {MAJOR_SPAIN, MAJOR_AUSTRIA, -1},
                   {0, 0, 0, 5}},
        AmountCase{"Spain and Austria at war: 40 per cent facing Prussia",
                   {100, 0, 40, 0, 0, false},
                   {MAJOR_SPAIN, MAJOR_AUSTRIA, -1},
                   {0, 29, 0, 0}},
        AmountCase{"Spain and Prussia at war: the general share stands below the case's threshold",
                   {100, 0, 60, 0, 20, false},
                   {MAJOR_SPAIN, MAJOR_PRUSSIA, -1},
                   {0, 10, 0, 9}},
        AmountCase{"at peace with Spain, at war with Russia: Spain's and Austria's shares tighten",
                   {100, 12, 0, 0, 45, false},
                   {MAJOR_RUSSIA, -1, -1},
                   {1, 0, 0, 4}},
        AmountCase{"at war with Spain, Prussia and Austria: only the general row", {100, 20, 55, 7, 10, true},
                   {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA}, {5, 5, 7, 0}},
        AmountCase{"Russia kept while not given up", {100, 0, 0, 7, 0, false}, {MAJOR_RUSSIA, -1, -1}, {0, 0, 0, 0}},
        AmountCase{"no army left beside the enemy near the capital", {0, 20, 55, 0, 40, false}, {-1, -1, -1},
                   {0, 0, 0, 0}}));

struct DoublingCase {
    const char* what;
    int french_in_paris;
    int enemy_near_paris;
    int spain;
};

void PrintTo(const DoublingCase& c, std::ostream* os) { *os << c.what; }

class DoublingNearParis : public AiWithdrawal, public ::testing::WithParamInterface<DoublingCase> {};

// France's army, less the enemy near Paris, is 100 strong; 20 of them face
// Spain.
TEST_P(DoublingNearParis, EveryFrontGivesUpTwiceAsMuchWhileTheEnemyNearParisOutnumbersItsArmyThere)
{
    const DoublingCase& c = GetParam();
    // Without this war the Spanish corps near Paris would not be an enemy, so it has to be
    // declared before the scan.
    set_at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    corps(1, "FR I", MAJOR_FRANCE, kSpanishFront, 20);
    // The reserve balances the army. With an enemy of 10 and no French in Paris it holds 90, which
    // makes 110 with the 20 facing Spain, or 100 less the enemy. With 10 French in Paris it holds
    // 80 and the sum is the same.
    corps(2, "FR II", MAJOR_FRANCE, kReserve, 80 + c.enemy_near_paris - c.french_in_paris);
    if (c.french_in_paris > 0) corps(3, "FR III", MAJOR_FRANCE, kParis, c.french_in_paris);
    if (c.enemy_near_paris > 0) corps(4, "SP 1st", MAJOR_SPAIN, kNearParis, c.enemy_near_paris);
    const AiFrontForces forces = ai_front_forces(MAJOR_FRANCE);
    EXPECT_EQ(ai_withdrawal_amounts(MAJOR_FRANCE, forces).spain, c.spain);
}

// Spain's 20 exceed the share of 15 by 5, and doubling makes that 10. Ten against ten is not
// outnumbered, so a tie leaves the amount at 5.
INSTANTIATE_TEST_SUITE_P(Paris, DoublingNearParis,
                         ::testing::Values(DoublingCase{"no enemy near Paris", 0, 0, 5},
                                           DoublingCase{"an enemy of 10 against none", 0, 10, 10},
                                           DoublingCase{"an enemy of 10 against 10", 10, 10, 5}));

TEST_F(AiWithdrawal, TheScanCountsEachFrontAndClearsTheMarksOfTheFrontsWhereFrenchCorpsStand)
{
    set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    // Makes Bavaria a satellite of France, so that its corps can count in Russia at all.
    nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    // All marks start at 1, so that a mark the scan cleared can be told from one it left alone.
    for (int front : {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}) nation_info[front].withdrawal_mark = 1;
    // A corps in a neighbouring area counts for the front just as one in the centre does; area 74
    // checks this for Spain and area 501 for Russia.
    corps(1, "FR I", MAJOR_FRANCE, kSpanishFront + kWest, 6);
    corps(2, "FR II", MAJOR_FRANCE, kPrussianFront, 4);
    corps(3, "BA 1st Bavarian", kBavaria, kPrussianFront, 3);
    corps(4, "FR IV", MAJOR_FRANCE, kRussianFront + kNorth, 5);
    corps(5, "BA 1st Bavarian", kBavaria, kRussianFront, 2);
    corps(6, "FR VI", MAJOR_FRANCE, kReserve, 10);
    const AiFrontForces f = ai_front_forces(MAJOR_FRANCE);
    // The French corps add up as 6 + 4 + 5 + 10. The Bavarian 3 and 2 stay out of the total, even
    // though the 2 enters the count for Russia.
    EXPECT_EQ(f.total, 25) << "France's own corps on the map";
    EXPECT_EQ(f.spain, 6);
    EXPECT_EQ(f.prussia, 4) << "a satellite's corps counts only in Russia";
    EXPECT_EQ(f.austria, 0);
    EXPECT_TRUE(f.russia_given_up) << "no enforced peace with Prussia or Austria";
    // 5 French and 2 Bavarian make 7, and counting them once more gives 14.
    EXPECT_EQ(f.russia, 14) << "the strength in Russia counted once more";
    EXPECT_EQ(nation_info[MAJOR_SPAIN].withdrawal_mark, 0);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].withdrawal_mark, 0);
    EXPECT_EQ(nation_info[MAJOR_RUSSIA].withdrawal_mark, 0);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].withdrawal_mark, 1) << "no French corps face Austria";
}

struct RussiaCase {
    const char* what;
    bool war_with_russia;
    bool war_with_prussia;
    int peace_with_prussia;
    int peace_with_austria;
    bool given_up;
};

void PrintTo(const RussiaCase& c, std::ostream* os) { *os << c.what; }

class RussiaGivenUp : public AiWithdrawal, public ::testing::WithParamInterface<RussiaCase> {};

TEST_P(RussiaGivenUp, RussiaIsGivenUpWhileAWarInTheWestIsOnOrNear)
{
    const RussiaCase& c = GetParam();
    if (c.war_with_russia) set_at_war(MAJOR_FRANCE, MAJOR_RUSSIA);
    if (c.war_with_prussia) set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    // Both values have to be set: a peace left at 0 counts as none and would by itself give Russia
    // up during a war with it.
    nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_PRUSSIA] = c.peace_with_prussia;
    nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_AUSTRIA] = c.peace_with_austria;
    corps(1, "FR I", MAJOR_FRANCE, kRussianFront, 5);
    const AiFrontForces f = ai_front_forces(MAJOR_FRANCE);
    EXPECT_EQ(f.russia_given_up, c.given_up);
    // The scan counts the corps of 5 twice, so the amount is 10, more than really stands in
    // Russia.
    EXPECT_EQ(ai_withdrawal_amounts(MAJOR_FRANCE, f).russia, c.given_up ? 10 : 0);
}

// Peace with Russia keeps the front even during a war with Prussia. Once at war with Russia, a
// value of 3 for both peaces still holds, a 2 for either one gives Russia up, and an open war with
// Prussia does so despite its 3.
INSTANTIATE_TEST_SUITE_P(Wars, RussiaGivenUp,
                         ::testing::Values(RussiaCase{"at peace with Russia", false, true, 0, 0, false},
                                           RussiaCase{"both peaces hold for months", true, false, 3, 3, false},
                                           RussiaCase{"Prussia's peace runs out", true, false, 2, 3, true},
                                           RussiaCase{"Austria's peace runs out", true, false, 3, 2, true},
                                           RussiaCase{"at war with Prussia", true, true, 3, 3, true}));

struct GatheringCase {
    const char* what;
    int spain;
    int prussia;
    int austria;
    int unit;         ///< 1 faces Spain, 2 Prussia, 3 Austria
    int destination;  ///< its first step
};

void PrintTo(const GatheringCase& c, std::ostream* os) { *os << c.what; }

class GatheringArea : public AiWithdrawal, public ::testing::WithParamInterface<GatheringCase> {};

// Each front holds one corps of its factors, the rest of the army of 100
// stands in reserve; no war case applies.
TEST_P(GatheringArea, AFrontFallsBackBehindTheNeighbouringFrontThatHoldsOn)
{
    const GatheringCase& c = GetParam();
    // An empty front gets no corps, but the ids stay fixed, so the unit named in a case stands for
    // the same front in every row.
    if (c.spain > 0) corps(1, "FR I", MAJOR_FRANCE, kSpanishFront, c.spain);
    if (c.prussia > 0) corps(2, "FR II", MAJOR_FRANCE, kPrussianFront, c.prussia);
    if (c.austria > 0) corps(3, "FR III", MAJOR_FRANCE, kAustrianFront, c.austria);
    corps(4, "FR IV", MAJOR_FRANCE, kReserve, 100 - c.spain - c.prussia - c.austria);
    EXPECT_GT(ai_withdraw_units(MAJOR_FRANCE), 0);
    // Corps move whole: in the first case Spain has only 5 to give up, yet its single corps of 20
    // goes.
    EXPECT_EQ(unit_info[c.unit].intercept_mode, c.destination);
    EXPECT_EQ(unit_info[c.unit].area, c.destination) << "the orders are carried out at once";
}

// A front holds on when it has corps but gives up none. Austria's 10 stay within its share, so
// Prussia's 55 fall back to the south; at 40 Austria gives up as well and heads north.
INSTANTIATE_TEST_SUITE_P(
    Fronts, GatheringArea,
    ::testing::Values(GatheringCase{"Spain alone gathers north", 20, 0, 0, 1, kSpanishFront + kNorth},
                      GatheringCase{"Spain gathers at Vienna while Austria holds", 20, 0, 10, 1, kSpanishFront + kEast},
                      GatheringCase{"Prussia alone gathers north", 0, 55, 0, 2, kPrussianFront + kNorth},
                      GatheringCase{"Prussia gathers south while Austria holds", 0, 55, 10, 2, kPrussianFront + kSouth},
                      GatheringCase{"Austria gathers west while Prussia holds", 0, 10, 40, 3, kAustrianFront + kWest},
                      GatheringCase{"Austria gathers north when Prussia gave up too", 0, 55, 40, 3,
                                    kAustrianFront + kNorth}));

// At war with all four: Spain gives up 5 toward Vienna while Austria holds,
// Prussia 5 toward the south, Russia all it holds there toward the south as well.
TEST_F(AiWithdrawal, EachFrontOrdersItsNearestCorpsBackAndIsMarked)
{
    for (int enemy : {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}) set_at_war(MAJOR_FRANCE, enemy);
    corps(1, "FR I", MAJOR_FRANCE, kSpanishFront, 5);
    corps(2, "FR II", MAJOR_FRANCE, kSpanishFront, 15);
    corps(3, "FR III", MAJOR_FRANCE, kPrussianFront, 5);
    corps(4, "FR IV", MAJOR_FRANCE, kPrussianFront, 50);
    corps(5, "FR V", MAJOR_FRANCE, kAustrianFront, 10);
    corps(6, "FR VI", MAJOR_FRANCE, kRussianFront, 5);
    corps(7, "FR VII", MAJOR_FRANCE, kReserve, 10);
    // The army adds up to 100. Spain's 20 exceed 15 by 5, Prussia's 55 exceed 50 by 5, and Russia
    // sends the 5 it has, which makes 15. Corps 1 and 3 cover their fronts' amounts exactly, so
    // corps 2 and 4 below keep -1, no order.
    EXPECT_EQ(ai_withdraw_units(MAJOR_FRANCE), 15);
    expect_golden("ai/golden/withdrawal_fronts.txt", debug_log_lines());
    EXPECT_EQ(nation_info[MAJOR_SPAIN].withdrawal_mark, 1);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].withdrawal_mark, 1);
    EXPECT_EQ(nation_info[MAJOR_RUSSIA].withdrawal_mark, 1);
    EXPECT_EQ(nation_info[MAJOR_AUSTRIA].withdrawal_mark, 0) << "its corps hold on";
    EXPECT_EQ(unit_info[2].intercept_mode, -1);
    EXPECT_EQ(unit_info[4].intercept_mode, -1);
}

}  // namespace
}  // namespace ardensk
