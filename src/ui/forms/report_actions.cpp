#include "ui/forms/report_actions.h"

#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/information_actions.h"
#include "ui/map_actions.h"
#include "ui/unit_report_view.h"

namespace ardensk {

namespace {

void show_report(const char* window)
{
    if (gui::Form* report = find_shell_window(window)) report->show_modal();
}

// What the ally grants shows at once in the panels and the headlines.
void ask_computer_ally(TMap& map)
{
    if (!may_ask_computer_ally()) return;
    gui::Form* requests = find_shell_window("aidiplomacy");
    if (requests == nullptr) return;
    requests->show_modal();
    map.update_nation_panels();
    map.show_headlines();
    map.refresh_map();
}

}  // namespace

void open_unit_report(TMap& map)
{
    gui::Form* report = find_shell_window("unitview");
    if (report == nullptr) return;
    report->Tag = UNIT_REPORT_IN_PLAY;
    // Leaving by Escape or the window's close keeps the map where it was,
    // like the OK button.
    if (report->show_modal() != gui::MODAL_OK || report->Tag < 0) return;
    map.center_map_on_area(report->Tag);
    map.refresh_map();
}

void connect_report_actions(TMap& map)
{
    MapActionHandlers& actions = map.actions;
    actions.set("shownations", [] { show_report("nationsview"); });
    actions.set("showgps", [] { show_report("gps"); });
    actions.set("showpsa", [] { show_report("psa"); });
    actions.set("unitreport", [&map] { open_unit_report(map); });
    actions.set("aitalk", [&map] { ask_computer_ally(map); });
}

}  // namespace ardensk
