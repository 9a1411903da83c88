#include "ui/forms/map_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <cstdio>
#include <stdexcept>

#include "games/player_record.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/dice.h"
#include "model/tables/game_definition_record.h"
#include "model/tables/table_project_file.h"
#include "model/util/version.h"
#include "platform/gui/canvas.h"
#include "platform/gui/form_texts.h"
#include "platform/window_seam.h"
#include "ui/file_watcher.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/map_overview.h"
#include "ui/headline_log.h"
#include "ui/map_actions.h"
#include "ui/map_selection.h"
#include "ui/map_view.h"
#include "ui/option_queries.h"
#include "ui/play_clock.h"
#include "ui/program_texts.h"

namespace ardensk {

namespace {

TMap* shown_map = nullptr;

void headlines_changed()
{
    if (shown_map) shown_map->show_headlines();
}

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool loaded, const std::string& path)
{
    if (!loaded) throw FileError(path);
}

const char* const kBackgrounds[] = {"tbbkimage", "tibkimage", "msgbkimage", "actbkimage",    "subkimage",   "sabkimage",
                                    "smbkimage", "snbkimage", "cnbkimage",  "freestateimg", "logtextbkgnd"};

const QColor kListColour(148, 129, 86);

}  // namespace

std::string file_error_text(const std::string& path) { return "Cannot open file \"" + path + "\"."; }

TMap::TMap() : Form("Map")
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    shown_map = this;
    set_headline_observer(&headlines_changed);
    make_regions();
}

TMap::~TMap()
{
    if (shown_map == this) {
        shown_map = nullptr;
        set_headline_observer(nullptr);
    }
}

