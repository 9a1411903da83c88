/*
 * Runs the main menu from its creation to the end of the program. FormCreate checks memory, starts
 * the intro video when is_dev_build() is false, loads and centres the pictures and lays out the
 * buttons; the video's callback brings the hidden controls back and starts the music. FormActivate
 * tests the game definition at each activation and ends the program when it reports a problem.
 * Clicks that concern other windows go through the shell window lookups, which may give null. Once
 * ending_ is set, activation does nothing more.
 */
#include "ui/forms/main_menu_form.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdio>

#include "games/forms/players_form.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/rule_options.h"
#include "model/session/config_file.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/gui/bitmap.h"
#include "platform/window_seam.h"
#include "turns/phase_search.h"
#include "ui/companion_programs.h"
#include "ui/editor_actions.h"
#include "ui/forms/about_form.h"
#include "ui/forms/developer_dialog_opening.h"
#include "ui/forms/help_form.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/main_menu_startup.h"
#include "ui/shell_texts.h"

namespace ardensk {

namespace {

const char* const kIntroVideo = ".\\Graphics\\videos\\BrennickLogo.avi";
const char* const kTitlePicture = ".\\Graphics\\ui\\windows\\mmtitle.bmp";
const char* const kIntroMusic = ".\\Sounds\\intro.wav";

}  // namespace

TMainmenu::TMainmenu() : Form("Mainmenu")
{
    using gui::component_row;
    create_components({
        component_row<gui::ImageBox>("", "Image1", &title_picture),
        component_row<gui::SpeedButton>("", "mmb1", &new_game_button),
        component_row<gui::SpeedButton>("", "mmb2", &load_button),
        component_row<gui::SpeedButton>("", "mmb3", &save_button),
        component_row<gui::SpeedButton>("", "mmb4", &resume_button),
        component_row<gui::SpeedButton>("", "mmb5", &options_button),
        component_row<gui::SpeedButton>("", "mmb6", &about_button),
        component_row<gui::SpeedButton>("", "mmb7", &exit_button),
        component_row<gui::SpeedButton>("", "mmb8", &help_button),
        component_row<gui::SpeedButton>("", "mmb9", &bidding_button),
        component_row<gui::SpeedButton>("", "editor", &editor_button),
        component_row<gui::Label>("", "Label1", &version_label),
        component_row<gui::Label>("", "Label3", &credit_label),
        component_row<gui::Panel>("", "Panel1", &video_panel),
        component_row<gui::PaintBox>("", "loadingbox", &loading_box),
    });
    // These three start hidden: the video panel is shown when the intro starts, and the loading
    // box by show_loading_box.
    video_panel->hide();
    loading_box->hide();
    editor_button->hide();
    for (gui::Label* label : {version_label, credit_label}) label->set_colours(Qt::white, Qt::black, true);

    new_game_button->on_click = [this] { mmb1Click(); };
    load_button->on_click = [this] { mmb2Click(); };
    save_button->on_click = [this] { mmb3Click(); };
    // The resume button runs the map's "resume" action.
    resume_button->on_click = [] {
        // The map is looked up at the moment of the click, not captured here, so this window can
        // be built before the map exists; without a map the click does nothing.
        if (TMap* map = shell_windows().Map) map->resumeExecute();
    };
    options_button->on_click = [] {
        if (gui::Form* options = find_shell_window("Options")) options->show_modal();
    };
    about_button->on_click = [this] { mmb6Click(); };
    exit_button->on_click = [this] { mmb7Click(); };
    help_button->on_click = [this] { mmb8Click(); };
    bidding_button->on_click = [] {
        if (gui::Form* bidding = find_shell_window("bidding")) bidding->show_modal();
    };
    // The editor button runs the map's "editor" action.
    editor_button->on_click = [] {
        if (TMap* map = shell_windows().Map) {
            MapFormClicks window(*map);
            editor_action(window);
        }
    };
    on_activate = [this] { FormActivate(); };
    on_key_down = [this](int) { stop_intro_video(); };
    on_mouse_down = [this] { stop_intro_video(); };
    // The panel lies over the window and has its own mouse handler, so a click on the video itself
    // needs this line to stop it.
    video_panel->on_mouse_down = [this] { stop_intro_video(); };
}

std::vector<gui::SpeedButton*> TMainmenu::all_buttons() const
{
    return {new_game_button, load_button, save_button,    resume_button,  options_button, about_button,
            exit_button,     help_button, bidding_button, editor_button};
}

// Returns false after a message in two cases, too little memory or a picture that does not load,
// and sets ending_ in both so that a later activation stays silent. A missing game definition is
// no failure here: the pictures and show() are skipped, and the result is still true.
bool TMainmenu::FormCreate()
{
    const MainMenuStart start = start_main_menu(free_memory());
    if (!start.enough_memory) {
        window_seam().show_message(kMemoryProblemTitle, start.memory_message, false);
        ending_ = true;
        return false;
    }
    setWindowFlag(Qt::FramelessWindowHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    if (!is_dev_build()) {
        // The controls stay hidden while the intro plays; MediaPlayer1Notify shows them again.
        show_menu_controls(false);
        video_panel->resize(320, 240);
        const QSize screen = gui::screen_size();
        // Centres the panel on the screen: at 1920 by 1080 its corner lands at (1920 - 320) / 2 =
        // 800 and (1080 - 240) / 2 = 420.
        video_panel->move((screen.width() - video_panel->width()) / 2, (screen.height() - video_panel->height()) / 2);
        video_panel->show();
        video_ = std::make_unique<gui::VideoPlayer>(video_panel);
        video_->play(kIntroVideo, [this] { MediaPlayer1Notify(); });
    }

    if (start.definition_found) {
        title_picture->move(0, 0);
        setWindowTitle(QString::fromLocal8Bit(start.title.c_str()));
        const std::string missing = load_menu_pictures();
        if (!missing.empty()) {
            // Without its pictures the menu would show empty places; the
            // player learns which file is missing instead.
            stop_intro_video();
            // The video is stopped before the message, so that it does not play on behind it.
            show_message_box(file_error_text(missing));
            ending_ = true;
            return false;
        }
        fill_screen();
        const QSize screen = gui::screen_size();
        int left = 0;
        int top = 0;
        // A picture smaller than the screen is centred, and one as large or larger starts at 0. A
        // width of 1024 on a 1920 screen gives (1920 - 1024) / 2 = 448.
        if (title_picture->width() < screen.width()) left = (screen.width() - title_picture->width()) / 2;
        if (title_picture->height() < screen.height()) top = (screen.height() - title_picture->height()) / 2;
        title_picture->move(left, top);
        // Runs after the title picture has its final place, since each position in the row is
        // measured from that picture.
        layout_buttons();
        show();
    }
    version_label->set_caption(start.version_line);
    credit_label->set_caption(start.credit_line);
    version_label->auto_size();
    credit_label->auto_size();
    // Laid out a second time because the labels are right-aligned by their width, which is known
    // only after auto_size() has fitted them to their captions.
    layout_buttons();
    credit_label->move(credit_label->x(), version_label->y() + version_label->height());
    return true;
}

// Stops at the first picture that fails, so the buttons after it are left without theirs; the
// caller ends the program in that case.
std::string TMainmenu::load_menu_pictures()
{
    if (!title_picture->load(kTitlePicture)) return kTitlePicture;
    for (gui::SpeedButton* button : all_buttons()) {
        // The file name comes from the button's object name: a button named mmb1 reads mmb1.bmp.
        // Renaming a control therefore means renaming its picture.
        const std::string path = ".\\Graphics\\ui\\buttons\\" + button->objectName().toStdString() + ".bmp";
        if (!button->load_picture(path, true)) return path;
    }
    return {};
}

// Places everything relative to the title picture, so it has to run again whenever that picture
// moves, a button is shown or hidden, or a label changes size.
void TMainmenu::layout_buttons()
{
    const int picture_left = title_picture->x();
    const int picture_top = title_picture->y();
    // The row sits one margin above the picture's lower edge: a picture at 0 with height 768 and
    // buttons 60 high give 768 - 60 - 10 = 698.
    const int top = picture_top + title_picture->height() - new_game_button->height() - layout_margin_y;
    // The bidding button stands in the row, so that the players can reach
    // the bid form before a game by e-mail.
    gui::SpeedButton* const row[] = {new_game_button, load_button,  save_button, resume_button, editor_button,
                                     options_button,  about_button, help_button, bidding_button};
    // The shown buttons close up: a button hidden for now (save and resume
    // without a game) leaves no gap in the row.
    int left = picture_left + layout_margin_x;
    for (gui::SpeedButton* button : row) {
        button->move(left, top);
        // With the picture's left edge at 0, new game stands at 10 and load at 110; if save and
        // resume are hidden, the next shown button takes 210. While the picture itself is hidden,
        // as during the intro, every button advances the row. isHidden() reads the button's own
        // state, whereas isVisible() would also be false for all of them before the window is
        // shown.
        if (!button->isHidden() || title_picture->isHidden()) left += layout_button_step;
    }
    exit_button->move(picture_left + title_picture->width() - exit_button->width() - layout_margin_x, top);
    const int right = picture_left + title_picture->width() - layout_margin_x;
    // Right-aligned above the exit button, with the credit line's height left free so that the
    // credit fits between the two.
    version_label->move(right - version_label->width(),
                        exit_button->y() - version_label->height() - credit_label->height() - layout_margin_y / 2);
    credit_label->move(right - credit_label->width(), version_label->y() + version_label->height());
}

void TMainmenu::show_menu_controls(bool shown)
{
    title_picture->setVisible(shown);
    for (gui::SpeedButton* button : all_buttons()) button->setVisible(shown);
    version_label->setVisible(shown);
    // Hiding the menu leaves a credit line that is already visible on the screen; one not yet
    // visible stays hidden.
    credit_label->setVisible(shown || credit_label->isVisible());
}

void TMainmenu::stop_intro_video()
{
    // Does nothing without a running video, also when no player was ever created, so every key
    // press and click may call it.
    if (video_playing()) video_->stop();
}

void TMainmenu::MediaPlayer1Notify()
{
    video_panel->hide();
    show_menu_controls(true);
    credit_label->show();
    // Has to follow show_menu_controls(true), which shows all the buttons; this call hides save
    // and resume again when they do not apply and closes up the row.
    update_menu_buttons();
    if (is_music_on()) music_.play(kIntroMusic);
}

void TMainmenu::FormActivate()
{
    // Closing windows or showing a message can activate the menu again; without this check the
    // definition problem could be reported while the program is already ending.
    if (ending_) return;
    const std::string problem = game_definition_problem();
    if (problem.empty()) {
        update_menu_buttons();
        return;
    }
    // The menu is silenced and its buttons hidden before the message, so nothing can be started
    // from it when the program is about to end.
    music_.stop();
    fill_screen();
    for (gui::SpeedButton* button : all_buttons()) button->hide();
    version_label->hide();
    window_seam().show_message(kGdfErrorTitle, problem, false);
    end_program();
}

void TMainmenu::update_menu_buttons()
{
    const MenuButtonsShown shown = menu_buttons_shown();
    resume_button->setVisible(shown.resume);
    save_button->setVisible(shown.save);
    // The row closes up around hidden buttons, so each change of visibility needs a new layout.
    layout_buttons();
}

void TMainmenu::mmb1Click()
{
    // The menu stays open when no new game was begun, and it is hidden only once the players
    // window is known to exist, so the player is not left without a window.
    if (!begin_new_game()) return;
    TPlayers* players = shell_windows().Players;
    if (players == nullptr) return;
    hide();
    players->show();
    players->FormActivate();
    players->activateWindow();
}

void TMainmenu::mmb2Click()
{
    if (shell_windows().Map) shell_windows().Map->loadgameExecute();
}

void TMainmenu::mmb3Click()
{
    if (shell_windows().Map) shell_windows().Map->savegameExecute();
}

void TMainmenu::mmb6Click()
{
    if (shell_windows().About) shell_windows().About->show_modal();
}

void TMainmenu::mmb8Click()
{
    show_help_window("");
}

void TMainmenu::mmb7Click() { end_program(); }

void TMainmenu::end_program()
{
    // Set before anything is closed, because closing the other windows can bring the menu forward
    // and run FormActivate once more.
    ending_ = true;
    music_.stop();
    stop_intro_video();
    close_shell_windows();
    hide();
    close();
    // exit() ends the event loop with code 0; the check covers a run without an application
    // object.
    if (QApplication::instance()) QApplication::instance()->exit(0);
}

void TMainmenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The picture and the line take no clicks of their own, so that the
    // menu's buttons stay the only controls over them.
    const QWidget* under = childAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && (under == title_picture || under == version_label)) open_developer_dialog();
    Form::mouseDoubleClickEvent(event);
}

gui::PaintBox* TMainmenu::show_loading_box(const std::string& picture_file)
{
    // Loaded here just to learn its size and to prove that it can be read; the box keeps no copy.
    gui::Bitmap picture;
    if (!picture.load(picture_file)) return nullptr;
    // Centres the box in the window: a picture 400 wide in a window 1024 wide starts at (1024 -
    // 400) / 2 = 312.
    loading_box->setGeometry((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture.width(),
                             picture.height());
    // Clears what an earlier load left on the surface, so a loading bar started on this box saves
    // and later restores plain black.
    loading_box->surface().fill(Qt::black);
    loading_box->show();
    loading_box->raise();
    return loading_box;
}

void TMainmenu::hide_loading_box() { loading_box->hide(); }

}  // namespace ardensk
