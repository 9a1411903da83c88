// The program's first screens on the demo data set that the build lays
// out: the main menu, and the map window showing the 1805 scenario. The
// pictures are written into the build folder for anyone to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "platform/gui/controls.h"
#include "platform/scripted_seam.h"
#include "support/temp_folder.h"
#include "ui/area_panel_view.h"
#include "ui/forms/about_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"

namespace ardensk {
namespace {

constexpr int kParis = 107;

TEST(DemoGame, TheMainMenuAndTheMapWindowOnTheDemoData)
{
    test::ensure_qt_application();
    TempGameFolder folder;
    // A copy, so that what the program writes at start stays out of the build.
    test::copy_demo_game_folder(folder.path());
    ScriptedSeam seam;
    reset_store();
    ASSERT_TRUE(create_shell_windows());
    TMainmenu& menu = *shell_windows().Mainmenu;
    QApplication::processEvents();
    menu.FormActivate();
    EXPECT_FALSE(menu.ending());
    EXPECT_EQ(menu.version_label->caption(), is_dev_build() ? "Version 1.27.04 (DEV)" : "Version 1.27.04 (RELEASE)");
    EXPECT_EQ(menu.windowTitle().toStdString(), "Ardensk");
    menu.show();
    test::save_screenshot(menu.grab().toImage(), "demo_main_menu.png");
    TAbout& about = *shell_windows().About;
    EXPECT_EQ(about.Label4->caption(), "The Struggle for Europe, 1805-1815");
    about.show();
    test::save_screenshot(about.grab().toImage(), "demo_about_box.png");
    about.hide();

    TMap& map = *shell_windows().Map;
    ASSERT_EQ(map.load_scenario(0), 1);
    EXPECT_STREQ(db_header.scenario_name, "1805 Classic");
    map.center_map_on_area(kParis);
    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_map_window.png");

    // The first corps in Paris's field box, on the selected-unit panel.
    const int corps = ainfo[kParis].loc_units[AREALOC_FIELD_FIRST][0];
    ASSERT_TRUE(unit_info.used(corps));
    unit_selected = corps;
    map.show_unit_panel(corps);
    EXPECT_EQ(map.named<gui::Label>("Label35")->caption().find("None."), std::string::npos);
    EXPECT_TRUE(map.named<gui::ImageBox>("Image2")->isVisibleTo(&map));
    redraw_map_overlays();
    map.refresh_map();
    test::save_screenshot(map.grab().toImage(), "demo_unit_panel.png");

    // Paris selected: its area panel beside the unit panel, the corps in
    // the stack grid.
    map.select_map_area(0, kParis);
    EXPECT_EQ(Edit_Area, kParis);
    EXPECT_EQ(map.named<gui::Label>("Label14")->caption(), "Paris[*]");
    EXPECT_EQ(map.named<gui::Label>("Label15")->caption(), "France");
    EXPECT_TRUE(map.named<gui::Label>("Label17")->isVisibleTo(&map)) << "Paris has a city";
    EXPECT_FALSE(map.named<gui::Label>("Label28")->caption().empty()) << "the grid names its box";
    EXPECT_EQ(stack_grid_unit(0, 0), corps);
    EXPECT_TRUE(map.area_panel->isVisibleTo(&map));
    map.show_unit_panel(corps);
    test::save_screenshot(map.grab().toImage(), "demo_area_panel.png");
    for (const auto& m : seam.messages) ADD_FAILURE() << "unexpected message: " << m.text;
    destroy_shell_windows();
}

}  // namespace
}  // namespace ardensk
