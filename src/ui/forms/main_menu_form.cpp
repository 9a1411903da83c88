#include "ui/forms/main_menu_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <sys/sysinfo.h>

#include <cstdio>

#include "dialogs/option_queries.h"
#include "games/player_record.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rule_options.h"
#include "model/util/version.h"
#include "platform/window_seam.h"
#include "rules/phases/phase_search.h"
#include "ui/companion_programs.h"
#include "ui/config_file.h"
#include "ui/forms/about_form.h"
#include "ui/forms/help_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/headline_log.h"
#include "ui/map_selection.h"
#include "ui/shell_texts.h"

namespace ardensk {

namespace {

const char* const kIntroVideo = ".\\Graphics\\videos\\BrennickLogo.avi";
const char* const kTitlePicture = ".\\Graphics\\ui\\windows\\mmtitle.bmp";
const char* const kIntroMusic = ".\\Sounds\\intro.wav";

// Free physical memory and the free part of the address space. The address
// space of a 64-bit process is far beyond any limit the check tests.
struct FreeMemory {
    long long total = 0;
    long long physical = 0;
    long long address_space = 0;
};

FreeMemory free_memory()
{
    FreeMemory m;
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        m.total = static_cast<long long>(info.totalram) * info.mem_unit;
        m.physical = static_cast<long long>(info.freeram + info.bufferram) * info.mem_unit;
    }
    m.address_space = sizeof(void*) >= 8 ? (1LL << 46) : 0;
    return m;
}

}  // namespace

TMainmenu::TMainmenu() : Form("Mainmenu")
{
    Image1 = gui::make_component<gui::ImageBox>(*this, this, "Image1");
    for (int i = 1; i <= 9; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "mmb%d", i);
        mmb[i] = gui::make_component<gui::SpeedButton>(*this, this, name);
    }
    mmb[0] = nullptr;
    editor = gui::make_component<gui::SpeedButton>(*this, this, "editor");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Panel1 = gui::make_component<gui::Panel>(*this, this, "Panel1");
    Panel1->hide();
    mmb[9]->hide();
    editor->hide();
    for (gui::Label* label : {Label1, Label3}) label->set_colours(Qt::white, Qt::black, true);

    mmb[1]->on_click = [this] { mmb1Click(); };
    mmb[6]->on_click = [this] { mmb6Click(); };
    mmb[7]->on_click = [this] { mmb7Click(); };
    mmb[8]->on_click = [this] { mmb8Click(); };
    // Loading, saving, resuming, the editor, the options and bidding belong
    // to windows that come later; until then their buttons do nothing.
    on_activate = [this] { FormActivate(); };
    on_key_down = [this](int) { stop_intro_video(); };
    on_mouse_down = [this] { stop_intro_video(); };
    Panel1->on_mouse_down = [this] { stop_intro_video(); };
}

