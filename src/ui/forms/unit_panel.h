// The selected-unit panel of the map window ("Panel2", captioned "Selected
// Unit"): its controls, where they stand, and how a unit panel view is
// shown on them.
#pragma once

#include <vector>

#include "platform/gui/form.h"
#include "ui/unit_panel_view.h"

namespace ardensk {

// The panel's rows of the map window's component table, all on "Panel2".
void add_unit_panel_rows(std::vector<gui::ComponentRow>& rows);

// Places the panel's controls inside the panel.
void lay_out_unit_panel(const gui::Form& map);

// Shows the view on the panel's controls.
void apply_unit_panel_view(const gui::Form& map, const UnitPanelView& view);

}  // namespace ardensk
