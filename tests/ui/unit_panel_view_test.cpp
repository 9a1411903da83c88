/*
 * Checks how unit_panel_view turns a unit's record into what the unit panel shows: its layout,
 * texts, picture and visible lines. The fixture builds the shared query scenario with France to
 * move and loads the texts the lines are made of; a test then places a unit, adjusts its record
 * and reads the view by unit number. The owner matters as much as the kind, since a foreign corps
 * can come back as an empty panel and a foreign garrison without its orders. Even the empty panel
 * reads shared state, because its name depends on unit_selected.
 */
#include "ui/unit_panel_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/units/unit_classes.h"
#include "model/util/version.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class UnitPanel : public ContextTest {
protected:
    UnitPanel()
    {
        build(s);
        game_state.current_nation = kFrance;
        // Labels are found by their position in the list, so it is made long enough for the
        // highest one set here, 134, and the others stay empty.
        std::vector<std::string> labels(200);
        labels[116] = "Orders";
        labels[118] = "Stay In Port";
        labels[119] = "Intercept";
        labels[134] = "Strategic";
        set_program_text_lines(TEXT_LABELS, labels);
        // The order must follow the factor types, as the hint of a corps line is the entry at the
        // same index: FACTOR_CAVALRY reads "Cavalry".
        set_program_text_lines(TEXT_TROOP_TYPES, {"Guard", "Infantry", "Militia", "Cavalry", "Artillery",
                                                  "Hvy Ship", "Lt Ship", "Xport"});
    }

    // Returns the stored record itself, so a test can go on to set orders, ratings or flags before
    // it asks for the view.
    COUNTER& unit(int id, int nation, int class_index, int area, int box,
                  std::initializer_list<std::pair<int, int>> factors = {})
    {
        COUNTER& u = place(s, id, nation, class_index, area, box, factors);
        set_text(u.name, "Unit");
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(UnitPanel, EachKindHasItsLayout)
{
    COUNTER& corps = unit(30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 10}, {FACTOR_CAVALRY, 2}});
    corps.movement_points = 5;
    corps.forage_status = 1;
    corps.supply_state = 2;
    UnitPanelView view = unit_panel_view(30);
    EXPECT_EQ(view.layout, UnitPanelLayout::kCorps);
    EXPECT_EQ(view.movement, "5 !");
    EXPECT_EQ(view.supply, "Foraged");
    // supply_shown has three states: true shows the text, false hides it, and an empty optional
    // leaves it as the previous unit had it, as for the depot below.
    EXPECT_EQ(view.supply_shown, std::optional<bool>(true));
    EXPECT_TRUE(view.move_and_morale_shown);
    EXPECT_FALSE(view.troops[FACTOR_GUARD].shown) << "no guard in this corps";
    EXPECT_EQ(view.troops[FACTOR_INFANTRY].value, "10/10");
    EXPECT_EQ(view.troops[FACTOR_CAVALRY].hint, "Cavalry");
    EXPECT_EQ(view.unit_picture, R"(.\Graphics\miscpics\unitpicinf.bmp)");
    EXPECT_EQ(view.stack_grid_box, 0);

    unit(31, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_INFANTRY, 4}}).standing_orders = 9;
    view = unit_panel_view(31);
    EXPECT_EQ(view.layout, UnitPanelLayout::kGarrison);
    EXPECT_EQ(view.in_city, "(In City)");
    EXPECT_TRUE(view.troops[0].shown);
    EXPECT_FALSE(view.troops[1].shown) << "no militia line without militia";
    EXPECT_EQ(view.supply_shown, std::optional<bool>(false));
    EXPECT_EQ(view.status_line, "Orders: Defend City. Yes Sortie!");

    unit(32, kFrance, kDepotClass, kParis, 0);
    view = unit_panel_view(32);
    EXPECT_EQ(view.layout, UnitPanelLayout::kDepot);
    EXPECT_FALSE(view.orders_button_shown);
    EXPECT_FALSE(view.supply_shown.has_value()) << "a depot leaves the supply text as it was";
    EXPECT_EQ(view.unit_picture, R"(.\Graphics\miscpics\unitpicdep.bmp)");

    COUNTER& leader = unit(33, kFrance, kLeaderClass, kParis, 0);
    leader.strategic_rating = 5;
    leader.seniority = 2;
    view = unit_panel_view(33);
    EXPECT_EQ(view.layout, UnitPanelLayout::kLeader);
    EXPECT_EQ(view.troops[0].value, "5");
    EXPECT_EQ(view.troops[0].hint, "Strategic");
    EXPECT_EQ(view.troops[3].value, "B");
    EXPECT_FALSE(view.move_and_morale_shown);

    COUNTER& fleet = unit(34, kFrance, kFleetClass, kBrest, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 3}, {FACTOR_TRANSPORTS, 2}});
    fleet.standing_orders = 1;
    fleet.intercept_mode = 0;
    view = unit_panel_view(34);
    EXPECT_EQ(view.layout, UnitPanelLayout::kFleet);
    EXPECT_EQ(view.fleet_kind, 2) << "transports decide the picture even beside heavy ships";
    EXPECT_EQ(view.unit_picture, R"(.\Graphics\miscpics\unitpictrn.bmp)");
    // The fleet's lines are heavy ships, light ships and transports, in that order; with no light
    // ships only the middle one is hidden.
    EXPECT_TRUE(view.troops[0].shown);
    EXPECT_FALSE(view.troops[1].shown);
    EXPECT_EQ(view.troops[2].value, "2/2");
    EXPECT_EQ(view.in_city, "");
    EXPECT_EQ(view.status_line, "Orders:Intercept (Same Area!)");
}

