// The standing orders dialog (Tgendlg): three lists under their headings,
// OK and Cancel. The caller sets Tag to the kind of orders and unit_selected
// to the unit, then shows it modally; the lists come from the headless view.
#pragma once

#include "platform/gui/form.h"
#include "ui/standing_orders_view.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ardensk {

class Tgendlg : public gui::Form {
public:
    explicit Tgendlg(QWidget* parent = nullptr);

    /// Fills the title, headings and lists for Tag and unit_selected.
    void FormActivate();
    /// OK: stores the selections into the unit and closes with OK.
    void SpeedButton1Click();
    /// Cancel: closes with cancel; nothing is stored.
    void SpeedButton2Click();

    QLabel* Label1 = nullptr;
    QLabel* heading[3] = {};        ///< Label2 .. Label4
    QListWidget* list[3] = {};      ///< ListBox1 .. ListBox3
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

private:
    StandingOrdersDialog dialog_;
};

}  // namespace ardensk
