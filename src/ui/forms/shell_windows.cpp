/*
 * Makes the shell's windows when they are first asked for and deletes them together at the end.
 * Each has a fixed index in kShellWindowNames and a slot in the ShellWindowList; shell_window()
 * returns the slot's window, calling make_window() if the slot is empty. create_shell_windows()
 * has to run first: it opens the list, makes the main menu, installs the game's host and starts
 * the play clock. Until then, and again after destroy_shell_windows(), shell_window() gives null.
 * The list and the start's host and clock live in function statics, so every caller shares them.
 */
#include "ui/forms/shell_windows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "games/forms/bidding_form.h"
#include "games/forms/chat_form.h"
#include "games/forms/players_form.h"
#include "model/headlines/headline_log.h"
#include "model/session/game_host.h"
#include "rules/peace/forms/surrender_parms_form.h"
#include "ui/editor/forms/scenario_editor_form.h"
#include "ui/forms/about_form.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/ally_requests_form.h"
#include "ui/forms/economic_summary_form.h"
#include "ui/forms/email_settings_form.h"
#include "ui/forms/help_form.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/manipulation_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/money_form.h"
#include "ui/forms/move_order_form.h"
#include "ui/forms/nation_list_form.h"
#include "ui/forms/nation_status_form.h"
#include "ui/forms/options_form.h"
#include "ui/forms/phase_skips_form.h"
#include "ui/forms/program_host.h"
#include "ui/forms/political_standings_form.h"
#include "ui/forms/prisoners_form.h"
#include "ui/forms/reactions_form.h"
#include "ui/forms/unit_editor_form.h"
#include "ui/forms/unit_report_form.h"
#include "ui/forms/victory_form.h"
#include "ui/forms/victory_points_form.h"
#include "ui/play_clock.h"

