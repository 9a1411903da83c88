// The map window as the host of a computer move that is to be seen: the
// map comes to the area of the step, and the counters drawn again around a
// battle leave the view where it was.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_program.h"
#include "model/session/game_host.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;
constexpr int kMoscow = 311;

struct ViewPlace {
    int x;
    int y;
    bool operator==(const ViewPlace&) const = default;
};

ViewPlace view_place() { return {map_scroll_x, map_scroll_y}; }

TEST(MapComputerMove, AShownStepBringsTheMapToItsAreaAndARedrawAroundABattleLeavesItThere)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_EQ(map.load_scenario(0), 1);
    map.show();
    QApplication::processEvents();
    map.center_map_on_area(kMoscow);
    const ViewPlace at_moscow = view_place();
    map.center_map_on_area(kParis);
    const ViewPlace at_paris = view_place();
    ASSERT_FALSE(at_moscow == at_paris) << "the two areas lie a view apart";

    game_host().show_computer_move(kMoscow);
    EXPECT_TRUE(view_place() == at_moscow);

    game_host().redraw_map();
    game_host().redraw_area_counters(kParis);
    game_host().redraw_area_counters(-1);
    EXPECT_TRUE(view_place() == at_moscow);
    for (const auto& m : program.seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
}

}  // namespace
}  // namespace ardensk