void TMap::make_regions()
{
    using gui::make_component;
    PaintBox1 = make_component<gui::PaintBox>(*this, this, "PaintBox1");
    toppanel = make_component<gui::Panel>(*this, this, "toppanel");
    Panel1 = make_component<gui::Panel>(*this, this, "Panel1");
    Panel2 = make_component<gui::Panel>(*this, this, "Panel2");
    Panel3 = make_component<gui::Panel>(*this, this, "Panel3");
    Panel7 = make_component<gui::Panel>(*this, this, "Panel7");
    Panel10 = make_component<gui::Panel>(*this, this, "Panel10");
    Panel4 = make_component<gui::Panel>(*this, this, "Panel4");
    Panel5 = make_component<gui::Panel>(*this, this, "Panel5");
    Panel8 = make_component<gui::Panel>(*this, this, "Panel8");
    Panel9 = make_component<gui::Panel>(*this, this, "Panel9");
    gui::Panel* owners[] = {toppanel, toppanel, Panel1, Panel1, Panel2, Panel3, Panel7, Panel4, Panel5, Panel8, Panel9};
    for (std::size_t i = 0; i < std::size(kBackgrounds); ++i)
        make_component<gui::ImageBox>(*this, owners[i], kBackgrounds[i]);
    Panel6 = make_component<gui::Panel>(*this, Panel1, "Panel6");
    Label3 = make_component<gui::Label>(*this, Panel6, "Label3");
    ListBox5 = make_component<gui::ListBox>(*this, Panel1, "ListBox5");
    ListBox5->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 1; i <= 10; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "phasebutton%d", i);
        make_component<gui::SpeedButton>(*this, Panel1, name);
    }
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 27, 29, 30, 33, 34, 35, 20, 21, 22, 23, 24, 25, 26}) {
        char name[16];
        std::snprintf(name, sizeof name, "SpeedButton%d", i);
        make_component<gui::SpeedButton>(*this, toppanel, name);
    }
    SpeedButton32 = make_component<gui::SpeedButton>(*this, toppanel, "SpeedButton32");
    Label24 = make_component<gui::Label>(*this, toppanel, "Label24");
    Label93 = make_component<gui::Label>(*this, toppanel, "Label93");
    for (const char* name : {"Label94", "Label90", "Label91"}) make_component<gui::Label>(*this, toppanel, name);
    for (const char* name : {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17", "SpeedButton18",
                             "SpeedButton19"})
        make_component<gui::SpeedButton>(*this, Panel3, name);
    make_component<gui::SpeedButton>(*this, Panel4, "SpeedButton11");
    make_component<gui::SpeedButton>(*this, Panel5, "SpeedButton12");
    make_component<gui::SpeedButton>(*this, Panel8, "SpeedButton31");
    make_component<gui::SpeedButton>(*this, Panel9, "SpeedButton13");
    make_component<gui::SpeedButton>(*this, Panel9, "SpeedButton28");
    Image1 = make_component<gui::ImageBox>(*this, Panel7, "Image1");
    Image1->stretch = true;
    Shape2 = make_component<gui::Panel>(*this, Panel7, "Shape2");
    Shape2->setStyleSheet("border: 1px solid white; background: transparent;");
    make_component<gui::Label>(*this, Panel7, "Label45");
    Label126 = make_component<gui::Label>(*this, Panel7, "Label126");
    fillerimage = make_component<gui::ImageBox>(*this, Panel10, "fillerimage");
    make_component<gui::ImageBox>(*this, Panel10, "panelplayflag");
    ListBox8 = make_component<gui::ListBox>(*this, Panel9, "ListBox8");
    for (gui::Panel* hidden : {Panel4, Panel5, Panel8, Panel9}) hidden->hide();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->addAction("Show Conquered", [this] { ShowConquered1Click(); });
    PopupMenu2->addAction("Show Free States", [this] { ShowFreestates1Click(); });
    PopupMenu2->addAction("Show Home Nation", [this] { ShowHomeNation1Click(); });
    for (QAction* item : PopupMenu2->actions()) item->setCheckable(true);
    Image1->on_mouse_down = [this](int, int, bool right) {
        if (right) PopupMenu2->popup(QCursor::pos());
    };
    PopupMenu3 = new QMenu(this);
    PopupMenu3->addAction("Copy To Clipboard", [this] { SelectAll1Click(); });
    PopupMenu3->addAction("Replay Headlines", [] {});
    PopupMenu3->addAction("Clear Selected Headlines", [this] { Clearselectedheadlines1Click(); });
    PopupMenu3->addAction("Clear All Headlines", [this] { Clearallheadlines1Click(); });
    ListBox5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox5, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(ListBox5->mapToGlobal(at)); });
    ListBox5->on_click = [this] { ListBox5Click(); };
    ListBox5->on_double_click = [this] { ListBox5DblClick(); };
    ListBox8->on_double_click = [this] { ListBox5DblClick(); };
    ListBox5->on_key_down = [this](int key) { ListBox5KeyDown(key); };
    PaintBox1->on_paint = [this] { refresh_map(); };
    PaintBox1->on_mouse_move = [this](int, int) {
        const QPoint p = QCursor::pos();
        check_edge_scroll(p.x(), p.y());
    };
    Timer1.on_timer = [this] { Timer1Timer(); };
    Timer2.on_timer = [this] { Timer2Timer(); };
    filewatcher.on_timer = [this] { filewatcherTimer(); };
    on_activate = [this] { FormActivate(); };
}

gui::ImageBox* TMap::background(const char* name) const { return component<gui::ImageBox>(name); }

bool TMap::FormCreate()
{
    try {
        seed_dice_from_clock();
        setWindowFlag(Qt::FramelessWindowHint);
        fill_screen();
        const std::string missing = load_program_texts();
        require(missing.empty(), missing);
        load_backgrounds();
        lay_out_panels();
        if (!write_action_list_file()) show_message_box(kActionListWriteError);
        Label3->set_caption("");
        clear_headlines();
        ListBox5->clear();
        ListBox8->clear();
        ListBox5->set_colour(kListColour);
        ListBox8->set_colour(kListColour);
        Label24->set_hint("Left Click - Toggle Nation Info Panel\nRight Click - Zoom To Capital", true);
        Label93->set_hint("Left Click - Skip Phases", true);
        SpeedButton32->set_hint("Left Click  - Phase Help\nRight Click - Phase Charts", true);
        gui::apply_form_text(*this);
        fill_screen();
        PaintBox1->setGeometry(QRect(QPoint(0, 0), gui::screen_size()));
        PaintBox1->lower();
        const int top_height = background("tbbkimage")->height();
        toppanel->setGeometry(2, 2, background("tbbkimage")->width() + background("tibkimage")->width(), top_height);
        Timer2.set_interval(kPlayClockIntervalMs);
        Timer2.set_enabled(true);
        filewatcher.set_interval(kFileWatcherIntervalMs);
        filewatcher.set_enabled(true);
        return true;
    } catch (const FileError& e) {
        show_message_box(file_error_text(e.what()));
        return false;
    }
}

