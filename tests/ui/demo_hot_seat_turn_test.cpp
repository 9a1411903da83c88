// A hot-seat turn on the demo data driven through the map window, France
// and Great Britain human: in France's land movement phase a click selects
// a French corps in Paris and fills the area panel, a click on a neighbour
// moves it, and the end-phase button hands the game to the next nation in
// the order of play, every click where the window draws what it clicks. The top bar names the nation to play, the phase and
// its figures before and after; pictures of the window go into the build
// folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/gui/controls.h"
#include "platform/scripted_seam.h"
#include "rules/units/leaders.h"
#include "turns/player_phase.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_clicks.h"
#include "ui/map_view.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kParis = test::kDemoParis;
constexpr int kFrance = test::kDemoFrance;
constexpr int kBritain = test::kDemoBritain;

std::string caption(const TMap& map, const char* label) { return map.named<gui::Label>(label)->caption(); }

// The top bar's texts: nation, phase, funds, income, manpower, and the date.
std::vector<std::string> top_bar(const TMap& map)
{
    return {caption(map, "Label24"), caption(map, "Label93"), caption(map, "Label94"),
            caption(map, "Label90"), caption(map, "Label91"), caption(map, "Label45")};
}

TEST(DemoHotSeatTurn, FranceMovesACorpsAndEndsItsPhaseAndTheTopBarFollowsTheNationToPlay)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    ScriptedSeam& seam = program.seam;
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    using Texts = std::vector<std::string>;
    EXPECT_EQ(top_bar(map), (Texts{"France", "Land Movement", "320", "196", "25", "January, 1805"}));
    EXPECT_NE(map.phase_label->hint().find("<France>"), std::string::npos) << map.phase_label->hint();

    const int corps = test::press_french_corps_in_paris(map);
    ASSERT_NE(corps, -1);
    ASSERT_EQ(unit_selected, corps);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(caption(map, "Label14"), "Paris[*]") << "the area panel shows Paris";
    EXPECT_EQ(caption(map, "Label15"), "France");
    ASSERT_TRUE(test::click(test::toolbar_button_of(map, "showcurrnation")));
    ASSERT_TRUE(map.current_nation_panel->isVisible());
    EXPECT_EQ(caption(map, "Label71"), "France");
    EXPECT_EQ(caption(map, "Label72"), "Funds: $320");
    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_hot_seat_selected.png");

    const int target = test::reachable_neighbour_of_paris();
    ASSERT_NE(target, -1);
    ASSERT_TRUE(test::click_on_area(map, target));
    EXPECT_EQ(unit_info[corps].area, target) << status_line().text;

    // The end-phase button of the tool bar: the computer plays the nations
    // after France until Great Britain, the other human seat, is to play.
    ASSERT_TRUE(test::click(test::toolbar_button_of(map, "endphase")));
    ASSERT_EQ(game_state.current_nation, kBritain) << status_line().text;
    EXPECT_EQ(top_bar(map), (Texts{"Great Britain", "Diplomacy", "420", "96", "10", "February, 1805"}));
    EXPECT_NE(map.phase_label->hint().find("<Great Britain>"), std::string::npos) << map.phase_label->hint();
    EXPECT_EQ(caption(map, "Label71"), "Great Britain") << "the current-nation panel follows";
    // The panel covers the overview where Paris lies: the player hides it
    // again with its tool bar button to bring Paris into view.
    ASSERT_TRUE(test::click(test::toolbar_button_of(map, "showcurrnation")));
    EXPECT_FALSE(map.current_nation_panel->isVisible());

    // Paris is foreign to Great Britain: its nation's panel stands beside it.
    ASSERT_TRUE(test::click_on_area(map, kParis));
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_TRUE(map.selected_nation_panel->isVisible());
    EXPECT_EQ(caption(map, "Label65"), "France");
    EXPECT_EQ(caption(map, "Label66"), "Major Status OK");
    EXPECT_EQ(caption(map, "Label41"), "196/25");
    EXPECT_EQ(map.named<gui::ListBox>("ListBox7")->item(0)->text().toStdString(), "At War With Great Britain");
    QApplication::processEvents();
    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_hot_seat_handed_over.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

}  // namespace
}  // namespace ardensk
