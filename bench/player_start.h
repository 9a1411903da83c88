// A game started in the window benchmarks as a player starts it: the main
// menu shown and painted, a click on New Game, the players screen painted,
// a click on Start; each click a real press and release where the button is
// drawn, delivered through its window.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "games/forms/players_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk::bench {

/// Clicks the control at its centre as the platform delivers a player's
/// mouse, and lets the program handle what follows; false when the control
/// is not shown.
inline bool click_where_drawn(QWidget* control)
{
    if (control == nullptr || !control->isVisible() || control->window()->windowHandle() == nullptr) return false;
    QWindow* window = control->window()->windowHandle();
    const QPoint at = window->mapFromGlobal(control->mapToGlobal(control->rect().center()));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    return true;
}

/// Shows and paints the main menu, as at the program's start.
inline TMainmenu& main_menu_shown()
{
    TMainmenu& menu = *shell_windows().Mainmenu;
    menu.show();
    menu.FormActivate();
    QApplication::processEvents();
    return menu;
}

/// The main menu's New Game, then the players screen's Start, with the seats
/// as the screen offers them: the map window, or nullptr when the game did
/// not start.
inline TMap* start_game_by_clicks()
{
    TMainmenu& menu = main_menu_shown();
    if (!click_where_drawn(menu.new_game_button)) return nullptr;
    TPlayers* players = shell_windows().Players;
    if (players == nullptr || !click_where_drawn(players->start_button)) return nullptr;
    TMap* map = shell_windows().Map;
    return map != nullptr && map->isVisible() ? map : nullptr;
}

}  // namespace ardensk::bench
