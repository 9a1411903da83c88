// The city orders of a unit beside a city, called with their unit and area
// as any caller besides the map calls them: the city taken, the refusal of
// a unit faced by an enemy, and the records marked for the other players,
// whatever the map selects.
#include "rules/orders/city_orders.h"

#include <gtest/gtest.h>

#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/orders/order_outcomes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;
constexpr int kOtherCorps = 2;
constexpr int kBritishCorps = 3;

class CityOrders : public ContextTest {
protected:
    CityOrders()
    {
        build_held_in_summer(s);
        free_force_pools();
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
    }

    COUNTER& corps(int id, int area, int box)
    {
        COUNTER& c = place(s, id, kFrance, kCorpsClass, area, box, {{FACTOR_INFANTRY, 5}});
        c.movement = 4;
        c.movement_points = 4;
        c.land_flag = 1;
        return c;
    }

    ScenarioBuilder s;
};

TEST_F(CityOrders, ACorpsTakesAnEmptyEnemyCityAndTheChangeGoesToTheOtherPlayers)
{
    corps(kCorps, kLondon, AREALOC_FIELD_OPPOSING);
    // The map selects another unit and area: the order acts on its inputs.
    corps(kOtherCorps, kParis, AREALOC_FIELD_FIRST);
    unit_selected = kOtherCorps;
    Edit_Area = kParis;
    clear_change_marks();

    EXPECT_EQ(move_city_box(kFrance, kCorps, kLondon), kOrderDone);

    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_OPPOSING);
    EXPECT_EQ(ainfo[kLondon].city_controller, kFrance);
    EXPECT_EQ(ainfo[kLondon].siege, 0);
    EXPECT_EQ(unit_info[kOtherCorps].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(ainfo[kParis].city_controller, kFrance);
    EXPECT_GE(count_changed_units(), 1);
    EXPECT_GE(count_changed_areas(), 1);
}

TEST_F(CityOrders, AHolderFacedByAnEnemyInTheOtherCityBoxMayNotLeaveItsCity)
{
    corps(kCorps, kParis, AREALOC_CITY_FIRST);
    place(s, kBritishCorps, kBritain, kCorpsClass, kParis, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 4}});
    clear_change_marks();

    EXPECT_EQ(move_out_of_city(kFrance, kFrance, kCorps, kParis), 33) << "enemy units facing";

    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(count_changed_units(), 0);
}

// Innsbruck as a newcomer met it: the holder's garrison stands in its city
// box, and a corps beside it moves in to besiege it instead of being told
// that the enemy blocks the way; the battle waits for the combat phase.
TEST_F(CityOrders, ACorpsBesiegesAnEnemyCityHeldByItsGarrison)
{
    corps(kCorps, kLondon, AREALOC_FIELD_OPPOSING).movement_points = 0;
    place(s, kBritishCorps, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 3}});
    clear_change_marks();

    EXPECT_EQ(move_city_box(kFrance, kCorps, kLondon), kOrderDone);

    EXPECT_EQ(unit_info[kCorps].slot, AREALOC_CITY_OPPOSING) << "facing the garrison";
    EXPECT_EQ(unit_info[kBritishCorps].slot, AREALOC_CITY_FIRST);
    EXPECT_EQ(ainfo[kLondon].siege, 1);
    EXPECT_EQ(ainfo[kLondon].battle_pending, 1);
    EXPECT_EQ(ainfo[kLondon].city_controller, kBritain) << "the city is not taken by the siege";
    EXPECT_GE(count_changed_areas(), 1);
}

}  // namespace
}  // namespace ardensk
