// The computer's budget on the small diplomatic world: worked examples of a
// major, a minor its controller tops up, Prussia buying only militia and
// Great Britain outbuilt at sea, each compared line by line with its golden
// log; where the factors and ships go, and the ports the majors build in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/economy/budget.h"
#include "ai/economy/build_ports.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/areas/port_ship_orders.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kVienna = 10;
constexpr int kDresden = 11;
constexpr int kBritishPort = 122;
constexpr int kFrenchPort = 117;
constexpr int kFrenchFleetArea = 93;
// Given to the unit cost table as the build time, so factors bought in turn 20 are ready in turn
// 22 and not in 21.
constexpr int kBuildMonths = 2;
constexpr int kTurn = 20;

// The members are public because the table of worked cases takes pointers to the scenario methods
// outside the class. Each method sets up one nation's position on top of the constructor's world;
// a test then calls ai_spend_budget once and checks treasury, pools or log.
class ComputerBudget : public DiplomacyTest {
public:
    ComputerBudget()
    {
        unit_cost_table_at(0, kBuildMonths);
        set_program_text_lines(TEXT_TROOP_TYPES, {"Guard", "Infantry", "Militia", "Cavalry", "Artillery",
                                                  "Heavy Ships", "Light Ships", "Transports"});
        // The world's nations start with empty force pools.
        for (int n : {kFrance, kBritain, kSpain, kPrussia, kTurkey, kRussia, kAustria, kBavaria, kSaxony, kHesse})
            force_pool_clear_turn(n, -1);
        game_state.year = 1806;
        game_state.month = 0;
        game_state.turn = kTurn;
        // The worked examples compare the whole log with a file, so nothing logged during the
        // set-up may remain in it.
        clear_debug_log();
    }

    // Austria with two unsupplied corps in Vienna that lack guard, cavalry
    // and artillery, in March: the supply estimate is three times the
    // corps on land.
    void austrian_army()
    {
        s.land_area(kVienna, "Vienna", kAustria, 0);
        nation_info[kAustria].capital_area = kVienna;
        COUNTER& first = unit(0, "I Corps", kAustria, kCorpsClass, kVienna, 0);
        set_unit_factors(first, {{FACTOR_INFANTRY, 10}, {FACTOR_GUARD, 5}, {FACTOR_CAVALRY, 4}, {FACTOR_ARTILLERY, 2}});
        // Only the current strength is cleared; the maximum stays. The corps therefore lacks 5
        // guard, 4 cavalry and 2 artillery, while its infantry is complete.
        for (int type : {FACTOR_GUARD, FACTOR_CAVALRY, FACTOR_ARTILLERY})
            first.factors[type][COUNTER::factor_current] = 0;
        unit(1, "II Corps", kAustria, kCorpsClass, kVienna, 0);
        computer_plays(kAustria);
        nation_info[kAustria].money = 100;
        nation_info[kAustria].manpower = 20;
        game_state.month = 2;
        // A fixed roll makes every run buy the same things; with real dice the figures could not
        // be compared with the golden log.
        ardensk::script_dice({1});
    }

    // Saxony, Austria's free state, with a corps short of cavalry and
    // more manpower than money.
    void saxon_free_state()
    {
        s.land_area(kDresden, "Dresden", kSaxony, 0);
        COUNTER& corps = unit(2, "Saxon Corps", kSaxony, kCorpsClass, kDresden, 0);
        set_unit_factors(corps, {{FACTOR_INFANTRY, 4}, {FACTOR_CAVALRY, 3}});
        corps.factors[FACTOR_CAVALRY][COUNTER::factor_current] = 0;
        // This relation makes Austria the controller that tops up Saxony's money, so both
        // treasuries have to be set below.
        relate(kAustria, kSaxony, RELATION_FREE_STATE);
        computer_plays(kAustria);
        nation_info[kAustria].money = 100;
        nation_info[kSaxony].money = 5;
        nation_info[kSaxony].manpower = 10;
    }

    // Prussia under an enforced peace with France, under grand strategy 2,
    // with 12 manpower saved.
    void prussia_keeping_the_peace()
    {
        computer_plays(kPrussia);
        NATION& prussia = nation_info[kPrussia];
        prussia.money = 50;
        prussia.manpower = 30;
        // For Prussia this counter holds saved manpower. The budget adds to it, so a start of 12
        // shows that earlier savings are kept.
        prussia.special_counter = 12;
        prussia.enforced_peace[kFrance] = 6;
        ai_nation[kPrussia].grand_strategy = 2;
    }