TEST_F(UnitPanel, ForeignCorpsAreHiddenButIrregularsAndOtherKindsAreShown)
{
    if (is_dev_build()) GTEST_SKIP() << "a developer build shows every unit";
    unit(40, kPrussia, kCorpsClass, kBerlin, 0);
    EXPECT_EQ(unit_panel_view(40).layout, UnitPanelLayout::kEmpty);
    EXPECT_EQ(unit_panel_view(40).name, "None.");
    // The type code is stored as characters, so the special type is turned into a digit by adding
    // '0'. Nothing else about unit 40 changes, which shows that the code alone lifts the hiding.
    unit_info[40].type_code[0] = '1';
    unit_info[40].type_code[1] = '0' + SPECIAL_COSSACK;
    EXPECT_EQ(unit_panel_view(40).layout, UnitPanelLayout::kCorps);
    unit(41, kPrussia, kGarrisonClass, kBerlin, 1).standing_orders = 7;
    const UnitPanelView garrison = unit_panel_view(41);
    EXPECT_EQ(garrison.layout, UnitPanelLayout::kGarrison);
    EXPECT_EQ(garrison.status_line, "") << "orders are told to their owner only";
    unit(42, kBavaria, kCorpsClass, kMunich, 0);
    EXPECT_EQ(unit_panel_view(42).layout, UnitPanelLayout::kCorps) << "a free state's corps";
}

TEST_F(UnitPanel, TheEmptyPanelNamesTheControllerOfALentSelection)
{
    EXPECT_EQ(unit_panel_view(-1).name, "None.");
    // Prussia commands this corps and Saxony lent it; the panel must name the commander, not the
    // lender. The "None." check above has to come first, while no lent unit is selected.
    unit(50, kPrussia, kCorpsClass, kBerlin, 0).lender = kSaxony;
    unit_selected = 50;
    EXPECT_EQ(unit_panel_view(-1).name, "Prussia Controlled");
    EXPECT_EQ(unit_panel_view(-1).layout, UnitPanelLayout::kEmpty);
}

}  // namespace
}  // namespace ardensk
