#include "ui/map_pointer.h"

#include <gtest/gtest.h>

#include "model/tables/game_definition_file.h"
#include "model/areas/area_placement.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "ui/map_selection.h"
#include "ui/unit_pick_list.h"

namespace ardensk {
namespace {

using namespace query_scenario;

class MapPointer : public ContextTest {
protected:
    MapPointer()
    {
        build(s);
        game_state.current_nation = kFrance;
        game_state.phase = 2;
        phase_defs[2].id = 2;
        phase_defs[2].type = PHASE_LAND_MOVE;
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST(OverviewPress, TheViewFrameIsCentredOnThePressAndKeptOnThePicture)
{
    const OverviewScale scale{4, 5, 30};
    struct Case {
        int x, y;
        MapPoint frame;
        const char* what;
    };
    for (const Case& c : {Case{100, 80, {80, 65}, "centred"}, Case{5, 5, {0, 0}, "the top left corner"},
                          Case{199, 80, {159, 65}, "the right edge"},
                          Case{100, 149, {80, 134}, "below the bottom by up to the view height"},
                          Case{100, 200, {80, 150}, "not beyond it"}}) {
        const MapPoint frame = overview_press(c.x, c.y, 40, 30, 200, 150, scale);
        EXPECT_EQ(frame.x, c.frame.x) << c.what;
        EXPECT_EQ(frame.y, c.frame.y) << c.what;
        EXPECT_EQ(map_scroll_x, c.frame.x * 4) << c.what;
        EXPECT_EQ(map_scroll_y, c.frame.y * 5) << c.what;
    }
}

TEST_F(MapPointer, PoliticalShadingSwitchesOnlyWhenTheOptionExists)
{
    EXPECT_EQ(toggle_political_shading(), -1) << "no option: nothing changes";
    s.option(5, "Political Shading", true);
    EXPECT_EQ(toggle_political_shading(), 0);
    EXPECT_EQ(toggle_political_shading(), 1);
}

TEST_F(MapPointer, ADoubleClickWithNothingSelectedOnlyRefreshes)
{
    unit_selected = -1;
    Edit_Area = -1;
    map_action_mode = 2;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_FALSE(outcome.redraw);
    EXPECT_FALSE(outcome.pick_popup);
    EXPECT_EQ(outcome.unit_panel, -2);
    EXPECT_EQ(seam.beeps, 0);
    editor_mode = 1;
    EXPECT_TRUE(map_double_click().open_editor);
}

TEST_F(MapPointer, AForcedMarchIsOfferedOncePerTurnAndAddsOnePoint)
{
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    corps.land_flag = 1;
    corps.movement_points = 3;
    corps.start_area = kLorraine;
    unit_selected = 30;
    Edit_Area = kLorraine;
    seam.answer(6);
    const MapDoubleClick outcome = map_double_click();
    EXPECT_EQ(corps.forage_status, 1);
    EXPECT_EQ(corps.movement_points, 4);
    EXPECT_EQ(outcome.unit_panel, 30);
    EXPECT_TRUE(outcome.reach);
    seam.answer(6);
    map_double_click();
    EXPECT_EQ(corps.movement_points, 4) << "offered once per unit and turn";
    EXPECT_EQ(seam.questions.size(), 1u) << "the second double click asked nothing";
}

TEST_F(MapPointer, DecliningAForcedMarchChangesNothing)
{
    COUNTER& corps = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}});
    corps.land_flag = 1;
    corps.movement_points = 3;
    unit_selected = 30;
    Edit_Area = kLorraine;
    seam.answer(7);
    map_double_click();
    EXPECT_EQ(corps.forage_status, 0);
    EXPECT_EQ(corps.movement_points, 3);
}

TEST_F(MapPointer, ADoubleClickOnACarrierListsItsCargo)
{
    COUNTER& fleet = place(s, 31, kFrance, kFleetClass, kBrest, 4, {{FACTOR_TRANSPORTS, 4}});
    place(s, 32, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 2}});
    remove_from_area(kParis, 0, 32);  // aboard the fleet, in no box
    fleet.cargo[0] = 32;
    unit_selected = 31;
    Edit_Area = kBrest;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_TRUE(outcome.pick_popup);
    ASSERT_EQ(unit_pick_count(), 1);
    EXPECT_EQ(picked_units[0], 32);
}

TEST_F(MapPointer, APickedUpUnitIsPutDownInTheSelectedArea)
{
    phase_defs[2].type = PHASE_SETUP;
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}}).land_flag = 1;
    unit_selected = 30;
    map_action_mode = 2;
    previous_edit_area = kLorraine;
    Edit_Area = kParis;
    const MapDoubleClick outcome = map_double_click();
    EXPECT_EQ(unit_info[30].area, kParis);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_TRUE(outcome.area_panel);
}

TEST_F(MapPointer, APickedUpUnitPutBackWhereItWasTakenFromDoesNotMove)
{
    phase_defs[2].type = PHASE_SETUP;
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}}).land_flag = 1;
    unit_selected = 30;
    map_action_mode = 2;
    previous_edit_area = Edit_Area = kLorraine;
    map_double_click();
    EXPECT_EQ(unit_info[30].area, kLorraine);
    EXPECT_EQ(unit_selected, 30);
    EXPECT_EQ(map_action_mode, 0) << "the pick-up falls back to no mode";
}

}  // namespace
}  // namespace ardensk
