#include "ui/forms/shell_windows.h"

#include <string>

#include "games/forms/bidding_form.h"
#include "games/forms/chat_form.h"
#include "games/forms/players_form.h"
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
#include "ui/forms/political_standings_form.h"
#include "ui/forms/prisoners_form.h"
#include "ui/forms/reactions_form.h"
#include "ui/forms/unit_editor_form.h"
#include "ui/forms/unit_report_form.h"
#include "ui/forms/victory_form.h"
#include "ui/forms/victory_points_form.h"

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
    on_activate = [this] {
        loading_picture->refresh_picture();
        caption_label->set_caption("Loading...");
        caption_label->auto_size();
    };
}

void Twaitbox::FormCreate()
{
    loading_picture->load(".\\Graphics\\ui\\windows\\loading.bmp");
    resize(loading_picture->size().expandedTo(QSize(1, 1)));
    caption_label->set_colours(Qt::yellow, Qt::black, true);
}

ShellWindows& shell_windows()
{
    static ShellWindows windows;
    return windows;
}

gui::Form* find_shell_window(std::string_view name)
{
    for (gui::Form* form : shell_windows().all)
        if (form->form_name() == name) return form;
    return nullptr;
}

namespace {

// Makes the named window and runs its creation; false when the main menu's
// creation ends the program.
bool create_window(ShellWindows& w, std::string_view name)
{
    gui::Form* made = nullptr;
    if (name == "Mainmenu") {
        w.Mainmenu = new TMainmenu();
        w.all.push_back(w.Mainmenu);
        return w.Mainmenu->FormCreate();
    }
    if (name == "Mainsplash") {
        made = w.Mainsplash = new TMainsplash();
    } else if (name == "Players") {
        made = w.Players = new TPlayers();
        w.Players->FormCreate();
    } else if (name == "Map") {
        made = w.Map = new TMap();
        w.Map->FormCreate();
    } else if (name == "waitbox") {
        made = w.waitbox = new Twaitbox();
        w.waitbox->FormCreate();
    } else if (name == "About") {
        made = w.About = new TAbout();
        w.About->FormCreate();
    } else if (name == "surrenderparms") {
        auto* peace = new Tsurrenderparms();
        peace->FormCreate();
        made = peace;
    } else if (name == "seditor") {
        auto* editor = new Tseditor();
        editor->FormCreate();
        made = editor;
    } else if (name == "emailsettings") {
        made = new Temailsettings();
    } else if (name == "Options") {
        auto* options = new TOptions();
        options->FormCreate();
        made = options;
    } else if (name == "money") {
        made = new Tmoney();
    } else if (name == "gov") {
        made = new Tgov();
    } else if (name == "selectmove") {
        made = new Tselectmove();
    } else if (name == "nationlist") {
        made = new Tnationlist();
    } else if (name == "reactions") {
        made = new Treactions();
    } else if (name == "bankstatement") {
        made = new Tbankstatement();
    } else if (name == "prisoners") {
        made = new Tprisoners();
    } else if (name == "Turninfo") {
        made = new TTurninfo();
    } else if (name == "nationsview") {
        made = new Tnationsview();
    } else if (name == "gps") {
        made = new Tgps();
    } else if (name == "psa") {
        made = new Tpsa();
    } else if (name == "unitview") {
        made = new Tunitview();
    } else if (name == "victory") {
        made = new Tvictory();
    } else if (name == "Chat") {
        made = new TChat();
    } else if (name == "bidding") {
        made = new Tbidding();
    } else if (name == "skipform") {
        made = new Tskipform();
#ifdef ARDENSK_VERSION_TYPE_DEV
    } else if (name == "Cheater") {
        // Only a developer build holds the developer dialog.
        made = new TCheater();
#endif
    } else if (name == "uniteditor") {
        made = new Tuniteditor();
    } else if (name == "aidiplomacy") {
        made = new Taidiplomacy();
    } else if (name == "Help") {
        made = w.Help = new THelp();
        w.Help->FormCreate();
    } else {
        made = new TPendingWindow(std::string(name).c_str());
    }
    w.all.push_back(made);
    return true;
}

}  // namespace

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
    setGeometry((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2, kWidth, kHeight);
    notice_label->set_caption("This Window Is Not Available Yet.");
    notice_label->setAlignment(Qt::AlignCenter);
    notice_label->setGeometry(10, 16, kWidth - 20, 40);
    close_button->set_caption("Close");
    close_button->setGeometry((kWidth - 96) / 2, kHeight - 40, 96, 28);
    close_button->on_click = [this] { close_modal(gui::MODAL_CANCEL); hide(); };
    on_key_down = [this](int key) {
        if (key != Qt::Key_Escape) return;
        close_modal(gui::MODAL_CANCEL);
        hide();
    };
}

bool create_shell_windows()
{
    ShellWindows& w = shell_windows();
    for (const char* name : kShellWindowNames)
        if (!create_window(w, name)) return false;
    return true;
}

void close_shell_windows()
{
    ShellWindows& w = shell_windows();
    if (w.Mainsplash) w.Mainsplash->close();
    if (w.waitbox) w.waitbox->close();
    if (w.Mainmenu) w.Mainmenu->hide();
}

void destroy_shell_windows()
{
    ShellWindows& w = shell_windows();
    // The main menu is the main window: the others go first, the last made
    // first.
    for (auto it = w.all.rbegin(); it != w.all.rend(); ++it)
        if (*it != w.Mainmenu) delete *it;
    delete w.Mainmenu;
    w = ShellWindows{};
}

}  // namespace ardensk