    // Great Britain (Hard) with a fleet that lacks four heavy ships in its
    // port 122, facing a French fleet as strong as its own, while Prussia
    // saves manpower.
    void britain_outbuilt_at_sea()
    {
        s.land_area(kBritishPort, "Portsmouth", kBritain, 0).port = PORT_LARGE;
        // A port without a garrison is not chosen for shipbuilding, so Britain could place no
        // ships here without this unit.
        unit(3, "Home Garrison", kBritain, kGarrisonClass, kBritishPort, AREALOC_CITY_FIRST);
        COUNTER& home = unit(4, "Home Fleet", kBritain, kFleetClass, kBritishPort, AREALOC_PORT, 10);
        // With 10 heavy ships present and room for 14, the fleet lacks 4, the number later
        // expected in the port's pool.
        home.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_maximum] = 14;
        s.sea_area(12, "Channel");
        unit(5, "French Fleet", kFrance, kFleetClass, 12, AREALOC_PORT, 10);
        player_info[kBritain].type = PLAYER_TYPE_HARD_AI;
        nation_info[kBritain].money = 100;
        nation_info[kBritain].manpower = 20;
        nation_info[kPrussia].enforced_peace[kFrance] = 5;
        // An enforced peace and a counter above zero mark Prussia as saving manpower, the
        // situation in which Britain puts money aside for it.
        nation_info[kPrussia].special_counter = 8;
        ardensk::script_dice({0});
    }
};

struct WorkedCase {
    const char* what;
    // A pointer to a member function lets each row choose its scenario; the test calls it on its
    // own fixture object, so the rows share no state.
    void (ComputerBudget::*build)();
    int nation;
    const char* golden;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.what; }

class ComputerBudgetExamples : public ComputerBudget, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(ComputerBudgetExamples, LogEveryFigureOfTheWorkedExample)
{
    (this->*GetParam().build)();
    ai_spend_budget(GetParam().nation);
    // Wording, figures and order of the log all count, so a deliberate change to any budget line
    // needs the golden file changed with it.
    expect_golden(std::string("ai/golden/") + GetParam().golden, debug_log_lines());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerBudgetExamples,
    ::testing::Values(WorkedCase{"a major", &ComputerBudget::austrian_army, kAustria, "budget_major.txt"},
                      WorkedCase{"a minor", &ComputerBudget::saxon_free_state, kSaxony, "budget_minor.txt"},
                      WorkedCase{"Prussia", &ComputerBudget::prussia_keeping_the_peace, kPrussia, "budget_prussia.txt"},
                      WorkedCase{"Great Britain", &ComputerBudget::britain_outbuilt_at_sea, kBritain,
                                 "budget_britain.txt"}));

TEST_F(ComputerBudget, AMajorKeepsItsChangeAndItsVerdictsAndItsFactorsWaitForTheirBuildTime)
{
    austrian_army();
    ai_spend_budget(kAustria);
    const NATION& austria = nation_info[kAustria];
    EXPECT_EQ(austria.money, 36);
    EXPECT_EQ(austria.manpower, 0);
    // Two corps on land times three give 6; that the second corps was given no factors makes no
    // difference.
    EXPECT_EQ(austria.ai_supply_estimate, 6);
    // The verdicts follow what is left over: 1 for money, with 36 of 100 unspent, and -1 for
    // manpower, with all 20 used up.
    EXPECT_EQ(austria.ai_money_balance, 1);
    EXPECT_EQ(austria.ai_manpower_balance, -1);
    const int ready = kTurn + kBuildMonths;
    EXPECT_EQ(force_pool_count_at_turn(kAustria, ready, FACTOR_INFANTRY), 10);
    EXPECT_EQ(force_pool_count_at_turn(kAustria, ready, FACTOR_MILITIA), 2);
    EXPECT_EQ(force_pool_count_at_turn(kAustria, ready, FACTOR_CAVALRY), 4);
    // Asked for the turn before delivery the pool shows no guard, and one turn later it shows 1,
    // so bought factors cannot be used early.
    EXPECT_EQ(force_pool_count(kAustria, ready - 1, FACTOR_GUARD), 0);
    EXPECT_EQ(force_pool_count(kAustria, ready, FACTOR_GUARD), 1);
}

