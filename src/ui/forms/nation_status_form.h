// Tnationsview: the modal nation status overview that the map's
// shownations action opens, one grid of how every major power in play
// stands toward every nation in play; it shows what nation_status_view
// works out.
#pragma once

#include <QTableWidget>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class Tnationsview : public gui::Form {
public:
    Tnationsview();

    /// Builds the grid from the game now and centres the title.
    void FormActivate();

    gui::ImageBox* nationsviewbkgnd = nullptr;
    gui::Label* Label1 = nullptr;              ///< the title
    QTableWidget* StringGrid1 = nullptr;       ///< the majors' columns over every nation's row
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK
};

}  // namespace ardensk
