#include "ui/forms/report_actions.h"

#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"

namespace ardensk {

namespace {

void show_report(const char* window)
{
    if (gui::Form* report = find_shell_window(window)) report->show_modal();
}

}  // namespace

void connect_report_actions(TMap& map)
{
    MapActionHandlers& actions = map.actions;
    actions.set("shownations", [] { show_report("nationsview"); });
    actions.set("showgps", [] { show_report("gps"); });
    actions.set("showpsa", [] { show_report("psa"); });
}

}  // namespace ardensk
