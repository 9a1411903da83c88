// The standing orders and order-of-moves actions run by name: which kinds
// of orders the dialog opens with for each kind of unit, and the order of
// moves changed by the nation that holds its choice.
#include "ui/order_actions.h"

#include "dialogs/move_order_choice.h"
#include "model/queries/play_order.h"
#include "ui/standing_orders_view.h"
#include "map_action_fixture.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Unit 2 is kept for the garrison in the siege case.
constexpr int kUnit = 1;

struct OrdersCase {
    const char* name;
    int class_index;
    int box;
    const char* type_code;   ///< "" a plain unit
    bool besieging;          ///< France besieges Berlin from the unit's box 3
    const char* opened;      ///< the dialog's Tag that opens, "" none
};

void PrintTo(const OrdersCase& c, std::ostream* os) { *os << c.name; }

// Each case places one French unit in Berlin, selects it and runs the action by name. The class,
// the box and the type code together decide which dialog opens.
class UnitOrders : public MapActionTest, public ::testing::WithParamInterface<OrdersCase> {};

TEST_P(UnitOrders, OpenTheDialogForTheKindOfOrdersTheUnitTakes)
{
    const OrdersCase c = GetParam();
    COUNTER& u = place(s, kUnit, kFrance, c.class_index, kBerlin, c.box, {{FACTOR_INFANTRY, 3}});
    set_text(u.type_code, c.type_code);
    // A siege takes three things here: war between the two nations, an enemy garrison inside the
    // city and the area's siege mark.
    if (c.besieging) {
        relate(kFrance, kPrussia, RELATION_WAR);
        place(s, 2, kPrussia, kGarrisonClass, kBerlin, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 5}});
        ainfo[kBerlin].siege = 1;
    }
    unit_selected = kUnit;
    run("unitorders");
    // The recorded call is this prefix followed by the Tag, such as "standing orders 34" for a
    // fleet.
    const std::string opened = std::string("standing orders ") + c.opened;
    EXPECT_EQ(window.count(opened), 1) << c.name;
    // Each of these units takes exactly one kind of orders.
    EXPECT_EQ(standing_order_kinds(kUnit).count, 1) << c.name;
    EXPECT_EQ(map_action_mode, 0);
}

// The corps class alone leads to three Tags: 38 in the field or besieging, 57 with the Cossack
// code and 56 when shut in a city.
INSTANTIATE_TEST_SUITE_P(
    MapActions, UnitOrders,
    ::testing::Values(OrdersCase{"a fleet", kFleetClass, AREALOC_PORT, "", false, "34"},
                      OrdersCase{"a corps in the field", kCorpsClass, AREALOC_FIELD_FIRST, "", false, "38"},
                      OrdersCase{"a leader", kLeaderClass, AREALOC_FIELD_FIRST, "", false, "38"},
                      OrdersCase{"a Cossack", kCorpsClass, AREALOC_FIELD_FIRST, kCossackCode, false, "57"},
                      OrdersCase{"a garrison", kGarrisonClass, AREALOC_CITY_FIRST, "", false, "56"},
                      OrdersCase{"a corps shut in a city", kCorpsClass, AREALOC_CITY_FIRST, "", false, "56"},
                      OrdersCase{"a corps besieging a city", kCorpsClass, AREALOC_CITY_OPPOSING, "", true,
                                 "38"}));

TEST_F(MapActionTest, StandingOrdersOpenNothingForAnotherNationsUnitOrWithoutAUnit)
{
    // The first run has no unit selected, the second a Prussian one.
    run("unitorders");
    place(s, kUnit, kPrussia, kCorpsClass, kBerlin, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    unit_selected = kUnit;
    run("unitorders");
    // Searches for the bare prefix, so a dialog with any Tag at all would fail the test.
    for (const std::string& call : window.calls) EXPECT_EQ(call.find("standing orders"), std::string::npos);
}

class MoveOrder : public MapActionTest {
protected:
    // In a play_order row, element 1 is the nation's place and element 0 marks the holder of the
    // choice. All nations are first put at 9, out of the way, so that only the three placed
    // afterwards stand in the lower places.
    MoveOrder()
    {
        for (int n : nation_info.used_indices()) nation_info[n].play_order[phase_group_of_index(0)][1] = 9;
        position(kFrance, 0);
        position(kBritain, 1);
        position(kPrussia, 2);
    }
    static void position(int nation, int place) { nation_info[nation].play_order[phase_group_of_index(0)][1] = place; }
};

TEST_F(MoveOrder, TheHolderOfTheChoiceMovesOnePlaceEarlierForEachUpArrow)
{
    nation_info[kBritain].play_order[phase_group_of_index(0)][0] = 1;
    game_state.current_nation = kBritain;
    // One up arrow, given as -1. Britain goes from place 1 to 0, and France, which held 0, takes
    // 1.
    window.move_order_arrows = {-1};
    run("changemove");
    EXPECT_EQ(window.count("move order 0"), 1);
    EXPECT_EQ(play_order_position(kBritain, 0), 0);
    EXPECT_EQ(play_order_position(kFrance, 0), 1);
}

TEST_F(MoveOrder, TheFirstPlaceMovesRoundToTheLast)
{
    nation_info[kFrance].play_order[phase_group_of_index(0)][0] = 1;
    // Prussia is put in the last place, 6. Moving France up from 0 goes round to 6, and the two
    // nations trade places.
    position(kPrussia, 6);
    EXPECT_EQ(move_order_one_place(0, -1), 1);
    EXPECT_EQ(play_order_position(kFrance, 0), 6);
    EXPECT_EQ(play_order_position(kPrussia, 0), 0);
}

TEST_F(MoveOrder, WithoutAChoiceToMakeTheActionBeeps)
{
    // No nation has been marked as holding the choice, so the action ends in a beep and the dialog
    // stays shut.
    run("changemove");
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(window.count("move order 0"), 0);
}

TEST_F(MoveOrder, ADominantBritainMayNotChangeTheOrderOfPhaseIndexThree)
{
    nation_info[kBritain].play_order[phase_group_of_index(0)][0] = 1;
    // Britain holds the choice as in the arrow test, so the dominance together with phase 3 is
    // what brings the refusal. It comes as a message, and Britain keeps place 1.
    nation_info[kBritain].dominance = 2;
    game_state.current_nation = kBritain;
    game_state.phase = 3;
    run("changemove");
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "You Can Not Change Move Order!");
    EXPECT_EQ(play_order_position(kBritain, 0), 1);
}

}  // namespace
}  // namespace ardensk
