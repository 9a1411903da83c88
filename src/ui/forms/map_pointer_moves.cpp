// The pointer's moves over the map window outside the map picture: over the
// form and its four lower panels each move checks the screen edges, so that
// the bottom edge scrolls over the panels and a scroll stops once the
// pointer leaves the edge over them.
#include <QMouseEvent>

#include "ui/forms/map_form.h"

namespace ardensk {

void TMap::track_pointer_over_panels()
{
    setMouseTracking(true);
    // A control without tracking would swallow the moves over it.
    for (gui::Panel* panel : {action_panel, unit_panel, area_panel, overview_panel}) {
        panel->setMouseTracking(true);
        for (QWidget* control : panel->findChildren<QWidget*>()) control->setMouseTracking(true);
    }
}

bool TMap::over_lower_panel(const QObject* watched) const
{
    for (const QObject* o = watched; o != nullptr && o != this; o = o->parent())
        if (o == action_panel || o == unit_panel || o == area_panel || o == overview_panel) return true;
    return false;
}

void TMap::mouseMoveEvent(QMouseEvent* event)
{
    FormMouseMove(event->globalPosition().toPoint());
    Form::mouseMoveEvent(event);
}

void TMap::FormMouseMove(QPoint global) { check_edge_scroll(global.x(), global.y()); }

}  // namespace ardensk
