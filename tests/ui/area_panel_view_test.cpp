/*
 * Checks what the selected-area panel and its stack grid show, as plain values and without a
 * window. Each test starts from the query scenario in the global tables, changes a few records and
 * then asks area_panel_view or fill_stack_grid for the result. A view is a snapshot: after a
 * further change it has to be asked for again. The grid works through shared state as well, since
 * stack_grid_unit takes only a column and a row, so the box must be filled before its cells are
 * read.
 */
#include "ui/area_panel_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/calendar.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// France is to play in turn 6, in a month without winter. The tests measure against these values:
// the turn decides which ships count as ready, and the nation which panels appear.
class AreaPanel : public ContextTest {
protected:
    AreaPanel()
    {
        build(s);
        game_state.current_nation = kFrance;
        game_state.month = 5;  // June: no winter
        game_state.turn = 6;
        // Only the three box captions are given a text; the other labels are empty strings.
        std::vector<std::string> labels(100);
        labels[84] = "Field Box";
        labels[86] = "City Box";
        labels[85] = "Opposing Field";
        set_program_text_lines(TEXT_LABELS, labels);
        // The grid's cells come out one larger than these sizes each way: 40 by 44 gives cells of
        // 41 by 45, and entry 4 gives the fleet boxes a width of 31.
        map_settings.loc_box_size[0] = {40, 44};
        map_settings.loc_box_size[4] = {30, 32};
    }

    ScenarioBuilder s;
};

TEST_F(AreaPanel, NoAreaGivesTheEmptyPanel)
{
    // One index below zero and two that are too large: all must end in the same empty view instead
    // of reading outside the area table.
    for (int area : {-1, 849, 5000}) {
        const AreaPanelView view = area_panel_view(area);
        EXPECT_TRUE(view.empty) << area;
        EXPECT_EQ(view.name, "") << area;
        EXPECT_EQ(view.selected_nation_panel, -1) << area;
    }
    EXPECT_EQ(fill_stack_grid(-1, 0).caption, "");
    EXPECT_EQ(stack_grid_unit(0, 0), -1);
    EXPECT_EQ(stack_grid_unit(-1, 0), -1) << "a cell outside the grid";
    // Columns run from 0 to 14, so column 15 is the first one outside.
    EXPECT_EQ(stack_grid_unit(15, 2), -1) << "a cell outside the grid";
}

TEST_F(AreaPanel, ACapitalShowsItsCityFortControllerAndProvince)
{
    province_info[kProvinceFrance].income = 12;
    province_info[kProvinceFrance].manpower = 4;
    ainfo[kParis].move_cost = 2;
    // Paris stays French by nation while Britain holds both the area and the city. The view has to
    // take the nation and the controllers from different fields, and the nation panel goes by the
    // nation, so it stays closed for France.
    ainfo[kParis].controller = kBritain;
    ainfo[kParis].city_controller = kBritain;
    const AreaPanelView view = area_panel_view(kParis);
    EXPECT_FALSE(view.empty);
    EXPECT_FALSE(view.sea);
    // The mark after the name shows that the area is a capital; Brest, checked in the next test,
    // has none.
    EXPECT_EQ(view.name, "Paris[*]");
    EXPECT_EQ(view.nation, "France");
    EXPECT_EQ(view.controller, "Great Britain");
    EXPECT_TRUE(view.city);
    EXPECT_EQ(view.city_text, "Paris / 3");
    EXPECT_EQ(view.city_controller, "Great Britain");
    EXPECT_EQ(view.fort, "2");
    EXPECT_EQ(view.province, "Ile de France");
    // Income and manpower are those of the province and not of the area, which is why they were
    // set on the province record above.
    EXPECT_EQ(view.money_and_men, "$12/4");
    EXPECT_EQ(view.move_cost, "2");
    EXPECT_FALSE(view.port) << "Paris has no port";
    EXPECT_EQ(view.winter, "");
    EXPECT_EQ(view.selected_nation_panel, -1) << "the current nation's own area";
    EXPECT_EQ(view.free_state_panel, -1);
}

