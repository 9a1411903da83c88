// The map window's command buttons on screen: the tool bar in the top bar
// and the phase buttons on the action panel, wired to the map's named
// actions.
#pragma once

#include "ui/phase_buttons.h"

namespace ardensk {

class TMap;

// Gives the map's actions built so far their handlers, and every toolbar
// and phase button its click.
void connect_command_buttons(TMap& map);

// Places the ten phase buttons on the action panel below its headline
// list, in two rows of five in slot order, each at its own place whichever
// buttons a phase shows.
void lay_out_phase_buttons(const TMap& map);

// Puts the views on the buttons.
void apply_toolbar_view(const TMap& map, const ToolbarView& view);
void apply_phase_buttons_view(const TMap& map, const PhaseButtonsView& view);

}  // namespace ardensk
