// Tunitview: the modal full unit report that the map's unitreport action
// opens: the local nation's units in a grid in three modes, a button that
// sends the map to the selected unit, and a double click that offers a
// prisoner leader's release; it shows what unit_report_view works out.
#pragma once

#include <QTableWidget>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/unit_report_view.h"

namespace ardensk {

class Tunitview : public gui::Form {
public:
    Tunitview();

    /// Fills the grid in the mode of the Tag (0 units in play, 1 prisoners,
    /// 2 units not yet available).
    void FormActivate();

    /// The report the grid shows.
    const UnitReport& report() const { return report_; }

    gui::ImageBox* unitviewbkgnd = nullptr;
    gui::Label* Label1 = nullptr;              ///< the title
    QTableWidget* StringGrid1 = nullptr;       ///< the units, a header row above them
    gui::SpeedButton* SpeedButton1 = nullptr;  ///< OK: the Tag becomes -1
    gui::SpeedButton* SpeedButton2 = nullptr;  ///< the units in play
    gui::SpeedButton* SpeedButton3 = nullptr;  ///< the prisoners
    gui::SpeedButton* SpeedButton4 = nullptr;  ///< the units not yet available
    gui::SpeedButton* SpeedButton5 = nullptr;  ///< to the selected unit: the Tag becomes its area

private:
    void show_mode(int mode);
    void SpeedButton5Click();
    void StringGrid1DblClick(int row);

    UnitReport report_;
};

}  // namespace ardensk