TEST_F(AreaPanel, AnAreaWithoutCityHidesTheCityAndThePort)
{
    const AreaPanelView view = area_panel_view(kBrest);
    EXPECT_EQ(view.name, "Brest");
    EXPECT_FALSE(view.city);
    EXPECT_EQ(view.fort, "");
    EXPECT_FALSE(view.port) << "port labels go with the city";
}

TEST_F(AreaPanel, APortListsItsShipsAndNoneWhenEmpty)
{
    AINFO& london = ainfo[kLondon];
    london.port = PORT_LARGE;
    london.harbor_defense = 3;
    london.trade[0] = 4;
    london.trade[1] = 2;
    AreaPanelView view = area_panel_view(kLondon);
    EXPECT_TRUE(view.port);
    EXPECT_EQ(view.port_size, "Large Port (15)");
    EXPECT_EQ(view.harbor_defense, "3");
    EXPECT_EQ(view.trade, "4/2");
    ASSERT_EQ(view.ships.size(), 1u);
    // A port with nothing building still gets one line, so the list is not empty.
    EXPECT_EQ(view.ships[0].text, "NONE.");
    EXPECT_FALSE(view.ships[0].selected);

    // The slots used are 3, 5 and 6, with gaps between them: the list must pass over empty slots
    // and not stop at the first one. The lines follow the slot order.
    london.pool_type[3] = FACTOR_HEAVY_SHIPS;
    london.pool_qty[3] = 2;
    london.pool_turn[3] = 4;
    london.pool_type[5] = FACTOR_TRANSPORTS;
    london.pool_qty[5] = 1;
    london.pool_turn[5] = 9;
    london.pool_type[6] = FACTOR_LIGHT_SHIPS;
    london.pool_qty[6] = 0;  // nothing building: not listed
    london.pool_turn[6] = 2;
    // Asked for again, because the view taken above does not follow the pool changes.
    view = area_panel_view(kLondon);
    ASSERT_EQ(view.ships.size(), 2u);
    EXPECT_EQ(view.ships[0].text, "2 Hvy, " + date_text(4, true));
    // The current turn is 6, so the ships of turn 4 are marked as ready, while those of turn 9 are
    // listed without the mark.
    EXPECT_TRUE(view.ships[0].selected) << "ready before the current turn";
    EXPECT_EQ(view.ships[1].text, "1 Trn, " + date_text(9, true));
    EXPECT_FALSE(view.ships[1].selected) << "available later";
}

TEST_F(AreaPanel, TheNationPanelsFollowTheAreasNation)
{
    // Makes the free state panel open for Munich. Berlin belongs to Prussia, so it opens the other
    // panel; the test expects one of the two for each land area and neither at sea.
    relate(kBavaria, kFrance, 3);  // Bavaria is France's free state
    AreaPanelView view = area_panel_view(kMunich);
    EXPECT_EQ(view.free_state_panel, kBavaria);
    EXPECT_EQ(view.selected_nation_panel, -1);
    view = area_panel_view(kBerlin);
    EXPECT_EQ(view.selected_nation_panel, kPrussia);
    EXPECT_EQ(view.free_state_panel, -1);
    view = area_panel_view(kChannel);
    EXPECT_TRUE(view.sea);
    EXPECT_EQ(view.selected_nation_panel, -1);
    EXPECT_EQ(view.free_state_panel, -1);
    EXPECT_EQ(view.nation, "") << "a sea area shows only its name";
}

TEST_F(AreaPanel, WinterIsToldInTheWinterZonesOnly)
{
    // Months count from 0, so this is January. The North Sea has the same month and no winter,
    // which shows that the zone decides too.
    game_state.month = 0;
    EXPECT_EQ(area_panel_view(kChannel).winter, "(Winter)");
    EXPECT_EQ(area_panel_view(kNorthSea).winter, "");
}

// Asking for the view is not a pure read: an undecided holder of -1 is settled and stored in the
// area record, so later reads of the city find a nation there.
TEST_F(AreaPanel, AnUndecidedCityHolderIsDecidedWhenShown)
{
    ainfo[kBerlin].city_controller = -1;
    const AreaPanelView view = area_panel_view(kBerlin);
    EXPECT_NE(ainfo[kBerlin].city_controller, -1);
    EXPECT_EQ(view.city_controller, nation_info[ainfo[kBerlin].city_controller].name);
}

