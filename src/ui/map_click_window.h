// What the map's click dispatch, its actions and the end of a phase ask of
// the map window: redraws, the panels, the cursor, the unit pick popup, the
// phase buttons and the windows shown from the map. The map form implements
// it; the tests put recording doubles in its place, so that the dispatch
// and the end of a phase run headless. Every method does nothing by default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/phase_buttons.h"

namespace ardensk {

/// The cursors the dispatch puts on the map.
enum class MapCursor { normal = 0, drag = 1 };

class MapClickWindow {
public:
    virtual ~MapClickWindow() = default;

    /// Draws every overlay of the map into the tiles again.
    virtual void redraw_map_overlays() {}
    /// Copies the part of the map in view onto the window.
    virtual void refresh_map() {}
    /// Every overlay redrawn and the view refreshed.
    void redraw_map()
    {
        redraw_map_overlays();
        refresh_map();
    }
    /// Draws one area's counters again (`flag` 1 also its neighbours').
    virtual void draw_area_units(int /*area*/, int /*flag*/) {}
    /// Colours every area by its controller.
    virtual void colour_areas_by_control() {}
    /// Outlines the areas of the unit's home provinces.
    virtual void outline_home_province_areas(int /*unit*/) {}
    /// Frames the controls of the list screen drawn over the map.
    virtual void frame_screen_controls() {}
    /// Fills the selected-unit panel; -1 empties it.
    virtual void show_unit_panel(int /*unit*/) {}
    /// Fills the selected-area panel; -1 empties it.
    virtual void show_area_panel(int /*area*/) {}
    /// Makes the area the selected one and brings it into view: its panel
    /// filled, the map refreshed.
    virtual void select_map_area(int /*area*/) {}
    /// The map centred on the area and refreshed.
    virtual void center_map_on_area(int /*area*/) {}
    /// The nation panels and the top bar follow the game state.
    virtual void update_nation_panels() {}
    /// The panel of a free state (a minor) follows the game state.
    virtual void show_free_state_panel(int /*nation*/) {}
    /// The cursor over the map.
    virtual void set_map_cursor(MapCursor /*cursor*/) {}
    /// Offers the units of a box in the unit pick popup at the mouse cursor:
    /// true when it found units to offer and popped up.
    virtual bool pop_up_stack_pick(int /*area*/, int /*box*/) { return false; }
    /// Pops the unit pick popup up at the mouse cursor with what the pick
    /// list holds: true when it held anything.
    virtual bool pop_up_unit_pick() { return false; }
    /// Fills the selected-nation panel for the nation.
    virtual void show_nation_panel(int /*nation*/) {}
    /// Outlines the land areas next to the area that the unit may land in.
    virtual void outline_landing_areas(int /*unit*/, int /*from_area*/) {}
    /// Shows the battle window, modally, for the battle of the area's slot.
    virtual void show_battle_window(int /*area*/, int /*slot*/) {}
    /// Shows the standing orders dialog, modally, with its Tag set to the
    /// kind of orders (STANDING_ORDERS_KIND) for the selected unit.
    virtual void show_standing_orders(int /*kind*/) {}
    /// Puts the game definition's first scenario on the map for the
    /// scenario editor: loads it, hides the main menu, shows the editor's
    /// phase and tool-bar buttons and the map window. True when it loaded.
    virtual bool open_map_in_editor() { return false; }
    /// Shows the scenario editor's window beside the map (not modally).
    virtual void show_scenario_editor() {}
    /// Pops the editor's area menu up at the mouse cursor (its items run
    /// "Add To/Create Garrison", "Add Province" and "Create Kingdom").
    virtual void pop_up_editor_area_menu() {}

    // The end of a phase.
    /// The victory window for the winner: the map hidden, the main menu
    /// shown, the victory window shown modally.
    virtual void show_victory(int /*winner*/) {}
    /// The map hidden and the main menu shown (after a password violation).
    virtual void back_to_main_menu() {}
    /// The phase buttons put on the window.
    virtual void show_phase_buttons(const PhaseButtonsView& /*view*/) {}
    /// "Rewind Moves" and "Show Moves" enabled, the selected-nation and
    /// free-state panels hidden.
    virtual void after_phase_ended() {}
    /// The top bar, the nation panels and the control colours of the map
    /// for the nation now to play.
    virtual void show_turn() {}
    /// Runs another map action by name ("pbemfastforward").
    virtual void run_action(std::string_view /*name*/) {}
    /// The open dialog "Load Battle" for a battle file of e-mail play
    /// ("Battle Files|*.battle" in ".\\Battles"): the chosen file's path, or
    /// nothing when the player cancelled.
    virtual std::optional<std::string> choose_battle_file() { return std::nullopt; }
};

}  // namespace ardensk
