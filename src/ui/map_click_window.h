// What the map's click dispatch asks of the map window: redraws, the panels,
// the cursor and the unit pick popup. The map form implements it; the tests
// put a recording double in its place, so that the dispatch runs headless.
// Every method does nothing by default.
#pragma once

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
    /// Makes the area the selected one and brings it into view.
    virtual void select_map_area(int /*area*/) {}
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
};

}  // namespace ardensk
