// Clicks on the map window of a hot-seat game on the demo data, France and
// Great Britain human: in France's land movement phase a French corps in
// Paris is selected by a click on its counter and moved by a click on a
// neighbouring area. The picture is written into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "demo_program.h"
#include "demo_hot_seat.h"
#include "model/areas/reach_table.h"
#include "model/store/store.h"
#include "model/units/leaders.h"
#include "model/units/unit_classes.h"
#include "model/headlines/headline_log.h"
#include "platform/gui/controls.h"
#include "platform/scripted_seam.h"
#include "rules/phases/game_clock.h"
#include "rules/phases/player_phase.h"
#include "support/temp_folder.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_clicks.h"
#include "ui/map_selection.h"
#include "ui/map_view.h"
#include "ui_support.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

constexpr int kParis = 107;
constexpr int kFrance = 0;
constexpr int kBritain = 1;

// Ends parts of phases until France is to move its land units; false when
// that does not come within the first turn's phases.
bool play_to_french_land_move()
{
    for (int i = 0; i < 60; ++i) {
        if (game_state.current_nation == kFrance && current_phase_type() == PHASE_LAND_MOVE) return true;
        end_player_phase();
    }
    return false;
}

// France's player first puts every free leader in command of a corps of
// its box, as the setup phase lets him; false when one can command none.
bool assign_french_leaders()
{
    for (int leader = find_unassigned_leader(kFrance); leader != -1; leader = find_unassigned_leader(kFrance)) {
        const COUNTER& l = unit_info[leader];
        bool assigned = false;
        for (int unit : ainfo[l.area].loc_units[l.slot < 0 ? 0 : l.slot % AREALOC_BOX_COUNT])
            if (unit_info.used(unit) && unit_kind(unit) == UNIT_KIND_CORPS && attach_leader(unit, leader) == 1) {
                assigned = true;
                break;
            }
        if (!assigned) return false;
    }
    return true;
}

// A French corps in Paris's field box that can move.
int french_corps_in_paris()
{
    for (int unit : ainfo[kParis].loc_units[AREALOC_FIELD_FIRST]) {
        if (!unit_info.used(unit)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.nation == kFrance && unit_kind(unit) == UNIT_KIND_CORPS && u.land_flag && u.movement_points > 0)
            return unit;
    }
    return -1;
}

// A point of the view inside the area's outline (and of no area before
// it), in paint-box pixels; false when none is in view.
bool point_in_view(const TMap& map, int area, int& x, int& y)
{
    for (int py = 0; py < map.view_height(); py += 4)
        for (int px = 0; px < map.view_width(); px += 4)
            if (area_at_point(px + map_scroll_x, py + map_scroll_y) == area) {
                x = px;
                y = py;
                return true;
            }
    return false;
}

TEST(DemoMapClicks, AClickSelectsAFrenchCorpsInParisAndAClickOnANeighbourMovesIt)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }, {kFrance, kBritain}));
    ASSERT_TRUE(play_to_french_land_move());
    ASSERT_TRUE(assign_french_leaders());
    map.show_running_game();
    map.center_map_on_area(kParis);
    QApplication::processEvents();

    const int corps = french_corps_in_paris();
    ASSERT_NE(corps, -1);
    // Bring the corps to the top of its box, and press on its counter.
    const MAP_POINT anchor = ainfo[kParis].loc_pos[AREALOC_FIELD_FIRST];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i)
        if (ainfo[kParis].loc_units[AREALOC_FIELD_FIRST][i] == corps) ainfo[kParis].loc_top[AREALOC_FIELD_FIRST] = i;
    map.PaintBox1MouseDown(MAP_BUTTON_LEFT, anchor.x + 5 - map_scroll_x, anchor.y - 5 - map_scroll_y);
    ASSERT_EQ(unit_selected, corps);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(map_action_mode, MAP_MODE_MOVE);
    EXPECT_EQ(map.named<gui::Label>("Label35")->caption().find("None."), std::string::npos)
        << "the unit panel shows the corps";

    // A neighbour the corps can reach.
    int target = -1;
    for (int n : ainfo[kParis].neighbours)
        if (ainfo.used(n) && !ainfo[n].is_sea && reach_table[n] >= 0) target = n;
    ASSERT_NE(target, -1);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(point_in_view(map, target, x, y));
    const int points = unit_info[corps].movement_points;
    map.PaintBox1MouseDown(MAP_BUTTON_LEFT, x, y);
    EXPECT_EQ(unit_info[corps].area, target) << ainfo[target].name << ": " << status_line().text;
    EXPECT_LT(unit_info[corps].movement_points, points);
    EXPECT_EQ(Edit_Area, target);

    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_map_click_move.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

}  // namespace
}  // namespace ardensk
