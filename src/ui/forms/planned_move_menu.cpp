// The map window's AAR menu ("PopupMenu5"), opened by the action
// "aarmodes": five radio items choose whose planned moves the map shows.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "ui/forms/map_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/planned_moves.h"

namespace ardensk {

void TMap::make_planned_move_menu()
{
    aar_menu = new QMenu(this);
    aar_menu->setObjectName("PopupMenu5");
    const char* const names[kAarModeCount] = {"AARModeNone", "AARModeAllunits1", "AARmodeselectedunit",
                                              "AARModeSelectedunitsnation1", "AARModeCurrentnationsunits1"};
    for (int mode = 0; mode < kAarModeCount; ++mode) {
        QAction* item = aar_menu->addAction(aar_mode_caption(mode));
        item->setObjectName(names[mode]);
        item->setCheckable(true);
        item->setChecked(mode == aar_mode);
        // The item's check mark is toggled by the menu before this runs.
        connect(item, &QAction::triggered, this, [this, mode] { aar_mode_item_clicked(mode); });
    }
    actions.set("aarmodes", [this] { aarmodesExecute(); });
}

void TMap::aarmodesExecute() { aar_menu->popup(QCursor::pos()); }

void TMap::aar_mode_item_clicked(int mode)
{
    const QList<QAction*> items = aar_menu->actions();
    if (!items[mode]->isChecked()) return;  // unmarking leaves the arrows as they are
    for (int other = 0; other < kAarModeCount; ++other)
        if (other != mode) items[other]->setChecked(false);
    aar_mode = mode;
    redraw_map_overlays();
    refresh_map();
}

}  // namespace ardensk
