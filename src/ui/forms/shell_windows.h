// The program's windows, created once at start in a fixed order (the main
// menu first, so that it is the main window) and shown and hidden until
// the program ends. Windows that later parts of the game bring are added
// here as they are built.
#pragma once

#include <iterator>
#include <string_view>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class TMainmenu;
class TMap;
class TPlayers;
class TAbout;
class THelp;

// A plain borderless window without content.
class TMainsplash : public gui::Form {
public:
    TMainsplash();
};

// A borderless window with the loading picture and its yellow caption.
class Twaitbox : public gui::Form {
public:
    Twaitbox();
    void FormCreate();
    gui::ImageBox* loading_picture = nullptr;  ///< "Image1"
    gui::Label* caption_label = nullptr;       ///< "Label1"
};

// A window that later parts of the game fill: created at start in its
// place, titled with its name; shown, it says that it is not available yet
// and closes by its Close button or Escape, so that a player is never left
// in front of a window he cannot leave.
class TPendingWindow : public gui::Form {
public:
    explicit TPendingWindow(const char* name);
    gui::Label* notice_label = nullptr;       ///< "Label1"
    gui::SpeedButton* close_button = nullptr;  ///< "closebutton"
};

// The program's windows in creation order, by name.
inline constexpr const char* kShellWindowNames[] = {
    "Mainmenu", "Mainsplash", "Players",    "Map",        "Turninfo",       "Cheater",    "combatscr", "waitbox",
    "xfer",     "money",      "gov",        "gps",        "psa",            "bankstatement", "playerqa", "victory",
    "Options",  "About",      "selectmove", "gendlg",     "pbemadmin",      "unitview",   "prisoners", "externalcombat",
    "nationsview", "aidiplomacy", "Chat",   "nationlist", "textentry",      "reactions",  "surrenderparms", "bidding",
    "seditor",  "skipform",   "uniteditor", "emailsettings", "Help"};
inline constexpr int kShellWindowCount = static_cast<int>(std::size(kShellWindowNames));

struct ShellWindows {
    TMainmenu* Mainmenu = nullptr;
    TMainsplash* Mainsplash = nullptr;
    TPlayers* Players = nullptr;
    TMap* Map = nullptr;
    Twaitbox* waitbox = nullptr;
    TAbout* About = nullptr;
    THelp* Help = nullptr;
    // Every window made so far, in creation order.
    std::vector<gui::Form*> all;
};

ShellWindows& shell_windows();

// The window of that name, or nullptr before it is made.
gui::Form* find_shell_window(std::string_view name);

// Creates the windows in order, running each one's creation. Returns false
// when the main menu's creation ends the program.
bool create_shell_windows();

// Closes the splash, the wait box and the main menu: the end of the program.
void close_shell_windows();

// Releases every window (at exit, and between tests).
void destroy_shell_windows();

}  // namespace ardensk