bool TMainmenu::FormCreate()
{
    read_config_file();
    const FreeMemory memory = free_memory();
    const long long free_total = memory.physical + memory.address_space;
    if (free_total > 0 && free_total < kRequiredFreeMemory) {
        window_seam().show_message(kMemoryProblemTitle,
                                   memory_problem_text(memory.total, memory.physical, memory.address_space), false);
        ending_ = true;
        return false;
    }
    init_rule_options();
    setWindowFlag(Qt::FramelessWindowHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    if (!is_dev_build()) {
        show_menu_controls(false);
        Panel1->resize(320, 240);
        const QSize screen = gui::screen_size();
        Panel1->move((screen.width() - Panel1->width()) / 2, (screen.height() - Panel1->height()) / 2);
        Panel1->show();
        video_ = std::make_unique<gui::VideoPlayer>(Panel1);
        video_->play(kIntroVideo, [this] { MediaPlayer1Notify(); });
    }

    char gdf_name[kGdfNameSize] = {};
    if (find_gdf_file(gdf_name, sizeof gdf_name)) {
        Image1->move(0, 0);
        load_gdf(gdf_name, 1);
        if (list_game_databases() > 0) {
            char gdf_path[kGdfNameSize + 16];
            std::snprintf(gdf_path, sizeof gdf_path, ".\\Data\\%s", gdf_name);
            save_gdf(gdf_path);
        }
        setWindowTitle(QString::fromLocal8Bit(game_def.title));
        Image1->load(kTitlePicture);
        for (int i = 1; i <= 9; ++i) {
            char path[64];
            std::snprintf(path, sizeof path, ".\\Graphics\\ui\\buttons\\mmb%d.bmp", i);
            mmb[i]->load_picture(path, true);
        }
        editor->load_picture(".\\Graphics\\ui\\buttons\\editor.bmp", true);
        fill_screen();
        const QSize screen = gui::screen_size();
        int left = 0;
        int top = 0;
        if (Image1->width() < screen.width()) left = (screen.width() - Image1->width()) / 2;
        if (Image1->height() < screen.height()) top = (screen.height() - Image1->height()) / 2;
        Image1->move(left, top);
        layout_buttons();
        show();
    }
    find_help_file();
    find_companion_programs();
    Label1->set_caption(main_menu_version_line());
    Label3->set_caption(engine_credit_line());
    Label1->auto_size();
    Label3->auto_size();
    layout_buttons();
    Label3->move(Label3->x(), Label1->y() + Label1->height());
    return true;
}

void TMainmenu::layout_buttons()
{
    const int picture_left = Image1->x();
    const int picture_top = Image1->y();
    const int top = picture_top + Image1->height() - mmb[1]->height() - layout_margin_y;
    gui::SpeedButton* const row[] = {mmb[1], mmb[2], mmb[3], mmb[4], editor, mmb[5], mmb[6], mmb[8]};
    int left = picture_left + layout_margin_x;
    for (gui::SpeedButton* button : row) {
        button->move(left, top);
        left += layout_button_step;
    }
    mmb[7]->move(picture_left + Image1->width() - mmb[7]->width() - layout_margin_x, top);
    const int right = picture_left + Image1->width() - layout_margin_x;
    Label1->move(right - Label1->width(), mmb[7]->y() - Label1->height() - Label3->height() - layout_margin_y / 2);
    Label3->move(right - Label3->width(), Label1->y() + Label1->height());
}

void TMainmenu::show_menu_controls(bool shown)
{
    Image1->setVisible(shown);
    for (int i = 1; i <= 8; ++i) mmb[i]->setVisible(shown);
    editor->setVisible(shown);
    Label1->setVisible(shown);
    Label3->setVisible(shown || Label3->isVisible());
}

void TMainmenu::stop_intro_video()
{
    if (video_playing()) video_->stop();
}

void TMainmenu::MediaPlayer1Notify()
{
    Panel1->hide();
    show_menu_controls(true);
    Label3->show();
    update_menu_buttons();
    if (is_music_on()) music_.play(kIntroMusic);
}

void TMainmenu::FormActivate()
{
    if (ending_) return;
    char gdf_name[kGdfNameSize] = {};
    const bool found = find_gdf_file(gdf_name, sizeof gdf_name) != 0;
    // A definition without a month end could never finish a turn.
    if (found && game_definition_playable()) {
        update_menu_buttons();
        return;
    }
    music_.stop();
    fill_screen();
    for (int i = 1; i <= 9; ++i) mmb[i]->hide();
    editor->hide();
    Label1->hide();
    window_seam().show_message(kGdfErrorTitle, found ? gdf_unplayable_text() : gdf_missing_text(), false);
    end_program();
}

void TMainmenu::update_menu_buttons()
{
    const bool in_progress = game_state.in_progress != 0;
    const bool pbem = game_state.play_mode == PLAY_MODE_PBEM_HOST || game_state.play_mode == PLAY_MODE_PBEM_CLIENT;
    mmb[4]->setVisible(in_progress);
    mmb[3]->setVisible(in_progress && (!pbem || is_dev_build()));
}

void TMainmenu::mmb1Click()
{
    if (game_state.in_progress &&
        window_seam().ask_question(kGameMessageTitle, kQuitGameQuestion, kProceedQuestion) == ANSWER_NO)
        return;
    clear_headlines();
    editor_mode = 0;
    // Setting up the new game and the players screen come with game setup.
}

void TMainmenu::mmb6Click()
{
    if (shell_windows().About) shell_windows().About->show_modal();
}

void TMainmenu::mmb8Click()
{
    if (shell_windows().Help) shell_windows().Help->show();
}

void TMainmenu::mmb7Click() { end_program(); }

void TMainmenu::end_program()
{
    ending_ = true;
    music_.stop();
    stop_intro_video();
    close_shell_windows();
    hide();
    close();
    if (QApplication::instance()) QApplication::instance()->exit(0);
}

}  // namespace ardensk