TEST_F(AreaPanel, TheGridShowsTheBoxOfTheCurrentNationsUnits)
{
    // Units 30 to 45 are sixteen, one more than a row of fifteen holds. With unit 33 left out, 34
    // moves up to column 3 and 45 to column 14, and unit 46 becomes the sixteenth and starts row
    // 1.
    for (int id = 30; id < 46; ++id) place(s, id, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 1}});
    // Listed in the box, but standing elsewhere: left out, the rest move up.
    unit_info[33].area = kParis;
    place(s, 46, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 1}});
    Edit_Area = kLorraine;
    // Set to a box without French units on purpose: showing the area must replace it with the box
    // they stand in.
    stack_grid_box = 2;
    const AreaPanelView view = area_panel_view(kLorraine);
    EXPECT_EQ(stack_grid_box, 0) << "the box France's units share";
    EXPECT_EQ(view.grid.caption, "Field Box");
    EXPECT_EQ(view.grid.cell_width, 41);
    EXPECT_EQ(view.grid.cell_height, 45);
    EXPECT_EQ(stack_grid_unit(0, 0), 30);
    EXPECT_EQ(stack_grid_unit(3, 0), 34) << "unit 33 stands elsewhere";
    EXPECT_EQ(stack_grid_unit(14, 0), 45);
    EXPECT_EQ(stack_grid_unit(0, 1), 46) << "the sixteenth unit opens row 1";
    EXPECT_EQ(stack_grid_unit(1, 1), -1);
}

TEST_F(AreaPanel, TheGridCaptionsByBox)
{
    // The fleet box takes its cell size from entry 4 of the box sizes, so its width is 30 + 1,
    // whereas a field box would give 41.
    place(s, 30, kBritain, kFleetClass, kChannel, AREALOC_SEA_FLEET_FIRST, {{FACTOR_HEAVY_SHIPS, 1}});
    const StackGridView sea = fill_stack_grid(kChannel, AREALOC_SEA_FLEET_FIRST);
    EXPECT_EQ(sea.caption, "Ships At Sea");
    EXPECT_EQ(sea.cell_width, 31) << "fleet boxes take the port's size";
    EXPECT_EQ(fill_stack_grid(kParis, 1).caption, "City Box");
    EXPECT_EQ(fill_stack_grid(kParis, 2).caption, "Opposing Field");
    EXPECT_EQ(fill_stack_grid(kParis, 12).caption, "") << "other boxes keep the caption";
    // With the zoom on, the zoom caption takes the place of the box caption, although box 0 would
    // otherwise read "Field Box".
    area_zoom = 1;
    const StackGridView zoom = fill_stack_grid(kParis, 0);
    EXPECT_TRUE(zoom.zoom);
    EXPECT_EQ(zoom.caption, "Area Zoom");
}

// The arguments are the panel kind, the state asked for and whether it is shown now; the result is
// whether it is shown afterwards. A state of 1 shows the panel, 0 hides it and -1 flips it, so -1
// on a shown panel gives false.
TEST_F(AreaPanel, TheAreaPanelCannotBeShownForASeaArea)
{
    Edit_Area = kChannel;
    // The refusal holds for kind 4 alone: kind 5 may be shown for the same sea area.
    EXPECT_FALSE(map_panel_visibility(4, 1, false));
    EXPECT_TRUE(map_panel_visibility(5, 1, false));
    Edit_Area = kParis;
    EXPECT_TRUE(map_panel_visibility(4, 1, false));
    EXPECT_FALSE(map_panel_visibility(4, -1, true)) << "toggled";
    EXPECT_FALSE(map_panel_visibility(4, 0, true));
    EXPECT_TRUE(map_panel_visibility(3, 0, true)) << "kind 3 has no panel";
    // With no area selected the sea check must be passed over, because -1 would index outside the
    // area table.
    Edit_Area = -1;
    EXPECT_TRUE(map_panel_visibility(4, 1, false)) << "no area selected reads nothing";
}

}  // namespace
}  // namespace ardensk
