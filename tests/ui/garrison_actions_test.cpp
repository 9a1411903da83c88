// The garrison command, headless: the setup exception areas of the 1812
// and 1813 scenarios, creating a garrison and filling it from the pool,
// and the refusal when no pool has factors for it.
#include "ui/garrison_actions.h"

#include "rules/orders/garrison_orders.h"

#include "model/areas/force_pools.h"
#include "rules/areas/city_control.h"
#include "model/areas/box_queries.h"
#include "map_action_fixture.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kAreaOfNation69 = 30;
constexpr int kAreaOfProvince7 = 31;

// One question to setup_exception_owner: the nation whose setup it is, the year and the area, with
// the expected owner, or -1 where no exception applies.
struct ExceptionCase {
    int current;
    int year;
    int area;
    int owner;
};

void PrintTo(const ExceptionCase& c, std::ostream* os)
{
    print_fields(os, "current", c.current, "year", c.year, "area", c.area, "owner", c.owner);
}

class SetupExceptionAreas : public MapActionTest, public ::testing::WithParamInterface<ExceptionCase> {};

// The first area is recognised by its nation, 69, and the second by its province, 7, although
// Prussia owns it. The other areas in the table are given by plain number.
TEST_P(SetupExceptionAreas, NameTheNationThatGarrisonsThem)
{
    s.land_area(kAreaOfNation69, "Warsaw", 69, 9);
    s.land_area(kAreaOfProvince7, "Gdansk", kPrussia, 7);
    const ExceptionCase c = GetParam();
    EXPECT_EQ(setup_exception_owner(c.current, c.year, c.area), c.owner);
}

// The rows change one input at a time. Area 42 is France's in 1813 but not in 1812, and the area
// of nation 69 the other way round. Area 33 is Britain's in 1812, yet not in 1811 and not for
// Prussia. An area of -1 must give -1.
INSTANTIATE_TEST_SUITE_P(MapActions, SetupExceptionAreas,
                         ::testing::Values(ExceptionCase{kFrance, 1812, kAreaOfNation69, kFrance},
                                           ExceptionCase{kFrance, 1812, kAreaOfProvince7, kFrance},
                                           ExceptionCase{kFrance, 1812, 768, kFrance},
                                           ExceptionCase{kFrance, 1812, 42, -1},
                                           ExceptionCase{kFrance, 1813, 42, kFrance},
                                           ExceptionCase{kFrance, 1813, kAreaOfNation69, -1},
                                           ExceptionCase{kBritain, 1812, 33, kBritain},
                                           ExceptionCase{kBritain, 1813, 37, kBritain},
                                           ExceptionCase{kBritain, 1811, 33, -1},
                                           ExceptionCase{kPrussia, 1812, 33, -1},
                                           ExceptionCase{kFrance, 1812, -1, -1}));

class GarrisonCommand : public MapActionTest {
protected:
    // The tests start in the builds phase, and those about the setup switch phase themselves.
    // Questions the command asks are answered with yes.
    GarrisonCommand()
    {
        phase(PHASE_BUILDS);
        seam.default_answer = ANSWER_YES;
    }
};

// With no garrison in Paris the command first makes one, then fills it. The city's size of 3 gives
// a maximum of 15, so all four infantry fit. The new garrison ends up selected and the city under
// French control.
TEST_F(GarrisonCommand, CreatesTheCitysGarrisonAndFillsItFromThePool)
{
    force_pool_add(kFrance, game_state.turn, FACTOR_INFANTRY, 4);
    Edit_Area = kParis;
    run("addtogarrison");
    const int garrison = find_nation_garrison_in_area(kFrance, kParis);
    ASSERT_NE(garrison, -1) << status();
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 15) << "five per city size";
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    EXPECT_EQ(unit_selected, garrison);
    EXPECT_EQ(ainfo[kParis].city_controller, kFrance);
}

