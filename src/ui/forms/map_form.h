// The map window: the window in which a game is played. This holds its
// frame (regions, backgrounds, buttons, program texts, the action-name list
// file, the play clock and the file watcher), the headline log and status
// line it shows, and its view of the map picture.
#pragma once

#include <QMenu>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/forms/unit_pick_popup.h"
#include "ui/map_actions.h"

namespace ardensk {

class TMap : public gui::Form {
public:
    TMap();
    ~TMap() override;

    // Creation: loads and lays out everything; returns false when a required
    // file is missing (reported in a message box; the rest is not done).
    bool FormCreate();
    void FormActivate();
    void Timer2Timer();
    void filewatcherTimer();

    // The view.
    void refresh_map();
    void center_map_on_area(int area);
    // Centres the view on the point (x, y) of the map's paint box.
    void center_map_on_view_point(int x, int y);
    void check_edge_scroll(int screen_x, int screen_y);
    // The pointer moved over the form or one of its four lower panels (any
    // control on them), at that screen point: the edge check of scrolling.
    void FormMouseMove(QPoint global);
    void Timer1Timer();
    void place_overview_frame();
    int view_width() const;
    int view_height() const;

    // Loads scenario database slot `slot` of the game definition with its
    // tables, builds the tiles and draws the scenario; 1 loaded, 0 failed.
    int load_scenario(int slot);
    /// Hides the map and shows the main menu, so that the player is never
    /// left without a window.
    void back_to_main_menu();
    void init_map_display();
    /// Shows the running game: the map centred on the current nation's
    /// capital, whose part of which phase it is, the headlines; the map
    /// window comes to the front.
    void show_running_game();

    // The save and load actions ("savegame", "loadgame"), which the main
    // menu's buttons run too. A failure is told in a message; a refused load
    // leaves the game as it was.
    void savegameExecute();
    void loadgameExecute();
    /// Loads the saved game at the path as the load action does once a
    /// file is chosen, and remembers it for the developer's reload.
    void load_game_file(const std::string& path);
    std::string last_loaded_game;  ///< the game file last chosen to load, empty before
    // The loading bar of a game being loaded, "Loading..." over its picture:
    // on the map while the map window is shown, else on the main menu.
    // Closing it puts back what was under it.
    void open_loading_bar();
    void close_loading_bar();
    // The keyboard (map_keys.cpp): a typed character (13 Enter) goes to the
    // typed command line; Ctrl held in a movement phase forms a move stack,
    // released dissolves it; Escape leaves the map mode; F1 in a developer
    // build loads the last game file again.
    void FormKeyPress(char key);
    void FormKeyDown(int key);
    void FormKeyUp(int key, bool ctrl_held);
    // The overview's right-click menu: its three map switches.
    void ShowConquered1Click();
    void ShowFreestates1Click();
    void ShowHomeNation1Click();
    void check_overview_menu();

    // The setup actions ("savesetup", "loadsetup"): a dialog in ".\Setups"
    // for the current nation's setups; a laid-out setup redraws the map.
    void savesetupExecute();
    void loadsetupExecute();

    // The command buttons and the end of a phase (phase_buttons_panel.cpp).
    void show_toolbar_buttons();
    void set_phase_buttons(int phase, int force);
    void endphaseExecute();
    void mainmenuExecute();
    void resumeExecute();
    void skipphasesExecute();
    // The planned-move arrows' menu (planned_move_menu.cpp): "aarmodes"
    // opens it at the cursor; each item's click toggles its own mark, and
    // a marked item makes its mode the map's and redraws.
    void aarmodesExecute();
    MapActionHandlers actions;  ///< what each of the map's named actions runs

    // The headline list and the status line follow the model.
    void show_headlines();
    // Fills the selected-unit panel for the unit; -1 empties it.
    void show_unit_panel(int unit);
    // A press on the map picture (button 0 left, 1 right, 2 middle; paint-box
    // pixels): the map's click dispatch decides what it means.
    void PaintBox1MouseDown(int button, int x, int y);
    // Fills the selected-area panel and its stack grid for the area and
    // shows the nation panels beside it; -1 empties it.
    void show_area_panel(int area);
    // Makes the area the selected one, centres the map on it and shows its
    // panel; a negative area does nothing. The hint is not read.
    void select_map_area(int hint, int area);
    // Shows or hides a side panel by kind; mode -1 toggles, 1 shows, 0 hides.
    void show_map_panel(int kind, int mode);