TEST_F(ComputerBudget, AMinorLosesWhatItDidNotSpendAndItsControllerPaysTheTopUp)
{
    saxon_free_state();
    ai_spend_budget(kSaxony);
    EXPECT_EQ(nation_info[kSaxony].money, 0);
    EXPECT_EQ(nation_info[kSaxony].manpower, 0);
    // Austria started with 100, so the top-up cost it 9. What Saxony leaves unspent is not paid
    // back; it is simply lost.
    EXPECT_EQ(nation_info[kAustria].money, 91);
    EXPECT_EQ(force_pool_count(kSaxony, -1, FACTOR_INFANTRY), 3);
}

TEST_F(ComputerBudget, AControllerWithAnEmptyTreasuryGivesNothingAndStaysAtZero)
{
    saxon_free_state();
    // With nothing to give, the treasury must stay at zero and not go negative.
    nation_info[kAustria].money = 0;
    ai_spend_budget(kSaxony);
    EXPECT_EQ(nation_info[kAustria].money, 0);
}

TEST_F(ComputerBudget, PrussiaUnderGrandStrategy2BuysOnlyMilitiaAndSavesHalfItsManpower)
{
    prussia_keeping_the_peace();
    ai_spend_budget(kPrussia);
    EXPECT_EQ(force_pool_count(kPrussia, -1, FACTOR_MILITIA), 6);
    EXPECT_EQ(force_pool_count(kPrussia, -1, FACTOR_INFANTRY), 0);
    // The counter rises by 9, from 12 to 21. The six militia leave the money at 50, so here they
    // are paid for in manpower alone.
    EXPECT_EQ(nation_info[kPrussia].special_counter, 21);
    EXPECT_EQ(nation_info[kPrussia].money, 50);
}

TEST_F(ComputerBudget, BritainHoldsMoneyForPrussiaAndItsShipsAreReadyAfterTheirBuildTime)
{
    britain_outbuilt_at_sea();
    ai_spend_budget(kBritain);
    // For Britain the same counter holds money: 10 is set aside for Prussia, and that sum is no
    // longer available for ships or troops.
    EXPECT_EQ(nation_info[kBritain].special_counter, 10);
    EXPECT_EQ(nation_info[kBritain].money, 24);
    const int ready = kTurn + kBuildMonths;
    EXPECT_EQ(area_pool_count(kBritishPort, ready - 1, FACTOR_HEAVY_SHIPS), 0);
    EXPECT_EQ(area_pool_count(kBritishPort, ready, FACTOR_HEAVY_SHIPS), 4);
}

TEST_F(ComputerBudget, BritainCannotHoldBackMoreThanItHas)
{
    britain_outbuilt_at_sea();
    nation_info[kBritain].money = 4;
    ai_spend_budget(kBritain);
    // The usual 10 is cut to the 4 the treasury holds; holding back the full sum would leave
    // Britain with a negative balance.
    EXPECT_EQ(nation_info[kBritain].special_counter, 4);
    EXPECT_GE(nation_info[kBritain].money, 0);
}

// France builds in port 117; one of three heavy ships goes to the fleet in
// area 93 that has room for it.
TEST_F(ComputerBudget, FranceSendsOneOfSeveralHeavyShipsToItsFleetInArea93)
{
    s.land_area(kFrenchPort, "Southport", kFrance, 0).port = PORT_LARGE;
    unit(6, "Garrison", kFrance, kGarrisonClass, kFrenchPort, AREALOC_CITY_FIRST);
    s.land_area(kFrenchFleetArea, "Roads", kFrance, 0).port = PORT_LARGE;
    COUNTER& fleet = unit(7, "Fleet", kFrance, kFleetClass, kFrenchFleetArea, AREALOC_PORT, 2);
    // The fleet has 2 heavy ships and room for 5, so it could take all three new ones. That only
    // one is sent is therefore the rule at work and not a lack of room.
    fleet.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_maximum] = 5;
    computer_plays(kFrance);
    ai_nation[kFrance].grand_strategy = 3;
    nation_info[kFrance].money = 40;
    nation_info[kFrance].manpower = 0;
    ardensk::script_dice({3});
    ai_spend_budget(kFrance);
    // Two ships stay where they are built and one waits in area 93, which makes three in all.
    EXPECT_EQ(area_pool_count(kFrenchPort, -1, FACTOR_HEAVY_SHIPS), 2);
    EXPECT_EQ(area_pool_count(kFrenchFleetArea, -1, FACTOR_HEAVY_SHIPS), 1);
}

