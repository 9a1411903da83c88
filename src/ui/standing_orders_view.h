// The standing orders dialog without its window: which lists and headings
// it shows for a kind of orders, what they hold and select for the unit,
// and how OK stores the selections back into the unit.
#pragma once

#include <string>
#include <vector>

#include "rules/orders/standing_orders.h"

namespace ardensk {

/// One list of the dialog with its heading.
struct StandingOrdersList {
    bool shown = false;               ///< the list and its heading are visible
    std::string heading;              ///< Label2 .. Label4
    std::vector<std::string> items;   ///< the list's items
    int selected = -1;                ///< the item selected, -1 none
};

/// The dialog for one unit and kind.
struct StandingOrdersDialog {
    int kind = -1;                    ///< STANDING_ORDERS_KIND, -1 none
    int unit = -1;                    ///< the unit whose orders are edited, -1 none
    std::string title;                ///< Label1
    StandingOrdersList lists[3];      ///< ListBox1 .. ListBox3
};

/// The dialog as it opens for the unit and kind; kind -1 and no lists for
/// an unknown kind or a unit not in use.
StandingOrdersDialog open_standing_orders(int kind, int unit);

/// OK: stores the lists' selections into the unit through its standing
/// orders; false (nothing stored) for a dialog of no unit or kind.
bool store_standing_orders(const StandingOrdersDialog& dialog);

}  // namespace ardensk
