// The map window's two rows of command buttons, bound by the game
// definition to named actions: the tool bar (16 buttons in the top bar) and
// the phase buttons (10 on the action panel, two pages, one set per phase).
// This decides which buttons show, with which picture and hint, and runs a
// clicked button's action by name; the map window puts the views on its
// buttons.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/map_actions.h"

namespace ardensk {

inline constexpr int kToolbarButtons = 16;
inline constexpr int kPhaseButtons = 10;

/// What one button shows.
struct ButtonView {
    bool shown = false;   ///< hidden buttons show nothing else
    std::string action;   ///< the action's name from the game definition
    std::string hint;     ///< the hint under the pointer; empty keeps the window's own
    std::string picture;  ///< game path of the button's picture
};

using PhaseButtonsView = std::array<ButtonView, kPhaseButtons>;
using ToolbarView = std::array<ButtonView, kToolbarButtons>;

/// The map window's name of toolbar slot k ("SpeedButton1" ..), "" outside 0..15.
const char* toolbar_button_name(int slot);

/// The message of a button whose name matches no action.
std::string invalid_button_text(int slot);

/// 1 when an action of that name exists and is enabled, else 0.
int is_map_action_enabled(std::string_view name);

/// The tool bar of the game definition: a slot with a name shows its
/// button with the picture "tb<n>.bmp" (a missing picture keeps the
/// window's) and its design hint; an empty slot hides it.
ToolbarView toolbar_view();

/// Runs the action of toolbar slot 0..15; button 1 (slot 0) always runs
/// "mainmenu". A name of no action beeps and says so in a message.
void run_toolbar_button(const MapActionHandlers& handlers, int slot);

/// The phase buttons of phase p on the current page; nothing when they
/// already show that phase and page and `force` is 0. Refreshes the
/// actions' enabled flags from the options; a button shows only for an
/// enabled action.
std::optional<PhaseButtonsView> set_phase_buttons(int phase, int force);

/// Runs the action of phase button 0..9 of the page shown; ignored in view
/// mode (13). A name of no action beeps and says so with the slot.
void run_phase_button(const MapActionHandlers& handlers, int button);

/// The page actions "nextpage" and "prevpage": the page, then the buttons
/// of the current phase.
std::optional<PhaseButtonsView> turn_phase_button_page(int page);

}  // namespace ardensk
