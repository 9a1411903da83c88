// The clicks on the selected-area panel, headless: the box buttons and the
// zoom of the stack grid, a unit picked in the grid, and the port list's
// scuttling of the ships building in a port.
#include "ui/area_panel_input.h"

#include "map_action_fixture.h"
#include "model/areas/force_pools.h"
#include "model/queries/nation_queries.h"
#include "rules/areas/port_ship_orders.h"
#include "ui/map_action_mode_codes.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kFirst = 1;
constexpr int kSecond = 2;

// Two French corps share the first field box in Paris. The order of the two place calls fixes
// their cells: kFirst stands in column 0 and kSecond in column 1, which is the cell the tests
// pick.
class AreaPanelClicks : public MapActionTest {
protected:
    AreaPanelClicks()
    {
        place(s, kFirst, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 4}});
        place(s, kSecond, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
        Edit_Area = kParis;
        phase(PHASE_SETUP);
    }
    // Adds up the pool counts of the ship types, which relies on their codes running without a gap
    // from heavy ships to transports. With -1 as second argument the count includes the ships the
    // scuttling test adds for two turns ahead.
    static int ships_building(int area)
    {
        int ships = 0;
        for (int t = FACTOR_HEAVY_SHIPS; t <= FACTOR_TRANSPORTS; ++t) ships += area_pool_count(area, -1, t);
        return ships;
    }
};

TEST_F(AreaPanelClicks, ABoxButtonShowsThatBoxAndARightPressTogglesTheZoom)
{
    press_stack_grid_box(AREALOC_CITY_FIRST);
    EXPECT_EQ(stack_grid_box, AREALOC_CITY_FIRST);
    EXPECT_EQ(stack_grid_unit(0, 0), -1) << "nothing stands in the city";
    press_stack_grid_box(AREALOC_FIELD_FIRST);
    EXPECT_EQ(stack_grid_unit(1, 0), kSecond);
    // The zoom is shared state that outlasts the call. The pick is tried while it is on, and the
    // second toggle at the end turns it off again.
    EXPECT_TRUE(toggle_stack_grid_zoom().zoom);
    select_stack_grid_cell(window, 1, 0);
    EXPECT_EQ(unit_selected, -1) << "a zoomed grid takes no pick";
    EXPECT_FALSE(toggle_stack_grid_zoom().zoom);
}

TEST_F(AreaPanelClicks, APickedCellSelectsItsUnitAndPutsItOnTopOfItsBox)
{
    press_stack_grid_box(AREALOC_FIELD_FIRST);
    select_stack_grid_cell(window, 1, 0);
    EXPECT_EQ(unit_selected, kSecond);
    // loc_top holds a position within the box and not a unit number, so the unit on top is found
    // by a second lookup in loc_units.
    EXPECT_EQ(ainfo[kParis].loc_units[AREALOC_FIELD_FIRST][ainfo[kParis].loc_top[AREALOC_FIELD_FIRST]], kSecond);
    EXPECT_EQ(window.count("unit panel " + std::to_string(kSecond)), 1);
    select_stack_grid_cell(window, 5, 1);
    EXPECT_EQ(unit_selected, kSecond) << "an empty cell changes nothing";
}

// In a land move a picked unit that may move now is made ready to move: the
// current nation's own and its free state's, not a minor it holds conquered.
TEST_F(AreaPanelClicks, APickedUnitIsReadiedToMoveOnlyWhenItIsOwnOrAFreeStates)
{
    // The relation is written on both sides. The assertion then makes sure that France does
    // control Saxony, so the last case shows that control alone is not enough to ready a unit.
    nation_info[kSaxony].relation[kFrance] = RELATION_CONQUERED;
    nation_info[kFrance].relation[kSaxony] = RELATION_CONQUERED;
    ASSERT_EQ(controlling_power(kSaxony), kFrance);
    const struct {
        int nation;
        bool readied;
    } cases[] = {{kFrance, true}, {kBavaria, true}, {kSaxony, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nation_info[c.nation].name);
        phase(PHASE_LAND_MOVE);
        // The mode and the selection are cleared for each case; otherwise the move mode set by the
        // French or Bavarian case would still be there when Saxony's is checked.
        map_action_mode = 0;
        unit_selected = -1;
        // The same corps changes its nation instead of a new one being placed, so it keeps its
        // cell and only the ownership differs between cases.
        unit_info[kSecond].nation = c.nation;
        unit_info[kSecond].movement_points = 4;
        unit_info[kSecond].land_flag = 1;
        press_stack_grid_box(AREALOC_FIELD_FIRST);
        select_stack_grid_cell(window, 1, 0);
        EXPECT_EQ(unit_selected, kSecond);
        EXPECT_EQ(map_action_mode == kMapModeMoveUnit, c.readied);
    }
}

// One row of the scuttling table: the number of ships building, the nation holding the port, the
// answer waiting for the question, and whether the question is asked and the ships go.
struct ScuttleCase {
    const char* name;
    int building;
    int holder;
    int answer;
    bool asked;
    bool scuttled;
};

// GoogleTest finds this function through the type's namespace and prints the case name in a
// failure instead of the raw bytes.
void PrintTo(const ScuttleCase& c, std::ostream* os) { *os << c.name; }

class Scuttling : public AreaPanelClicks, public ::testing::WithParamInterface<ScuttleCase> {};

TEST_P(Scuttling, TheShipsBuildingInAnOwnPortGoOnlyOnAYes)
{
    const ScuttleCase c = GetParam();
    ainfo[kBrest].port = 1;
    // The holder is written to the city, the area and the province alike, so the case does not
    // depend on which of the three decides whose port it is.
    ainfo[kBrest].city_controller = c.holder;
    ainfo[kBrest].controller = static_cast<std::int8_t>(c.holder);
    province_info[ainfo[kBrest].province].controller = c.holder;
    area_pool_add(kBrest, game_state.turn + 2, FACTOR_HEAVY_SHIPS, c.building);
    Edit_Area = kBrest;
    seam.default_answer = c.answer;
    scuttle_selected_port_ships(window);
    // An assertion and not an expectation, because the next lines read the first question and
    // there must be one.
    ASSERT_EQ(seam.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(seam.questions[0].text, "You Are About To Scuttle ALL Ships In The Port Of Brest\nProceed?");
    }
    EXPECT_EQ(ships_building(kBrest), c.scuttled ? 0 : c.building);
}

// The last two rows have a yes waiting as well, so if their ships stay it is because no question
// was asked, and not because of the answer.
INSTANTIATE_TEST_SUITE_P(AreaPanel, Scuttling,
                         ::testing::Values(ScuttleCase{"yes", 3, kFrance, ANSWER_YES, true, true},
                                           ScuttleCase{"no", 3, kFrance, ANSWER_NO, true, false},
                                           ScuttleCase{"nothing building", 0, kFrance, ANSWER_YES, false, false},
                                           ScuttleCase{"held by another", 3, kBritain, ANSWER_YES, false, false}));

}  // namespace
}  // namespace ardensk
