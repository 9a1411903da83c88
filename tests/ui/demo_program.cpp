/*
 * Makes the shell windows over a copied game folder and clicks through the first screens; both
 * functions dereference windows that must already exist.
 */
#include "demo_program.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "games/forms/players_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "windows/player_clicks.h"

#include "model/context/game_context.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"

namespace ardensk::test {

DemoProgram::DemoProgram()
{
    ensure_qt_application();
    copy_demo_game_folder(folder.path());
    reset_context();
    windows_made = create_shell_windows();
}

// The body runs before the members are destroyed, so the windows go while the seam and the folder
// still exist.
DemoProgram::~DemoProgram() { destroy_shell_windows(); }

TMainmenu& main_menu_after_intro()
{
    TMainmenu& menu = *shell_windows().Mainmenu;
    menu.show();
    menu.FormActivate();
    QApplication::processEvents();
    return menu;
}

TMap* start_game_by_clicks()
{
    TMainmenu& menu = main_menu_after_intro();
    if (!click(menu, "mmb1")) return nullptr;
    TPlayers& players = *shell_windows().Players;
    EXPECT_TRUE(players.isVisible());
    // EXPECT_TRUE records a failure without leaving the function, so visibility is tested again
    // before the click.
    if (!players.isVisible() || !click(players, "pb1")) return nullptr;
    TMap* map = shell_windows().Map;
    EXPECT_TRUE(map->isVisible());
    return map->isVisible() ? map : nullptr;
}

}  // namespace ardensk::test