namespace ardensk {

TMainsplash::TMainsplash() : Form("Mainsplash") { setWindowFlag(Qt::FramelessWindowHint); }

Twaitbox::Twaitbox() : Form("waitbox")
{
    setWindowFlag(Qt::FramelessWindowHint);
    using gui::component_row;
    create_components({
        component_row<gui::ImageBox>("", "Image1", &loading_picture),
        component_row<gui::Label>("", "Label1", &caption_label),
    });
    // Activation puts the caption back to its standard text, whatever it was set to in between,
    // and then fits the label to it.
    on_activate = [this] {
        loading_picture->refresh_picture();
        caption_label->set_caption("Loading...");
        caption_label->auto_size();
    };
}

void Twaitbox::FormCreate()
{
    loading_picture->load(".\\Graphics\\ui\\windows\\loading.bmp");
    // The window takes the picture's size but is kept at least 1 by 1 pixel, should the picture
    // have no size.
    resize(loading_picture->size().expandedTo(QSize(1, 1)));
    caption_label->set_colours(Qt::yellow, Qt::black, true);
}

ShellWindows& shell_windows()
{
    static ShellWindows windows;
    return windows;
}

namespace {

// What the windows' opening readies besides the main menu: the program's
// host, which reaches the map window (making it on the game's first call),
// and the play clock, which runs from the start and which the map window
// takes over once made.
struct ShellStart {
    ProgramHost host;
    // Null before the start, once the map window is being made, and after the windows are
    // destroyed.
    std::unique_ptr<gui::Timer> clock_before_map;
};

ShellStart& shell_start()
{
    static ShellStart start;
    return start;
}

// Makes a window and stores it before the caller runs FormCreate(). While the constructor runs the
// slot is still null, so a constructor must not ask shell_window() for its own window: that would
// start making another, without end.
template <class Window>
Window* placed(gui::Form*& slot)
{
    auto* window = new Window();
    slot = window;
    return window;
}

// Makes the window at that place into its slot and runs its creation; the
// slot is set first, as a creation may reach its own window. False when
// the main menu's creation ends the program.
bool make_window(int index, gui::Form*& slot)
{
    // The index is not checked here; shell_window() does that before it calls.
    const std::string_view name = kShellWindowNames[index];
    if (name == "Mainmenu") return placed<TMainmenu>(slot)->FormCreate();
    if (name == "Mainsplash") {
        placed<TMainsplash>(slot);
    } else if (name == "Players") {
        placed<TPlayers>(slot)->FormCreate();
    } else if (name == "Map") {
        // The first clock is stopped before the map window exists, so that two clocks never count
        // the play time at once.
        shell_start().clock_before_map.reset();
        placed<TMap>(slot)->FormCreate();
    } else if (name == "waitbox") {
        placed<Twaitbox>(slot)->FormCreate();
    } else if (name == "About") {
        placed<TAbout>(slot)->FormCreate();
    } else if (name == "surrenderparms") {
        placed<Tsurrenderparms>(slot)->FormCreate();
    } else if (name == "seditor") {
        placed<Tseditor>(slot)->FormCreate();
    } else if (name == "emailsettings") {
        placed<Temailsettings>(slot);
    } else if (name == "Options") {
        placed<TOptions>(slot)->FormCreate();
    } else if (name == "money") {
        placed<Tmoney>(slot);
    } else if (name == "gov") {
        placed<Tgov>(slot);
    } else if (name == "selectmove") {
        placed<Tselectmove>(slot);
    } else if (name == "nationlist") {
        placed<Tnationlist>(slot);
    } else if (name == "reactions") {
        placed<Treactions>(slot);
    } else if (name == "bankstatement") {
        placed<Tbankstatement>(slot);
    } else if (name == "prisoners") {
        placed<Tprisoners>(slot);
    } else if (name == "Turninfo") {
        placed<TTurninfo>(slot);
    } else if (name == "nationsview") {
        placed<Tnationsview>(slot);
    } else if (name == "gps") {
        placed<Tgps>(slot);
    } else if (name == "psa") {
        placed<Tpsa>(slot);
    } else if (name == "unitview") {
        placed<Tunitview>(slot);
    } else if (name == "victory") {
        placed<Tvictory>(slot);
    } else if (name == "Chat") {
        placed<TChat>(slot);
    } else if (name == "bidding") {
        placed<Tbidding>(slot);
    } else if (name == "skipform") {
        placed<Tskipform>(slot);
#ifdef ARDENSK_VERSION_TYPE_DEV
    } else if (name == "Cheater") {
        // Only a developer build holds the developer dialog.
        placed<TCheater>(slot);
#endif
    } else if (name == "uniteditor") {
        placed<Tuniteditor>(slot);
    } else if (name == "aidiplomacy") {
        placed<Taidiplomacy>(slot);
    } else if (name == "Help") {
        placed<THelp>(slot)->FormCreate();
    } else {
        // A name in the table with no branch above gets a window with a notice, so that asking for
        // it still yields a form.
        slot = new TPendingWindow(std::string(name).c_str());
    }
    return true;
}

}  // namespace

// Gives the window at that index, making it on the first call; later calls return the same
// pointer. Null while the list is closed or for an index outside the table. The slot is taken by
// reference so that make_window() fills the list itself. Its result can be ignored here, since
// false comes only from the main menu, which create_shell_windows() makes beforehand.
gui::Form* shell_window(int index)
{
    ShellWindowList& list = shell_windows().all;
    if (!list.open_ || index < 0 || index >= kShellWindowCount) return nullptr;
    gui::Form*& slot = list.slots_[index];
    if (slot == nullptr) make_window(index, slot);
    return slot;
}

// The cast is not checked: the index must belong to a window of just that class. Null stays null.
template <class Window>
Window* shell_window_as(int index)
{
    return static_cast<Window*>(shell_window(index));
}
// The template's body is in this source file, so another source can link only against the classes
// named here; a new one needs its own line.
template TMainmenu* shell_window_as<TMainmenu>(int);
template TMainsplash* shell_window_as<TMainsplash>(int);
template TPlayers* shell_window_as<TPlayers>(int);
template TMap* shell_window_as<TMap>(int);
template Twaitbox* shell_window_as<Twaitbox>(int);
template TAbout* shell_window_as<TAbout>(int);
template THelp* shell_window_as<THelp>(int);

// Counts through the shell's windows first and the added ones after them: with the list open,
// index kShellWindowCount + 1 is the second added window, while with it closed index 1 is. Reading
// a shell index makes that window, although the method is const; use made_at() or made() to look
// without making.
gui::Form* ShellWindowList::operator[](int i) const
{
    const int shell = open_ ? kShellWindowCount : 0;
    if (i < 0) return nullptr;
    if (i < shell) return shell_window(i);
    const auto added = static_cast<std::size_t>(i - shell);
    return added < added_.size() ? added_[added] : nullptr;
}

// Looks into the slot without making anything, so null can also mean a window not yet asked for.
gui::Form* ShellWindowList::made_at(int index) const
{
    return open_ && index >= 0 && index < kShellWindowCount ? slots_[index] : nullptr;
}

// The windows come in the table's order, whatever order they were made in, and the main menu is
// first if it exists.
std::vector<gui::Form*> ShellWindowList::made() const
{
    std::vector<gui::Form*> windows;
    for (int i = 0; i < kShellWindowCount; ++i)
        if (gui::Form* window = made_at(i)) windows.push_back(window);
    return windows;
}

// Names in the table go first and make their window if needed; only when that gives null are the
// added windows searched by their form name.
gui::Form* find_shell_window(std::string_view name)
{
    if (gui::Form* window = shell_window(shell_window_index(name))) return window;
    for (gui::Form* window : shell_windows().all.added())
        if (window->form_name() == name) return window;
    return nullptr;
}

TPendingWindow::TPendingWindow(const char* name) : Form(name)
{
    setWindowTitle(QString::fromUtf8(name));
    using gui::component_row;
    create_components({
        component_row<gui::Label>("", "Label1", &notice_label),
        component_row<gui::SpeedButton>("", "closebutton", &close_button),
    });
    constexpr int kWidth = 360;
    constexpr int kHeight = 120;
    const QSize screen = gui::screen_size();
    // Centred on the screen: at 1920 by 1080 the window stands at x 780, y 480.
    setGeometry((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2, kWidth, kHeight);
    notice_label->set_caption("This Window Is Not Available Yet.");
    notice_label->setAlignment(Qt::AlignCenter);
    notice_label->setGeometry(10, 16, kWidth - 20, 40);
    close_button->set_caption("Close");
    close_button->setGeometry((kWidth - 96) / 2, kHeight - 40, 96, 28);
    // close_modal() ends a modal showing, and hide() also takes away a window that was opened with
    // a plain show(). Escape does the same two steps.
    close_button->on_click = [this] { close_modal(gui::MODAL_CANCEL); hide(); };
    on_key_down = [this](int key) {
        if (key != Qt::Key_Escape) return;
        close_modal(gui::MODAL_CANCEL);
        hide();
    };
}

static_assert(shell_window_index("Mainmenu") == 0, "the main menu is made first, so that it is the main window");

bool create_shell_windows()
{
    ShellWindowList& list = shell_windows().all;
    // Opened before the menu is made, as its creation may reach windows through shell_window(),
    // which gives null while the list is closed.
    list.open_ = true;
    // On this way out neither host nor clock is set up, but the list is open and the menu exists,
    // so destroy_shell_windows() must still be called.
    if (!make_window(shell_window_index("Mainmenu"), list.slots_[0])) return false;
    // The log starts empty, as the map window shows it once made.
    clear_headlines();
    ShellStart& start = shell_start();
    install_game_host(&start.host);
    start.clock_before_map = std::make_unique<gui::Timer>();
    start.clock_before_map->on_timer = [] { play_clock_tick(); };
    start.clock_before_map->set_interval(kPlayClockIntervalMs);
    start.clock_before_map->set_enabled(true);
    return true;
}

void close_shell_windows()
{
    const ShellWindowList& list = shell_windows().all;
    // made_at() is used for these three so that a window never asked for is not made merely to be
    // closed.
    if (gui::Form* splash = list.made_at(shell_window_index("Mainsplash"))) splash->close();
    if (gui::Form* wait = list.made_at(shell_window_index("waitbox"))) wait->close();
    if (gui::Form* menu = list.made_at(shell_window_index("Mainmenu"))) menu->hide();
}

void destroy_shell_windows()
{
    ShellWindowList& list = shell_windows().all;
    ShellStart& start = shell_start();
    // Stopped first, so that no tick arrives while the windows are being deleted.
    start.clock_before_map.reset();
    // The host is removed only if it is still the shell's own; one installed since then stays.
    if (&game_host() == &start.host) install_game_host(nullptr);
    // The main menu is the main window: the others go first, the last made
    // first.
    std::vector<gui::Form*> made = list.made();
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (*it != list.slots_[0]) delete *it;
    // Deleting null does nothing, so this also holds when no menu was ever made.
    delete list.slots_[0];
    // Closed only after made() has been read, since a closed list reports no windows. The slots
    // are then emptied so that a later start makes new windows instead of finding deleted ones.
    list.open_ = false;
    std::fill(std::begin(list.slots_), std::end(list.slots_), nullptr);
    // Only the pointers are dropped: the added windows are not deleted here.
    list.added_.clear();
}

}  // namespace ardensk