    // The top bar and the nation panels (nation_panels_window.cpp). The top
    // bar and the current-nation panel follow the local nation.
    void update_nation_panels();
    // Fills the selected-nation panel for the nation (it is shown apart).
    void show_nation_panel(int nation);
    // Fills the free-state panel for the nation (it is shown apart).
    void show_free_state_panel(int nation);
    void show_nation_reinforcements(int nation);
    void show_free_state_reinforcements(int nation);
    // The actions "showselnation" and "showcurrnation": the selected and
    // the current nation's panels shown or hidden.
    void showselnationExecute();
    void showcurrnationExecute();
    // The turn information dialog, shown modally through the window seam
    // (a seam without windows shows nothing).
    void show_turn_info();
    void Label24MouseDown(bool right);
    void SpeedButton32MouseDown(bool right);
    void Label90DblClick();
    void CheckBox1Click();
    void Label58DblClick();
    void Label111DblClick();
    // A click on one of the current-nation panel's nation lists.
    void nation_list_click(const char* list);
    void UpDown1Click();
    void UpDown2Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    // Pops the unit pick popup up at the cursor once a fill of the pick list
    // (unit_pick_list.h) returned true; false when nothing is listed.
    bool popup_unit_pick_menu();
    // The overview picture: a left press moves the view there; a double
    // click switches political shading.
    void Image1MouseDown(int x, int y, bool right);
    void Image1DblClick();
    // The double click on the map at that point of its paint box: forced
    // march, cargo list, re-placing; without a selected unit it centres
    // the map there.
    void PaintBox1DblClick(int x, int y);
    // What the map does after a pick in the popup.
    void apply_unit_pick(const UnitPickOutcome& outcome);
    void ListBox5Click();
    void ListBox5DblClick();
    void ListBox5KeyDown(int key);
    void SelectAll1Click();
    void Clearselectedheadlines1Click();
    void Clearallheadlines1Click();

    gui::PaintBox* map_surface = nullptr;         ///< "PaintBox1": the map, behind every panel
    gui::Panel* top_bar = nullptr;                ///< "toppanel"
    gui::Panel* action_panel = nullptr;           ///< "Panel1": bottom left
    gui::Panel* unit_panel = nullptr;             ///< "Panel2": the selected unit
    gui::Panel* area_panel = nullptr;             ///< "Panel3": the selected area
    gui::Panel* selected_nation_panel = nullptr;  ///< "Panel4", hidden until asked for
    gui::Panel* current_nation_panel = nullptr;   ///< "Panel5", hidden until asked for
    gui::Panel* status_panel = nullptr;           ///< "Panel6": holds the status line
    gui::Panel* overview_panel = nullptr;         ///< "Panel7"
    gui::Panel* free_state_panel = nullptr;       ///< "Panel8", hidden until asked for
    gui::Panel* log_window = nullptr;             ///< "Panel9": the full headline log, hidden
    gui::Panel* filler_panel = nullptr;           ///< "Panel10"
    gui::Label* status_label = nullptr;           ///< "Label3"
    gui::Label* nation_label = nullptr;           ///< "Label24"
    gui::Label* phase_label = nullptr;            ///< "Label93"
    gui::Label* play_clock_label = nullptr;       ///< "Label126"
    gui::ListBox* headline_list = nullptr;        ///< "ListBox5"
    gui::ListBox* full_log_list = nullptr;        ///< "ListBox8"
    gui::ImageBox* overview_picture = nullptr;    ///< "Image1"
    gui::Panel* view_frame = nullptr;             ///< "Shape2": the view's frame on the overview
    gui::ImageBox* filler_picture = nullptr;      ///< "fillerimage"
    gui::SpeedButton* phase_help_button = nullptr;  ///< "SpeedButton32"
    gui::Timer edge_scroll_timer;                 ///< "Timer1"
    gui::Timer play_clock_timer;                  ///< "Timer2"
    gui::Timer file_watch_timer;                  ///< "filewatcher"
    QMenu* overview_menu = nullptr;               ///< "PopupMenu2": the overview's map switches
    QMenu* headline_menu = nullptr;               ///< "PopupMenu3": the headline list's commands
    QMenu* aar_menu = nullptr;                    ///< "PopupMenu5": whose planned moves are shown
    std::unique_ptr<UnitPickPopup> unit_pick_popup;  ///< "PopupMenu1": the units to pick from

    // The cursor position of the last edge check, in screen pixels.
    int cursor_x = 0;
    int cursor_y = 0;
    // "Map Scroll Delay": ticks of 10 ms; 10 switches edge scrolling off.
    int map_scroll_delay = 2;

private:
    std::vector<gui::ComponentRow> component_table();
    void make_regions();
    void connect_handlers();
    void connect_nation_panel_handlers();
    void make_planned_move_menu();
    void connect_keyboard();
    // The map sees every key first, also one meant for a control on it
    // (the headline list): its controls' key events are previewed here and
    // then go to the control as before; one event is handled once.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The pointer's moves over the lower panels reach the window through
    // every control on them (map_pointer_moves.cpp).
    void track_pointer_over_panels();
    bool over_lower_panel(const QObject* watched) const;
    bool was_previewed(const QKeyEvent* event) const;
    // The arrow keys scroll the map by a step, unless a text field of the
    // window has the keyboard and takes them itself.
    void scroll_by_arrow_key(int key);
    struct PreviewedKey {
        const QEvent* event = nullptr;
        int type = 0;
        int key = 0;
        unsigned long timestamp = 0;
    };
    PreviewedKey previewed_key;  ///< the key event a control's preview handled last
    void aar_mode_item_clicked(int mode);
    void load_backgrounds();
    void lay_out_panels();
    int local_nation() const;
    int current_player_type() const;
    void set_communication_buttons();
    void toggle_map_switch(int item);
    void show_overview();
    void draw_map_notice(const char* text);
    // The map tiles, pictures and overview of the scenario in the store.
    void build_scenario_pictures();

    gui::ImageBox* background(const char* name) const;
};

}  // namespace ardensk
