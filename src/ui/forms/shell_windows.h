// The program's windows, in a fixed order (the main menu first, so that it
// is the main window): the main menu is made at start, every other window
// the first time it is used, and then shown and hidden until the program
// ends. Windows that later parts of the game bring are added here.
#pragma once

#include <cstddef>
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

// A window that later parts of the game fill: made in its place, titled
// with its name; shown, it says that it is not available yet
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

// The place of a name in kShellWindowNames, or -1 when it names none.
constexpr int shell_window_index(std::string_view name)
{
    for (int i = 0; i < kShellWindowCount; ++i)
        if (name == kShellWindowNames[i]) return i;
    return -1;
}

// The window at place `index` of kShellWindowNames, made and created the
// first time it is asked for while the windows are open (only the main menu
// is made at start); nullptr before create_shell_windows, after
// destroy_shell_windows and for an index outside the names. This is the one
// way to every shell window: the handles and the list below go through it.
gui::Form* shell_window(int index);

// The shell window at that place as its class, through shell_window
// (defined for the classes ShellWindows names).
template <class Window>
Window* shell_window_as(int index);

// A shell window of a known class as its callers hold it: converts to the
// window's pointer, made on first use, or nullptr while the windows are not
// open.
template <class Window>
class ShellWindow {
public:
    constexpr explicit ShellWindow(std::string_view name) : index_(shell_window_index(name)) {}
    Window* get() const { return shell_window_as<Window>(index_); }
    operator Window*() const { return get(); }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }

private:
    int index_;
};

// The shell windows in creation order, each made when first reached, then
// the windows a test adds for find_shell_window (push_back, pop_back).
class ShellWindowList {
public:
    class iterator {
    public:
        iterator(const ShellWindowList* list, int at) : list_(list), at_(at) {}
        gui::Form* operator*() const { return (*list_)[at_]; }
        iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        const ShellWindowList* list_;
        int at_;
    };

    // Every shell window while the windows are open, and the added ones.
    std::size_t size() const { return (open_ ? kShellWindowCount : 0) + added_.size(); }
    gui::Form* operator[](int i) const;
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, static_cast<int>(size())}; }
    void push_back(gui::Form* window) { added_.push_back(window); }
    void pop_back() { added_.pop_back(); }

    // The window at that place of kShellWindowNames when made, else
    // nullptr; nothing is made.
    gui::Form* made_at(int index) const;
    // The shell windows made so far, in creation order; nothing is made.
    std::vector<gui::Form*> made() const;
    // The windows a test added.
    const std::vector<gui::Form*>& added() const { return added_; }

private:
    friend gui::Form* shell_window(int index);
    friend bool create_shell_windows();
    friend void destroy_shell_windows();
    bool open_ = false;
    gui::Form* slots_[kShellWindowCount] = {};
    std::vector<gui::Form*> added_;
};

struct ShellWindows {
    ShellWindow<TMainmenu> Mainmenu{"Mainmenu"};
    ShellWindow<TMainsplash> Mainsplash{"Mainsplash"};
    ShellWindow<TPlayers> Players{"Players"};
    ShellWindow<TMap> Map{"Map"};
    ShellWindow<Twaitbox> waitbox{"waitbox"};
    ShellWindow<TAbout> About{"About"};
    ShellWindow<THelp> Help{"Help"};
    // Every window, in creation order.
    ShellWindowList all;
};

ShellWindows& shell_windows();

// The window of that name (made on first use), or nullptr when the windows
// are not open or no window has that name.
gui::Form* find_shell_window(std::string_view name);

// Opens the windows: makes the main menu and runs its creation, and readies
// what the program's start prepares for the others. Returns false when the
// main menu's creation ends the program.
bool create_shell_windows();

// Closes the splash, the wait box and the main menu, where made: the end of
// the program.
void close_shell_windows();

// Releases every window made (at exit, and between tests).
void destroy_shell_windows();

}  // namespace ardensk
