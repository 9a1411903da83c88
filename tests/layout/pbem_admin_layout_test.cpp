// The layout check of the administration menu on the demo game, opened from
// the map's tool bar as the host opens it, with a unit chosen so that its
// factor edits and unit buttons show.
#include <gtest/gtest.h>

#include <QApplication>

#include "demo_program.h"
#include "games/forms/pbem_admin_form.h"
#include "layout_expectation.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "ui/forms/map_form.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

TEST(PbemAdminLayout, TheAdministrationMenuHasNoLayoutFaults)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(set_option_value("Allow PBEM Host GA Functions", 1, 0, 0), 1);
    map->FormActivate();
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == game_state.current_nation && ainfo.used(unit_info[unit].area)) {
            unit_selected = unit;
            Edit_Area = unit_info[unit].area;
            break;
        }
    bool shown = false;
    test::when_modal_opens([&shown] {
        auto* admin = dynamic_cast<Tpbemadmin*>(QApplication::activeModalWidget());
        ASSERT_NE(admin, nullptr);
        shown = true;
        test::expect_no_layout_faults(*admin, "dialog_pbem_admin");
        ASSERT_TRUE(test::click(admin->SpeedButton1));
    });
    ASSERT_TRUE(test::click(map->component<gui::SpeedButton>("SpeedButton24")));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ardensk
