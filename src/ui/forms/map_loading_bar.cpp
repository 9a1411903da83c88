// The loading bar a game's load shows: on the map picture while the map
// window is up, and on the main menu's own small box when the game is
// loaded from the menu, so that the player sees it wherever he asked.
#include <QColor>

#include "ui/forms/loading_bar.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {

namespace {

constexpr const char* kLoadingPicture = ".\\Graphics\\ui\\windows\\loading.bmp";
constexpr const char* kLoadingCaption = "Loading...";

gui::PaintBox* loading_bar_place(TMap& map)
{
    if (map.isVisible()) return map.map_surface;
    TMainmenu* menu = shell_windows().Mainmenu;
    return menu != nullptr && menu->isVisible() ? menu->show_loading_box(kLoadingPicture) : nullptr;
}

}  // namespace

// The load runs without returning to the event loop: the bar is painted at
// once.
void TMap::open_loading_bar()
{
    gui::PaintBox* place = loading_bar_place(*this);
    loading_bar_init(-1, -1, 0, 0, place, kLoadingPicture, QColor(0, 0, 0), QColor(255, 0, 0));
    loading_bar_update(0, 0, kLoadingCaption);
    if (place != nullptr) place->repaint();
}

void TMap::close_loading_bar()
{
    loading_bar_update(1, 0, "");
    if (TMainmenu* menu = shell_windows().Mainmenu) menu->hide_loading_box();
}

}  // namespace ardensk