TEST_F(ComputerBudget, NoShipbuildingPortTurnsTheSeaMoneyToLand)
{
    s.land_area(kFrenchPort, "Southport", kFrance, 0).port = PORT_LARGE;
    EXPECT_EQ(ai_ship_build_port(kFrance), -1) << "no garrison holds it";
    unit(6, "Garrison", kFrance, kGarrisonClass, kFrenchPort, AREALOC_CITY_FIRST);
    EXPECT_EQ(ai_ship_build_port(kFrance), kFrenchPort);
    // Filling the pool exactly to the limit is enough to close the port; it need not go over.
    area_pool_add(kFrenchPort, kTurn, FACTOR_HEAVY_SHIPS, kShipbuildingPortLimit);
    EXPECT_EQ(ai_ship_build_port(kFrance), -1) << "the pool is full and France holds no second port";
    EXPECT_EQ(ai_ship_build_port(kPrussia), -1);
}

// The capital builds ships while it is a port with fewer than ten ships
// waiting in its pool; nation 40 builds at its fixed capital, area 513.
TEST_F(ComputerBudget, TheCapitalBuildsShipsWhileItsPortHasRoomForThem)
{
    s.land_area(kFrenchPort, "Southport", kFrance, 0);
    nation_info[kFrance].capital_area = kFrenchPort;
    EXPECT_EQ(ai_capital_shipbuilding_port(kFrance), -1) << "the capital is no port";
    ainfo[kFrenchPort].port = PORT_LARGE;
    EXPECT_EQ(ai_capital_shipbuilding_port(kFrance), kFrenchPort);
    area_pool_add(kFrenchPort, kTurn, FACTOR_HEAVY_SHIPS, 6);
    // Heavy and light ships count together: 6 and 3 make nine, which leaves room, and one more
    // light ship closes the port.
    area_pool_add(kFrenchPort, kTurn, FACTOR_LIGHT_SHIPS, 3);
    EXPECT_EQ(ai_capital_shipbuilding_port(kFrance), kFrenchPort) << "nine ships waiting";
    area_pool_add(kFrenchPort, kTurn, FACTOR_LIGHT_SHIPS, 1);
    EXPECT_EQ(ai_capital_shipbuilding_port(kFrance), -1) << "ten ships waiting fill it";

    constexpr int kNation40 = 40;
    constexpr int kNation40Capital = 513;
    s.nation(kNation40, "Egypt", NATION_KIND_MINOR).capital_area = kFrenchPort;
    EXPECT_EQ(ai_capital_shipbuilding_port(kNation40), -1) << "its own capital record is not read";
    // Until this line nation 40 has no port at 513 and gets -1. Once the port exists it is
    // returned, although the nation's capital record still names area 117.
    s.land_area(kNation40Capital, "Alexandria", kNation40, 0).port = PORT_LARGE;
    EXPECT_EQ(ai_capital_shipbuilding_port(kNation40), kNation40Capital);
    // A nation number of -1 is answered with no port, so callers may pass it when there is no
    // nation.
    EXPECT_EQ(ai_capital_shipbuilding_port(-1), -1);
}

TEST_F(ComputerBudget, TheShortfallCountsEveryUnitNotOutOfTheGame)
{
    COUNTER& pool = s.unit_off_map(8, "Pool Corps", kAustria, kCorpsClass, LOCATION_FORCE_POOL);
    set_unit_factors(pool, {{FACTOR_INFANTRY, 6}});
    pool.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    // This corps lacks all 6 of its infantry. If it were counted the shortfall would be 10 and not
    // 4, the 6 less 2 of the corps that waits in the force pool.
    COUNTER& gone = s.unit_off_map(9, "Lost Corps", kAustria, kCorpsClass, LOCATION_OUT_OF_GAME);
    set_unit_factors(gone, {{FACTOR_INFANTRY, 6}});
    gone.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    EXPECT_EQ(ai_factor_shortfall(kAustria, FACTOR_INFANTRY), 4);
}

}  // namespace
}  // namespace ardensk
