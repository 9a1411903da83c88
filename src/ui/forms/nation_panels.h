// The map window's top bar figures and its three nation panels: the
// current-nation panel ("Panel5", "Current Nation"), the selected-nation
// panel ("Panel4", "Selected Nation") and the free-state panel ("Panel8",
// "Free State Status"): their controls, where they stand, and how the views
// of top_bar_view.h and nation_panel_view.h are shown on them.
#pragma once

#include <vector>

#include "platform/gui/form.h"
#include "ui/nation_panel_view.h"
#include "ui/top_bar_view.h"

namespace ardensk {

/// Which of the two reinforcement schedules.
enum class ScheduleKind { current_nation, free_state };

// The panels' rows of the map window's component table.
void add_nation_panel_rows(std::vector<gui::ComponentRow>& rows);

// Places the panels' controls and sets their captions.
void lay_out_nation_panels(const gui::Form& map);

// Shows the view on the top bar's labels, the date and the play flag.
void apply_top_bar_view(const gui::Form& map, const TopBarView& view);

// The top bar's flag image ("panelplayflag") shows the nation's play flag,
// centred in its panel; hidden for a nation without one.
void show_play_flag(const gui::Form& map, int nation);

// Shows the view on the current-nation panel (its schedule apart).
void apply_current_nation_view(const gui::Form& map, const CurrentNationPanelView& view);

// Shows the view on the selected-nation panel; it does not show the panel.
void apply_selected_nation_view(const gui::Form& map, const SelectedNationPanelView& view);

// Shows the view on the free-state panel; it does not show the panel.
void apply_free_state_view(const gui::Form& map, const FreeStatePanelView& view);

// Shows a schedule on its panel's labels.
void apply_schedule_view(const gui::Form& map, ScheduleKind kind, const ReinforcementScheduleView& view);

// The position of a schedule's up-down control.
int schedule_position(const gui::Form& map, ScheduleKind kind);

// Sets both schedules' up-downs to the first position, which becomes their
// lowest (when play resumes).
void reset_schedule_positions(const gui::Form& map);

}  // namespace ardensk
