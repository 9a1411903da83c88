// The forage actions run by name: the automatic forage rolls for a unit
// whose area has a supply source and skips one without, and a unit that
// foraged already.
#include <gtest/gtest.h>

#include <string>

#include "action_fixture.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"

namespace ardensk::test {
namespace {

constexpr int kCorpsClass = 4;

class ForageActions : public ActionTest {
protected:
    ForageActions()
    {
        scenario.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kFrance);
        for (int area : {kParis, kVienna}) ainfo[area].forage = 3;
    }

    COUNTER& corps(int id, int area)
    {
        COUNTER& u = scenario.unit(id, "Corps", kFrance, kCorpsClass, area, 0);
        u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 6;
        u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 6;
        u.movement_points = 0;  // it moved: its forage needs a roll
        for (int& step : u.move_path) step = -1;
        return u;
    }
};

TEST_F(ForageActions, TheAutomaticForageRollsWhereASupplySourceIsFoundAndSkipsForagedUnits)
{
    corps(60, kParis);
    corps(61, kVienna);
    corps(62, kParis).supply_state = 3;
    script_dice({0});  // a 1: the forage succeeds
    run("autoforage");
    EXPECT_EQ(unit_info[60].supply_state, 2);
    EXPECT_EQ(unit_info[60].forage_flag, 1);
    EXPECT_TRUE(has_headline(std::string("France ") + get_unit_display_name(60) + " Forage Successful"));
    EXPECT_EQ(unit_info[61].supply_state, 0) << "no supply source in Vienna: no roll";
    EXPECT_EQ(unit_info[62].supply_state, 3) << "a unit that foraged is left alone";
    EXPECT_EQ(headlines().size(), 1u);
    EXPECT_EQ(map_action_mode, 0);
}

TEST_F(ForageActions, ACorpsThatSurvivesAFailedForageStaysOnTheMapFailed)
{
    corps(60, kParis);
    script_dice({5});  // a 6 against a forage value of 3: two factors lost
    run("autoforage");
    const COUNTER& u = unit_info[60];
    EXPECT_EQ(u.area, kParis);
    EXPECT_EQ(u.supply_state, 3);
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    const std::string failed = std::string("France ") + get_unit_display_name(60) + " Failed Forage At Paris, Lost 2 Factors";
    EXPECT_TRUE(has_headline(failed));
    EXPECT_EQ(headlines().size(), 1u) << "it is not eliminated";
}

TEST_F(ForageActions, AForageWithoutASelectedUnitBeepsAndADepotIsRefused)
{
    run("forage1");
    EXPECT_EQ(seam.beeps, 1);
    scenario.unit_class(5, "Depot", UNIT_KIND_DEPOT, kFrance);
    scenario.unit(63, "Depot", kFrance, 5, kParis, 0);
    unit_selected = 63;
    run("forage1");
    EXPECT_EQ(status_line().error_number, 71);
}

}  // namespace
}  // namespace ardensk::test