// The pool offers 22 factors for 15 places, and the limit covers the types together. The 12
// infantry go in first, leaving room for three militia, so seven militia stay in the pool.
TEST_F(GarrisonCommand, ANewGarrisonTakesNoMoreThanItsCityHoldsAndTheEndOfThePhaseAcceptsIt)
{
    force_pool_add(kFrance, game_state.turn, FACTOR_INFANTRY, 12);
    force_pool_add(kFrance, game_state.turn, FACTOR_MILITIA, 10);
    Edit_Area = kParis;
    run("addtogarrison");
    const int garrison = find_nation_garrison_in_area(kFrance, kParis);
    ASSERT_NE(garrison, -1) << status();
    const COUNTER& g = unit_info[garrison];
    EXPECT_EQ(g.factors[FACTOR_INFANTRY][COUNTER::factor_current], 12);
    EXPECT_EQ(g.factors[FACTOR_MILITIA][COUNTER::factor_current], 3) << "Paris of size 3 holds 15";
    EXPECT_EQ(force_pool_count(kFrance, game_state.turn, FACTOR_MILITIA), 7);
    // The end of the phase looks for overfull cities with this same check, and -1 means it found
    // none.
    EXPECT_EQ(recheck_cities_find_overfull(), -1);
}

TEST_F(GarrisonCommand, AMinorWithoutPoolFactorsAnywhereGetsError85)
{
    Edit_Area = kMunich;
    run("addtogarrison");
    EXPECT_EQ(status(), "No Factors In Force Pool!");
    EXPECT_EQ(find_nation_garrison_in_area(-1, kMunich), -1);
}

// The garrison is created before the pool is drawn on, so a fill that brings nothing has to undo
// the creation and clear the selection too.
TEST_F(GarrisonCommand, AnEmptyNewGarrisonIsTakenAwayAgain)
{
    Edit_Area = kParis;
    run("addtogarrison");
    EXPECT_EQ(find_nation_garrison_in_area(-1, kParis), -1) << "a major gets it, but nothing filled it";
    EXPECT_EQ(unit_selected, -1);
}

TEST_F(GarrisonCommand, InTheSetupOf1812FranceGarrisonsAnExceptionAreaItDoesNotHold)
{
    phase(PHASE_SETUP);
    game_state.year = 1812;
    force_pool_add(kFrance, game_state.turn, FACTOR_INFANTRY, 4);
    // Province 7 is what makes London an exception area for France in 1812.
    ainfo[kLondon].province = 7;
    // The British corps stands in the field, not in the city, and does not keep the French
    // garrison out.
    place(s, 9, kBritain, kCorpsClass, kLondon, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    Edit_Area = kLondon;
    run("addtogarrison");
    const int garrison = find_nation_garrison_in_area(kFrance, kLondon);
    ASSERT_NE(garrison, -1) << status();
    EXPECT_EQ(ainfo[kLondon].city_controller, kFrance);
}

// London has province 7 here as well, but 1811 has no exceptions, so the ordinary rule on control
// of the area decides.
TEST_F(GarrisonCommand, OutsideTheExceptionsAnotherNationsCityIsRefused)
{
    phase(PHASE_SETUP);
    game_state.year = 1811;
    ainfo[kLondon].province = 7;
    Edit_Area = kLondon;
    run("addtogarrison");
    EXPECT_EQ(status(), "Area Not Controlled!");
}

// The corps has 2 of 6 infantry, so four of the nine in the pool go to it and five remain.
TEST_F(GarrisonCommand, ReinforcingAUnitFillsItFromThePoolUpToItsMaximum)
{
    COUNTER& corps = place(s, 1, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    force_pool_add(kFrance, game_state.turn, FACTOR_INFANTRY, 9);
    unit_selected = 1;
    run("addtounit");
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 6) << status();
    EXPECT_EQ(force_pool_count(kFrance, game_state.turn, FACTOR_INFANTRY), 5);
}

TEST_F(GarrisonCommand, ReinforcingALandUnitWithAnEmptyPoolGetsError85)
{
    place(s, 1, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    unit_selected = 1;
    run("addtounit");
    EXPECT_EQ(status(), "No Factors In Force Pool!");
    // The empty pool is reported before the player is asked anything.
    EXPECT_TRUE(seam.questions.empty());
}

}  // namespace
}  // namespace ardensk
