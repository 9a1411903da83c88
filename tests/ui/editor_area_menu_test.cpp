// The editor's area menu on the demo game's map window, offscreen: its three
// items, and "Add Province" handing the selected province to the nation.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "demo_hot_seat.h"
#include "demo_program.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {
namespace {

// Runs the menu item through the real map window: starts a hot seat game, finds a province that
// can change hands, selects it as the editor would and triggers the item.
TEST(EditorAreaMenu, ItsAddProvinceItemHandsTheSelectedProvinceToTheNation)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_hot_seat([&map](int slot) { return map.load_scenario(slot); }));
    const int nation = game_state.current_nation;
    ASSERT_TRUE(nation_info.used(nation));
    // The item gives provinces to major powers, so a minor on turn would make the last check fail
    // for the wrong reason.
    ASSERT_EQ(nation_info[nation].kind, NATION_KIND_MAJOR);
    // A province of another major power that holds it.
    int area = -1;
    for (int a : ainfo.used_indices()) {
        const int p = ainfo[a].province;
        // The province index is checked before it is used to read province_info below; sea areas
        // are passed over.
        if (!province_info.used(p) || ainfo[a].is_sea) continue;
        const int holder = province_info[p].controller;
        // Asking that the holder also owns the province picks one not already changed hands, and
        // not the nation's own.
        if (holder != nation && nation_info.used(holder) && nation_info[holder].kind == NATION_KIND_MAJOR &&
            province_info[p].owner == holder) {
            area = a;
            break;
        }
    }
    ASSERT_NE(area, -1);
    editor_mode = 1;
    Edit_Area = area;

    MapFormClicks clicks(map);
    clicks.pop_up_editor_area_menu();
    QMenu* menu = map.findChild<QMenu*>("PopupMenu4");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    // Stops on a wrong count, since the items are reached by position below.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text().toStdString(), "Add To/Create Garrison");
    EXPECT_EQ(items[2]->text().toStdString(), "Create Kingdom");
    // Fires the action as a click on it would, without needing the item's place on the screen.
    items[1]->trigger();
    EXPECT_EQ(province_info[ainfo[area].province].controller, nation);
    menu->close();
    // The mode is global and outlives this test, so it is put back for whatever runs next in the
    // same process.
    editor_mode = 0;
}

}  // namespace
}  // namespace ardensk
