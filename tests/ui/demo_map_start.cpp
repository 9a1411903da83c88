/*
 * Passes the map's own scenario loader to the hot-seat start, and shows the window only once that
 * start has succeeded.
 */
#include "demo_map_start.h"

#include <QApplication>

#include "demo_hot_seat.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk::test {

TMap* start_map_with_humans(const std::vector<int>& humans)
{
    TMap* map = shell_windows().Map;
    if (!start_hot_seat([map](int slot) { return map->load_scenario(slot); }, humans)) return nullptr;
    map->show_running_game();
    QApplication::processEvents();
    return map;
}

}  // namespace ardensk::test