void TMap::load_backgrounds()
{
    for (const char* name : kBackgrounds) {
        const std::string path = std::string(".\\Graphics\\ui\\windows\\") + name + ".bmp";
        require(background(name)->load(path), path);
        background(name)->move(0, 0);
        background(name)->lower();
    }
    background("tibkimage")->move(background("tbbkimage")->width(), 0);
    const char* const kTile = ".\\Graphics\\ui\\windows\\defaultbkgndtile.bmp";
    gui::Bitmap tile;
    require(tile.load(kTile), kTile);
    fillerimage->setStyleSheet(QString());
    QPalette p = Panel10->palette();
    p.setBrush(QPalette::Window, QBrush(tile.pixmap()));
    Panel10->setPalette(p);
    Panel10->setAutoFillBackground(true);
    struct ButtonPicture {
        const char* button;
        const char* file;
    };
    const ButtonPicture pictures[] = {
        {"SpeedButton32", "tb32.bmp"},  {"SpeedButton11", "closewindowminibutton.bmp"},
        {"SpeedButton12", "closewindowminibutton.bmp"}, {"SpeedButton31", "closewindowminibutton.bmp"},
        {"SpeedButton13", "tb5.bmp"},   {"SpeedButton28", "tb5.bmp"},
        {"SpeedButton20", "tb20.bmp"},  {"SpeedButton21", "tb21.bmp"}, {"SpeedButton22", "tb22.bmp"},
        {"SpeedButton23", "tb23.bmp"},  {"SpeedButton24", "tb24.bmp"}, {"SpeedButton25", "tb25.bmp"},
        {"SpeedButton26", "tb26.bmp"},  {"SpeedButton14", "uvar.bmp"}, {"SpeedButton15", "uvac.bmp"},
        {"SpeedButton16", "uver.bmp"},  {"SpeedButton17", "uvec.bmp"}, {"SpeedButton18", "uvas.bmp"},
        {"SpeedButton19", "uves.bmp"}};
    for (const ButtonPicture& b : pictures) {
        const std::string path = std::string(".\\Graphics\\ui\\buttons\\") + b.file;
        require(component<gui::SpeedButton>(b.button)->load_picture(path, true), path);
    }
}

void TMap::lay_out_panels()
{
    const QSize screen = gui::screen_size();
    struct Region {
        gui::Panel* panel;
        const char* picture;
    };
    const Region bottom[] = {{Panel1, "actbkimage"}, {Panel2, "subkimage"}, {Panel3, "sabkimage"}, {Panel7, "smbkimage"}};
    int left = 2;
    for (const Region& r : bottom) {
        const QSize size = background(r.picture)->size();
        r.panel->setGeometry(left, screen.height() - size.height() - 2, size.width(), size.height());
        left += size.width();
    }
    Panel10->setGeometry(Panel7->x() + Panel7->width(), screen.height() - Panel7->height() - 2,
                         screen.width() - Panel7->x() - Panel7->width(), Panel7->height());
    fillerimage->setGeometry(0, 0, Panel10->width(), Panel10->height());
    Panel6->setGeometry(4, 4, Panel1->width() - 8, background("msgbkimage")->height());
    background("msgbkimage")->setParent(Panel6);
    background("msgbkimage")->move(0, 0);
    background("msgbkimage")->lower();
    Label3->setGeometry(4, 0, Panel6->width() - 8, Panel6->height());
    ListBox5->setGeometry(4, Panel6->y() + Panel6->height() + 2, Panel1->width() - 8,
                          std::max(20, Panel1->height() / 2 - Panel6->height()));
    for (gui::Panel* side : {Panel4, Panel5, Panel8, Panel9}) {
        const char* picture = side == Panel4 ? "snbkimage" : side == Panel5 ? "cnbkimage" : side == Panel8 ? "freestateimg" : "logtextbkgnd";
        side->resize(background(picture)->size());
    }
    ListBox8->setGeometry(4, 4, Panel9->width() - 8, Panel9->height() - 8);
    Panel9->move((screen.width() - Panel9->width()) / 2, (screen.height() - Panel9->height()) / 2);
    const int top = toppanel->y() + toppanel->height() + 2;
    Panel4->move(screen.width() - Panel4->width() - 2, top);
    Panel8->move(screen.width() - Panel8->width() - 2, top);
    Panel5->move(screen.width() - Panel5->width() - 2, Panel4->y() + Panel4->height() + 2);
    Label126->setGeometry(4, Panel7->height() - 18, 60, 16);
}

