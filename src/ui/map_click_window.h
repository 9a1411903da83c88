// What the map's click dispatch, its actions and the end of a phase ask of
// the map window: redraws, the panels, the cursor, the unit pick popup, the
// phase buttons and the windows shown from the map. Every method is pure:
// the map form implements all of them, and the tests put a null or a
// recording window in its place, so that the dispatch and the end of a
// phase run headless. A twin is handed this window as a parameter; what
// the logic below the twins asks of the windows (the battle window, the
// headlines, the computer's moves) is the game host's (game_host.h).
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
    virtual void redraw_map_overlays() = 0;
    /// Copies the part of the map in view onto the window.
    virtual void refresh_map() = 0;
    /// Every overlay redrawn and the view refreshed.
    void redraw_map()
    {
        redraw_map_overlays();
        refresh_map();
    }
    /// Draws one area's counters again (`flag` 1 also its neighbours').
    virtual void draw_area_units(int area, int flag) = 0;
    /// Colours every area by its controller.
    virtual void colour_areas_by_control() = 0;
    /// Outlines the areas of the unit's home provinces.
    virtual void outline_home_province_areas(int unit) = 0;
    /// Frames the controls of the list screen drawn over the map.
    virtual void frame_screen_controls() = 0;
    /// Fills the selected-unit panel; -1 empties it.
    virtual void show_unit_panel(int unit) = 0;
    /// Fills the selected-area panel; -1 empties it.
    virtual void show_area_panel(int area) = 0;
    /// Makes the area the selected one and brings it into view: its panel
    /// filled, the map refreshed.
    virtual void select_map_area(int area) = 0;
    /// The map centred on the area and refreshed.
    virtual void center_map_on_area(int area) = 0;
    /// The nation panels and the top bar follow the game state.
    virtual void update_nation_panels() = 0;
    /// The panel of a free state (a minor) follows the game state.
    virtual void show_free_state_panel(int nation) = 0;
    /// The cursor over the map.
    virtual void set_map_cursor(MapCursor cursor) = 0;
    /// Offers the units of a box in the unit pick popup at the mouse cursor:
    /// true when it found units to offer and popped up.
    virtual bool pop_up_stack_pick(int area, int box) = 0;
    /// Pops the unit pick popup up at the mouse cursor with what the pick
    /// list holds: true when it held anything.
    virtual bool pop_up_unit_pick() = 0;
    /// Fills the selected-nation panel for the nation.
    virtual void show_nation_panel(int nation) = 0;
    /// Outlines the land areas next to the area that the unit may land in.
    virtual void outline_landing_areas(int unit, int from_area) = 0;
    /// Outlines an area whose battle awaits the local nation (its battle
    /// file arrived), the view refreshed.
    virtual void outline_battle_area(int area) = 0;
    /// Shows the standing orders dialog, modally, with its Tag set to the
    /// kind of orders (STANDING_ORDERS_KIND) for the selected unit.
    virtual void show_standing_orders(int kind) = 0;
    /// Shows the order-of-moves dialog, modally, for phase index `index`
    /// (0..9); each arrow pressed in it moves the holder at once.
    virtual void show_move_order(int index) = 0;
    /// Shows the money dialog, modally, for `payer` taking an amount out of
    /// its treasury for `use` (MONEY_USE: a gift to `recipient`, or funds for
    /// a move on a minor): the amount chosen, 0..the treasury, or -1 when the
    /// player cancelled.
    virtual int ask_money(int use, int payer, int recipient) = 0;
    /// Shows the nation choice dialog, modally, titled `title`, over the
    /// nations 0..9 marked 1 in nation_marks: the last nation ticked, or -1
    /// when the player cancelled or ticked none. On OK the listed nations'
    /// marks hold 1 ticked, -1 not; on Cancel the marks stay.
    virtual int choose_nations(const std::string& title) = 0;
    /// Shows the builds and transfers dialog, modally, with its Tag set to
    /// the nation, over the prepared transfer state: 1 OK, 2 Cancel.
    virtual int show_xfer_dialog(int tag) = 0;
    /// Shows the e-mail administration menu, modally.
    virtual void show_pbem_admin_menu() = 0;
    /// Puts the game definition's first scenario on the map for the
    /// scenario editor: loads it, hides the main menu, shows the editor's
    /// phase and tool-bar buttons and the map window. True when it loaded.
    virtual bool open_map_in_editor() = 0;
    /// Shows the scenario editor's window beside the map (not modally).
    virtual void show_scenario_editor() = 0;
    /// Pops the editor's area menu up at the mouse cursor (its items run
    /// "Add To/Create Garrison", "Add Province" and "Create Kingdom").
    virtual void pop_up_editor_area_menu() = 0;

    // The end of a phase.
    /// The victory window for the winner: the map hidden, the main menu
    /// shown, the victory window shown modally.
    virtual void show_victory(int winner) = 0;
    /// The map hidden and the main menu shown (after a password violation).
    virtual void back_to_main_menu() = 0;
    /// The phase buttons put on the window.
    virtual void show_phase_buttons(const PhaseButtonsView& view) = 0;
    /// "Rewind Moves" and "Show Moves" enabled, the selected-nation and
    /// free-state panels hidden.
    virtual void after_phase_ended() = 0;
    /// The top bar, the nation panels and the control colours of the map
    /// for the nation now to play.
    virtual void show_turn() = 0;
    /// Runs another map action by name ("pbemfastforward").
    virtual void run_action(std::string_view name) = 0;
    /// The open dialog "Load Battle" for a battle file of e-mail play
    /// ("Battle Files|*.battle" in ".\\Battles"): the chosen file's path, or
    /// nothing when the player cancelled.
    virtual std::optional<std::string> choose_battle_file() = 0;
    /// The open dialog titled `title` over ".\\commin" for a file of play
    /// by e-mail ("<description>|<pattern>" filters): the chosen file's
    /// path, or nothing when the player cancelled.
    virtual std::optional<std::string> choose_comm_file(const std::string& title, const std::string& filter) = 0;
    /// The chat window shown, not modally (hidden first when it is shown).
    virtual void show_chat_window() = 0;
};

}  // namespace ardensk
