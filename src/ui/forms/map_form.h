// The map window: the window in which a game is played. This holds its
// frame (regions, backgrounds, buttons, program texts, the action-name list
// file, the play clock and the file watcher), the headline log and status
// line it shows, and its view of the map picture.
#pragma once

#include <QMenu>
#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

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
    void check_edge_scroll(int screen_x, int screen_y);
    void Timer1Timer();
    void place_overview_frame();
    int view_width() const;
    int view_height() const;

    // Loads scenario database slot `slot` of the game definition with its
    // tables, builds the tiles and draws the scenario; 1 loaded, 0 failed.
    int load_scenario(int slot);
    void init_map_display();
    // The overview's right-click menu: its three map switches.
    void ShowConquered1Click();
    void ShowFreestates1Click();
    void ShowHomeNation1Click();
    void check_overview_menu();

    // The headline list and the status line follow the model.
    void show_headlines();
    void ListBox5Click();
    void ListBox5DblClick();
    void ListBox5KeyDown(int key);
    void SelectAll1Click();
    void Clearselectedheadlines1Click();
    void Clearallheadlines1Click();

    gui::PaintBox* PaintBox1;
    gui::Panel* toppanel;
    gui::Panel* Panel1;
    gui::Panel* Panel2;
    gui::Panel* Panel3;
    gui::Panel* Panel4;
    gui::Panel* Panel5;
    gui::Panel* Panel6;
    gui::Panel* Panel7;
    gui::Panel* Panel8;
    gui::Panel* Panel9;
    gui::Panel* Panel10;
    gui::Label* Label3;    // status line
    gui::Label* Label24;   // nation
    gui::Label* Label93;   // phase
    gui::Label* Label126;  // play clock
    gui::ListBox* ListBox5;
    gui::ListBox* ListBox8;
    gui::ImageBox* Image1;  // the overview
    gui::Panel* Shape2;     // the view frame on the overview
    gui::ImageBox* fillerimage;
    gui::SpeedButton* SpeedButton32;
    gui::Timer Timer1;
    gui::Timer Timer2;
    gui::Timer filewatcher;
    QMenu* PopupMenu2;  // the overview's map switches
    QMenu* PopupMenu3;  // the headline list's commands

    // The cursor position of the last edge check, in screen pixels.
    int cursor_x = 0;
    int cursor_y = 0;
    // "Map Scroll Delay": ticks of 10 ms; 10 switches edge scrolling off.
    int map_scroll_delay = 2;

private:
    void make_regions();
    void load_backgrounds();
    void lay_out_panels();
    int local_nation() const;
    int current_player_type() const;
    void set_communication_buttons();
    void toggle_map_switch(int item);
    void show_overview();
    void draw_map_notice(const char* text);

    gui::ImageBox* background(const char* name) const;
};

// The map window's hidden lists' load failure and picture failures end its
// creation with this message.
std::string file_error_text(const std::string& path);

}  // namespace ardensk