int TMap::local_nation() const { return game_state.current_nation; }

int TMap::current_player_type() const
{
    const int nation = game_state.current_nation;
    return player_info.valid_index(nation) ? player_info[nation].type : 0;
}

void TMap::set_communication_buttons()
{
    const int type = current_player_type();
    const bool remote_seat = type >= PLAYER_TYPE_HOST_IP && type <= PLAYER_TYPE_EMAIL_CLIENT;
    const bool remote = (game_state.play_mode >= PLAY_MODE_IP_HOST && game_state.play_mode <= PLAY_MODE_PBEM_CLIENT) || remote_seat;
    const bool admin_allowed = is_host_ga_allowed() || host_admin_option_on();
    gui::SpeedButton* admin = component<gui::SpeedButton>("SpeedButton24");
    if (remote) {
        for (const char* name : {"SpeedButton20", "SpeedButton22", "SpeedButton23"})
            component<gui::SpeedButton>(name)->show();
        admin->setVisible(admin_allowed && (game_state.play_mode == PLAY_MODE_PBEM_HOST || type == PLAYER_TYPE_EMAIL_HOST));
    } else {
        for (int i = 20; i <= 26; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "SpeedButton%d", i);
            component<gui::SpeedButton>(name)->hide();
        }
    }
    if (is_dev_build() || (admin_allowed && game_state.play_mode == PLAY_MODE_LOCAL && !remote_seat)) admin->show();
}

void TMap::FormActivate()
{
    fill_screen();
    refresh_map();
    // The unit and area panels come with the panels of the map.
    set_communication_buttons();
    check_overview_menu();
    colour_areas_by_control();
    show_overview();
    if (editor_mode) return;
    // The turn information, the battle-file scan and the nation panels come
    // with the parts of the game that bring them.
    Timer2.set_enabled(true);
    Label126->set_caption(play_clock_text());
}

void TMap::Timer2Timer()
{
    play_clock_tick();
    Label126->set_caption(play_clock_text());
}

void TMap::filewatcherTimer()
{
    filewatcher.set_enabled(false);
    // Integrated compression is an option of play by e-mail; until it is
    // there the watcher has nothing to unpack.
    file_watcher_tick(false);
    filewatcher.set_enabled(true);
}

int TMap::view_width() const { return PaintBox1->width(); }
int TMap::view_height() const { return PaintBox1->height(); }

void TMap::refresh_map()
{
    if (!map_tiles_ready) return;
    QImage& surface = PaintBox1->surface();
    draw_overlays_into_view(map_scroll_x, map_scroll_y, surface.width(), surface.height());
    split_map_rect(map_scroll_y, map_scroll_x, surface.height(), surface.width());
    {
        gui::Canvas canvas(surface);
        canvas.fill_rect(surface.rect(), Qt::black);
        blit_map_overlays(canvas, map_scroll_x, map_scroll_y);
    }
    if (admin_move_mode) draw_map_notice("ADMIN MOVE ON");
    show_overview();
    PaintBox1->update();
}

void TMap::draw_map_notice(const char* text)
{
    QImage& surface = PaintBox1->surface();
    gui::Canvas canvas(surface);
    canvas.set_font("Small Fonts", 12, Qt::red);
    canvas.set_text_background(true);
    canvas.text_out(surface.width() / 2 - canvas.text_width(text) / 2, surface.height() / 2, text);
}

void TMap::show_overview()
{
    const gui::Bitmap& overview = map_graphics().overview;
    if (overview.empty()) return;
    Image1->set_picture(overview);
    Image1->setGeometry((Panel7->width() - overview.width()) / 2, Image1->y(), overview.width(), overview.height());
}

void TMap::check_overview_menu()
{
    const QList<QAction*> items = PopupMenu2->actions();
    items[0]->setChecked(map_switch(MapSwitch::conquered) == 1);
    items[1]->setChecked(map_switch(MapSwitch::free_states) == 1);
    items[2]->setChecked(map_switch(MapSwitch::home) == 1);
}

void TMap::toggle_map_switch(int item)
{
    static const MapSwitch kSwitches[] = {MapSwitch::conquered, MapSwitch::free_states, MapSwitch::home};
    const bool on = map_switch(kSwitches[item]) != 1;
    set_map_switch(kSwitches[item], on);
    check_overview_menu();
    reload_overview_picture();
    colour_areas_by_control();
    show_overview();
}

void TMap::ShowConquered1Click() { toggle_map_switch(0); }
void TMap::ShowFreestates1Click() { toggle_map_switch(1); }
void TMap::ShowHomeNation1Click() { toggle_map_switch(2); }

void TMap::place_overview_frame()
{
    const MapPoint frame = overview_frame_position(Image1->width(), Image1->height(), Image1->x(), Image1->y());
    Shape2->move(frame.x, frame.y);
}

void TMap::center_map_on_area(int area)
{
    const MapPoint target = centring_target(area);
    scroll_map_to(target.x, target.y, view_width(), view_height());
    refresh_map();
    place_overview_frame();
}

void TMap::check_edge_scroll(int screen_x, int screen_y)
{
    cursor_x = screen_x;
    cursor_y = screen_y;
    const QSize screen = gui::screen_size();
    const bool edge = cursor_at_screen_edge(screen_x, screen_y, screen.width(), screen.height());
    const int delay = get_option_value("Map Scroll Delay");
    if (delay >= 0) map_scroll_delay = delay;
    Timer1.set_interval(map_scroll_delay * 10);
    Timer1.set_enabled(edge && map_scroll_delay != kEdgeScrollOff);
}

void TMap::Timer1Timer()
{
    const QSize screen = gui::screen_size();
    edge_scroll_step(cursor_x, cursor_y, screen.width(), screen.height(), view_width(), view_height(),
                     background("sabkimage")->height());
    place_overview_frame();
    refresh_map();
}

int TMap::load_scenario(int slot)
{
    if (slot < 0 || slot >= kDatabaseFileCount) return 0;
    const std::string path = std::string("Data\\databases\\") + game_def.database_files[slot];
    if (game_def.database_files[slot][0] == '\0' || read_scenario_database(path.c_str()) != 1) {
        show_message_box("Unable To Load Scenario.");
        hide();
        return 0;
    }
    if (db_header.table_file[0] != '\0' && read_table_project(db_header.table_file) < 0)
        show_message_box("Unable To Locate Table Project File.", true);
    create_map_tiles();
    load_game_graphics();
    Image1->move(Image1->x(), 4);
    show_overview();
    const OverviewScale scale = overview_scale(Image1->width(), Image1->height(), Panel10->height());
    Shape2->resize(std::max(2, gui::screen_size().width() / scale.x_ratio),
                   std::max(2, gui::screen_size().height() / scale.y_ratio));
    refresh_map();
    init_map_display();
    return 1;
}

void TMap::init_map_display()
{
    colour_areas_by_control();
    for (int area : ainfo.used_indices())
        if (ainfo[area].name[0] != '\0') draw_area_units(area);
    refresh_map();
}

void TMap::show_headlines()
{
    ListBox5->set_lines(headline_log().headlines);
    ListBox8->set_lines(headline_log().log);
    const StatusLine& status = status_line();
    Label3->set_caption(status.text);
    Label3->set_colours(status.is_error ? Qt::red : Qt::white, Qt::black, true);
}

void TMap::ListBox5Click()
{
    if (QListWidgetItem* item = ListBox5->currentItem()) ListBox5->setToolTip(item->text());
}

void TMap::ListBox5DblClick() { Panel9->setVisible(!Panel9->isVisible()); }

void TMap::ListBox5KeyDown(int key)
{
    if (key == Qt::Key_Delete) delete_key_on_headlines(local_nation());
}

void TMap::SelectAll1Click() { QApplication::clipboard()->setText(QString::fromStdString(headlines_as_text())); }

void TMap::Clearselectedheadlines1Click() { clear_selected_headlines(local_nation(), ListBox5->selected_rows()); }

void TMap::Clearallheadlines1Click() { clear_all_headlines(local_nation()); }

}  // namespace ardensk
