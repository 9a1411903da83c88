/*
 * Builds the game's main map window, fills its panels from bitmaps on disk and turns clicks, keys,
 * timers and game loading into calls on the map, unit and nation code. The constructor creates the
 * components and connects their handlers, while FormCreate loads pictures and texts and lays the
 * panels out, so it has to succeed before the window is of use. Changes to the map take two steps:
 * overlays are drawn into the map tiles, then refresh_map copies the part at map_scroll_x and
 * map_scroll_y to the surface. Scrolling and centring change that position, refresh, and then move
 * the white frame on the overview to match. The selection, the scroll position and the running
 * game are shared program state, so handlers here read what other code has set.
 */
#include "ui/forms/map_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "games/autosave.h"
#include "games/pbem_admin.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/scenario_loading.h"
#include "games/setup_files.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/util/version.h"
#include "platform/gui/canvas.h"
#include "platform/gui/file_dialogs.h"
#include "platform/paths.h"
#include "platform/window_seam.h"
#include "ui/file_watcher.h"
#include "ui/forms/area_panel.h"
#include "ui/forms/area_panel_clicks.h"
#include "ui/forms/developer_dialog_opening.h"
#include "ui/forms/form_text_file.h"
#include "ui/forms/list_screen_drawing.h"
#include "ui/forms/main_menu_form.h"
#include "ui/forms/map_click_target.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/map_overview.h"
#include "ui/forms/nation_panels.h"
#include "ui/forms/phase_buttons_panel.h"
#include "ui/forms/shell_windows.h"
#include "ui/forms/unit_panel.h"
#include "ui/game_file_actions.h"
#include "ui/map_actions.h"
#include "ui/map_clicks.h"
#include "ui/map_pointer.h"
#include "ui/map_view.h"
#include "ui/option_actions.h"
#include "ui/play_clock.h"
#include "ui/setup_file_actions.h"
#include "ui/shell_texts.h"

namespace ardensk {

namespace {

// Carries the path of a file that could not be loaded. FormCreate catches it and builds its
// message from what(), so the text has to be the bare path and not a sentence.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a failed load into a FileError, which lets the loading steps run in a row without passing
// results back. Call it only where a FileError is caught, as FormCreate does for load_backgrounds.
void require(bool loaded, const std::string& path)
{
    if (!loaded) throw FileError(path);
}

// Each name is both a component's name and, with .bmp added, its file's name. The order is tied to
// the owners list in component_table, entry by entry: a name added here needs its panel at the
// same place there.
const char* const kBackgrounds[] = {"tbbkimage", "tibkimage", "msgbkimage", "actbkimage",    "subkimage",   "sabkimage",
                                    "smbkimage", "snbkimage", "cnbkimage",  "freestateimg", "logtextbkgnd"};

const QColor kListColour(148, 129, 86);

}  // namespace

// Creates and connects the components without loading a picture, so the panels have no final size
// until FormCreate has run.
TMap::TMap() : Form("Map")
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    make_regions();
}

TMap::~TMap() = default;

// The map window's components: each region's panel before what it holds.
std::vector<gui::ComponentRow> TMap::component_table()
{
    using gui::component_row;
    // An empty first name puts a component on the window itself; otherwise it names the panel that
    // holds it. Rows with a member pointer fill that member, and the others are reached later
    // through named() by their text name.
    std::vector<gui::ComponentRow> rows = {
        component_row<gui::PaintBox>("", "PaintBox1", &map_surface),
        component_row<gui::Panel>("", "toppanel", &top_bar),
        component_row<gui::Panel>("", "Panel1", &action_panel),
        component_row<gui::Panel>("", "Panel2", &unit_panel),
        component_row<gui::Panel>("", "Panel3", &area_panel),
        component_row<gui::Panel>("", "Panel7", &overview_panel),
        component_row<gui::Panel>("", "Panel10", &filler_panel),
        component_row<gui::Panel>("", "Panel4", &selected_nation_panel),
        component_row<gui::Panel>("", "Panel5", &current_nation_panel),
        component_row<gui::Panel>("", "Panel8", &free_state_panel),
        component_row<gui::Panel>("", "Panel9", &log_window),
    };
    // Panels for kBackgrounds in the same order: the third entry, for example, puts msgbkimage on
    // Panel1, from where lay_out_panels moves it to the status panel.
    const char* const owners[] = {"toppanel", "toppanel", "Panel1", "Panel1", "Panel2", "Panel3",
                                  "Panel7",   "Panel4",   "Panel5", "Panel8", "Panel9"};
    for (std::size_t i = 0; i < std::size(kBackgrounds); ++i)
        rows.push_back(component_row<gui::ImageBox>(owners[i], kBackgrounds[i]));
    rows.push_back(component_row<gui::Panel>("Panel1", "Panel6", &status_panel));
    rows.push_back(component_row<gui::Label>("Panel6", "Label3", &status_label));
    rows.push_back(component_row<gui::ListBox>("Panel1", "ListBox5", &headline_list));
    for (int i = 1; i <= 10; ++i)
        rows.push_back(component_row<gui::SpeedButton>("Panel1", "phasebutton" + std::to_string(i)));
    // The gaps in the numbers are buttons with rows of their own: 32 fills a member, and 11 to 19,
    // 28 and 31 stand on other panels.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 27, 29, 30, 33, 34, 35, 20, 21, 22, 23, 24, 25, 26})
        rows.push_back(component_row<gui::SpeedButton>("toppanel", "SpeedButton" + std::to_string(i)));
    rows.push_back(component_row<gui::SpeedButton>("toppanel", "SpeedButton32", &phase_help_button));
    rows.push_back(component_row<gui::Label>("toppanel", "Label24", &nation_label));
    rows.push_back(component_row<gui::Label>("toppanel", "Label93", &phase_label));
    for (const char* name : {"Label94", "Label90", "Label91"}) rows.push_back(component_row<gui::Label>("toppanel", name));
    for (int i = 14; i <= 19; ++i)
        rows.push_back(component_row<gui::SpeedButton>("Panel3", "SpeedButton" + std::to_string(i)));
    rows.push_back(component_row<gui::SpeedButton>("Panel5", "SpeedButton12"));
    rows.push_back(component_row<gui::SpeedButton>("Panel8", "SpeedButton11"));
    rows.push_back(component_row<gui::SpeedButton>("Panel9", "SpeedButton31"));
    rows.push_back(component_row<gui::SpeedButton>("Panel9", "SpeedButton13"));
    rows.push_back(component_row<gui::SpeedButton>("Panel9", "SpeedButton28"));
    rows.push_back(component_row<gui::ImageBox>("Panel7", "Image1", &overview_picture));
    // The frame is a child of the panel and not of the picture, so its position counts from the
    // panel's corner. Code that works in picture coordinates has to add the picture's own
    // position.
    rows.push_back(component_row<gui::Panel>("Panel7", "Shape2", &view_frame));
    rows.push_back(component_row<gui::Label>("Panel7", "Label45"));
    rows.push_back(component_row<gui::Label>("Panel7", "Label126", &play_clock_label));
    rows.push_back(component_row<gui::ImageBox>("Panel10", "fillerimage", &filler_picture));
    rows.push_back(component_row<gui::ImageBox>("Panel10", "panelplayflag"));
    rows.push_back(component_row<gui::ListBox>("Panel9", "ListBox8", &full_log_list));
    add_unit_panel_rows(rows);
    add_area_panel_rows(rows);
    add_nation_panel_rows(rows);
    return rows;
}

// The components must exist before anything else here, since the styling and connect_handlers use
// the member pointers and names that create_components fills.
void TMap::make_regions()
{
    create_components(component_table());
    headline_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    overview_picture->stretch = true;
    view_frame->setStyleSheet("border: 1px solid white; background: transparent;");
    // The frame only shows where the view stands: a click inside it reaches
    // the overview under it.
    view_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (gui::Panel* hidden : {selected_nation_panel, current_nation_panel, free_state_panel, log_window}) hidden->hide();
    connect_handlers();
}

// Connects the window's own events. The timers get their handlers here but are started elsewhere:
// the clock and file timers in FormCreate, the scroll timer in check_edge_scroll.
void TMap::connect_handlers()
{
    overview_menu = new QMenu(this);
    overview_menu->addAction("Show Conquered", [this] { ShowConquered1Click(); });
    overview_menu->addAction("Show Free States", [this] { ShowFreestates1Click(); });
    overview_menu->addAction("Show Home Nation", [this] { ShowHomeNation1Click(); });
    // The order in which the three items were added is their index in check_overview_menu and
    // toggle_map_switch, so all three places have to change together.
    for (QAction* item : overview_menu->actions()) item->setCheckable(true);
    overview_picture->on_mouse_down = [this](int x, int y, bool right) { Image1MouseDown(x, y, right); };
    overview_picture->on_double_click = [this] { Image1DblClick(); };
    if (is_dev_build()) action_panel->on_double_click = [] { open_developer_dialog(); };
    map_surface->on_double_click = [this](int x, int y) { PaintBox1DblClick(x, y); };
    unit_pick_popup = std::make_unique<UnitPickPopup>(this, std::make_unique<MapFormClicks>(*this));
    unit_pick_popup->on_pick = [this](const UnitPickOutcome& outcome) { apply_unit_pick(outcome); };
    headline_menu = new QMenu(this);
    headline_menu->addAction("Copy To Clipboard", [this] { SelectAll1Click(); });
    headline_menu->addAction("Replay Headlines", [] { replay_headlines(); });
    headline_menu->addAction("Clear Selected Headlines", [this] { Clearselectedheadlines1Click(); });
    headline_menu->addAction("Clear All Headlines", [this] { Clearallheadlines1Click(); });
    headline_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point inside the list while popup wants one on the screen, hence the
    // conversion.
    connect(headline_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { headline_menu->popup(headline_list->mapToGlobal(at)); });
    headline_list->on_click = [this] { ListBox5Click(); };
    headline_list->on_double_click = [this] { ListBox5DblClick(); };
    full_log_list->on_double_click = [this] { ListBox5DblClick(); };
    // The log window's own double click and its close button show or hide
    // it as the headline list's double click does.
    log_window->on_double_click = [this] { ListBox5DblClick(); };
    named<gui::SpeedButton>("SpeedButton31")->on_click = [this] { ListBox5DblClick(); };
    headline_list->on_key_down = [this](int key) { ListBox5KeyDown(key); };
    map_surface->on_paint = [this] { refresh_map(); };
    // Handlers below take the button as a number: 1 for the right button, 0 otherwise.
    map_surface->on_mouse_down = [this](int x, int y, bool right) { PaintBox1MouseDown(right ? 1 : 0, x, y); };
    // While the left button drags over the map itself nothing scrolls.
    map_surface->on_mouse_move = [this](int, int) {
        // With a list screen up (map_list_screen not 0) the drag test does not apply, and edge
        // scrolling is still checked.
        if (QApplication::mouseButtons().testFlag(Qt::LeftButton) && map_list_screen == 0) return;
        // The handler's own coordinates are ignored, because check_edge_scroll compares the
        // pointer with the edges of the screen and needs screen coordinates.
        const QPoint p = QCursor::pos();
        check_edge_scroll(p.x(), p.y());
    };
    track_pointer_over_panels();
    edge_scroll_timer.on_timer = [this] { Timer1Timer(); };
    play_clock_timer.on_timer = [this] { Timer2Timer(); };
    file_watch_timer.on_timer = [this] { filewatcherTimer(); };
    on_activate = [this] { FormActivate(); };
    connect_keyboard();
    // Lets the window take the keyboard focus by click as well as by Tab, which the key handling
    // needs.
    setFocusPolicy(Qt::StrongFocus);
    connect_command_buttons(*this);
    make_planned_move_menu();
}

gui::ImageBox* TMap::background(const char* name) const { return named<gui::ImageBox>(name); }

// Returns false after a message when a needed file cannot be loaded, and leaves the steps after it
// undone, timers included. The order matters: bitmaps come first because the layout takes panel
// sizes from them.
bool TMap::FormCreate()
{
    try {
        setWindowFlag(Qt::FramelessWindowHint);
        fill_screen();
        // An empty result means that all texts were loaded; otherwise it names the file, which
        // require passes on to the handler below.
        const std::string missing = load_program_texts();
        require(missing.empty(), missing);
        load_backgrounds();
        // The side panels stand below the top bar.
        // On a screen narrower than the bar its figures' part closes up to
        // the screen's right edge.
        const int bar_width = std::min(background("tbbkimage")->width() + background("tibkimage")->width(),
                                       gui::screen_size().width() - 4);
        top_bar->setGeometry(2, 2, bar_width, background("tbbkimage")->height());
        // Normally the second picture starts where the first ends. With pictures 800 and 400 wide
        // on a screen of 1024, the bar is 1020 wide and the second picture starts at min(800, 620)
        // = 620, covering the last 180 pixels of the first.
        background("tibkimage")->move(std::min(background("tbbkimage")->width(), bar_width - background("tibkimage")->width()), 0);
        lay_out_panels();
        // Unlike a missing picture, this failure is reported and the start goes on.
        if (!write_action_list_file()) show_message_box(kActionListWriteError);
        status_label->set_caption("");
        // The log the program started with, or what the game wrote in it
        // before this window was first used.
        show_headlines();
        headline_list->set_colour(kListColour);
        full_log_list->set_colour(kListColour);
        nation_label->set_hint("Left Click - Toggle Nation Info Panel\nRight Click - Zoom To Capital", true);
        phase_label->set_hint("Left Click - Skip Phases", true);
        phase_help_button->set_hint("Left Click  - Phase Help\nRight Click - Phase Charts", true);
        lay_out_unit_panel(*this);
        lay_out_area_panel(*this);
        lay_out_nation_panels(*this);
        connect_nation_panel_handlers();
        connect_area_panel_clicks(*this);
        apply_form_text(*this);
        show_unit_panel(-1);
        fill_screen();
        // The map fills the whole screen and lies beneath the panels, so view_width and
        // view_height include the strips that the panels cover.
        map_surface->setGeometry(QRect(QPoint(0, 0), gui::screen_size()));
        map_surface->lower();
        play_clock_timer.set_interval(kPlayClockIntervalMs);
        play_clock_timer.set_enabled(true);
        file_watch_timer.set_interval(kFileWatcherIntervalMs);
        file_watch_timer.set_enabled(true);
        return true;
    } catch (const FileError& e) {
        show_message_box(file_error_text(e.what()));
        return false;
    }
}

// Pass -1 to show the panel with no unit. The view is worked out first from the game's records and
// then applied to the components.
void TMap::show_unit_panel(int unit)
{
    apply_unit_panel_view(*this, unit_panel_view(unit));
}

// Fills the area panel and, when the view asks for it, opens the nation or free state panel as
// well. A value of -1 opens neither and does not close one that is already open.
void TMap::show_area_panel(int area)
{
    const AreaPanelView view = area_panel_view(area);
    apply_area_panel_view(*this, view);
    if (view.selected_nation_panel != -1) show_nation_panel(view.selected_nation_panel);
    if (view.free_state_panel != -1) show_free_state_panel(view.free_state_panel);
}

// The first argument is ignored, and a negative area changes nothing. The area selected before is
// kept in previous_edit_area.
void TMap::select_map_area(int, int area)
{
    if (area < 0) return;
    previous_edit_area = Edit_Area;
    Edit_Area = area;
    // Has to follow the change of Edit_Area, since the full redraw draws the outline of the
    // selected area.
    redraw_map_overlays();
    refresh_map();
    center_map_on_area(area);
    show_area_panel(area);
}

void TMap::show_map_panel(int kind, int mode)
{
    // The namespace is needed: without it the name would find this member function instead of the
    // free one.
    ardensk::show_map_panel(*this, kind, mode);
}

// Opens the list of units at the pointer and returns true, or returns false without opening
// anything when there is no unit to pick.
bool TMap::popup_unit_pick_menu()
{
    if (unit_pick_count() == 0) return false;
    unit_pick_popup->popup(QCursor::pos());
    return true;
}

// A left press moves the frame to the place that overview_press works out and shows the map again;
// a right press opens the menu and leaves the view alone.
void TMap::Image1MouseDown(int x, int y, bool right)
{
    if (right) {
        overview_menu->popup(QCursor::pos());
        return;
    }
    const OverviewScale scale = overview_scale(overview_picture->width(), overview_picture->height(), filler_panel->height());
    const MapPoint frame = overview_press(x, y, view_frame->width(), view_frame->height(), overview_picture->width(),
                                          overview_picture->height(), scale);
    // From picture to panel coordinates: with the picture at x 10, a frame position of 30 becomes
    // 40.
    view_frame->move(frame.x + overview_picture->x(), frame.y + overview_picture->y());
    refresh_map();
}

void TMap::Image1DblClick()
{
    const int shading = toggle_political_shading();
    // A result of -1 means there is no new shading to draw, so the costly full redraw is skipped.
    if (shading != -1) redraw_map_overlays();
    refresh_map();
    if (shading == 1) colour_areas_by_control();
}

// map_double_click decides what the click means, and this method carries it out step by step.
// Panels and overlays are brought up to date before the action runs, and the headlines come last
// so that they show what the action reported.
void TMap::PaintBox1DblClick(int x, int y)
{
    const MapDoubleClick outcome = map_double_click();
    if (outcome.centre_map) center_map_on_view_point(x, y);
    if (outcome.open_editor)
        if (gui::Form* editor = find_shell_window("seditor")) editor->show();
    if (outcome.pick_popup) popup_unit_pick_menu();
    // Here -2 means leave the panel as it is, because -1 is already a real request: the panel
    // without a unit.
    if (outcome.unit_panel != -2) show_unit_panel(outcome.unit_panel);
    if (outcome.redraw) redraw_map_overlays();
    refresh_map();
    if (outcome.area_panel) show_area_panel(Edit_Area);
    if (!outcome.action.empty()) {
        const int index = map_action_index(outcome.action);
        // False for an unknown name (-1) and for an entry with nothing in it. The index is tested
        // first, so -1 never reaches the array.
        const bool built = index != -1 && actions.by_index[static_cast<std::size_t>(index)];
        run_map_action(actions, outcome.action);
        // An action not built yet keeps its "not yet available" on the line.
        if (built && outcome.forces_due != -1) show_forces_due(outcome.forces_due);
    }
    show_headlines();
}

// Carries out a choice made in the unit popup. As in the double click, -2 leaves the unit panel
// alone, and an area of -1 draws no pile.
void TMap::apply_unit_pick(const UnitPickOutcome& outcome)
{
    if (outcome.unit_panel != -2) show_unit_panel(outcome.unit_panel);
    // Changes the tiles and not the screen; the pile is seen once a refresh follows.
    if (outcome.area_units != -1) draw_area_units(outcome.area_units, 1);
    if (outcome.drag_cursor) map_surface->setCursor(Qt::DragMoveCursor);
    if (outcome.redraw) redraw_map_overlays();
    // A redraw always needs a refresh to be seen, while a refresh can be asked for alone.
    if (outcome.redraw || outcome.refresh) refresh_map();
    show_headlines();
}

// Loads the panel pictures, the filler's tile and the button pictures. The first file that fails
// ends the method with a FileError.
void TMap::load_backgrounds()
{
    for (const char* name : kBackgrounds) {
        const std::string path = std::string(".\\Graphics\\ui\\windows\\") + name + ".bmp";
        require(background(name)->load(path), path);
        background(name)->move(0, 0);
        // Puts the picture behind the other components of its panel, which would otherwise be
        // covered by it.
        background(name)->lower();
    }
    background("tibkimage")->move(background("tbbkimage")->width(), 0);
    const char* const kTile = ".\\Graphics\\ui\\windows\\defaultbkgndtile.bmp";
    gui::Bitmap tile;
    require(tile.load(kTile), kTile);
    filler_picture->setStyleSheet(QString());
    QPalette p = filler_panel->palette();
    // A brush made from a pixmap repeats it, so one small tile fills the filler panel at whatever
    // width the screen leaves for it.
    p.setBrush(QPalette::Window, QBrush(tile.pixmap()));
    filler_panel->setPalette(p);
    // Qt does not paint the background of a child widget from its palette by default; without this
    // the tile would not appear.
    filler_panel->setAutoFillBackground(true);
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
        require(named<gui::SpeedButton>(b.button)->load_picture(path, true), path);
    }
}

// Places the panels from the sizes of their background pictures, so the pictures have to be loaded
// first. The top bar must have its place too, because the nation panels hang below it.
void TMap::lay_out_panels()
{
    const QSize screen = gui::screen_size();
    struct Region {
        gui::Panel* panel;
        const char* picture;
    };
    const Region bottom[] = {{action_panel, "actbkimage"}, {unit_panel, "subkimage"}, {area_panel, "sabkimage"}, {overview_panel, "smbkimage"}};
    // Panels stand side by side from a margin of 2: with widths of 200 and 300 the first three
    // start at 2, 202 and 502.
    int left = 2;
    for (const Region& r : bottom) {
        const QSize size = background(r.picture)->size();
        // Each panel ends 2 pixels above the screen's lower edge, so panels of different heights
        // line up at the bottom and not at the top.
        r.panel->setGeometry(left, screen.height() - size.height() - 2, size.width(), size.height());
        left += size.width();
    }
    // A screen too narrow for the whole row has the overview at its right
    // edge above the row, and no filler.
    int filler_left = overview_panel->x() + overview_panel->width();
    if (filler_left > screen.width()) {
        overview_panel->move(screen.width() - overview_panel->width() - 2,
                             screen.height() - area_panel->height() - overview_panel->height() - 4);
        filler_left = area_panel->x() + area_panel->width();
    }
    // The filler takes what is left of the row. On a screen of 1024 with four panels 250 wide, the
    // overview ends at 1002 and the filler is 22 wide; the limit of 0 keeps the width from going
    // negative.
    filler_panel->setGeometry(filler_left, screen.height() - overview_panel->height() - 2,
                              std::max(0, screen.width() - filler_left), overview_panel->height());
    filler_panel->setVisible(filler_panel->width() > 0);
    filler_picture->setGeometry(0, 0, filler_panel->width(), filler_panel->height());
    status_panel->setGeometry(4, 4, action_panel->width() - 8, background("msgbkimage")->height());
    // The component table creates this picture on Panel1. As a child of the status panel it is
    // placed from that panel's corner and moves with it.
    background("msgbkimage")->setParent(status_panel);
    background("msgbkimage")->move(0, 0);
    background("msgbkimage")->lower();
    status_label->setGeometry(4, 0, status_panel->width() - 8, status_panel->height());
    // Takes half the action panel less the status panel, but at least 20 pixels: with heights of
    // 300 and 20 the list is 130 high and starts at 26.
    headline_list->setGeometry(4, status_panel->y() + status_panel->height() + 2, action_panel->width() - 8,
                          std::max(20, action_panel->height() / 2 - status_panel->height()));
    lay_out_phase_buttons(*this);
    for (gui::Panel* side : {selected_nation_panel, current_nation_panel, free_state_panel, log_window}) {
        const char* picture = side == selected_nation_panel ? "snbkimage" : side == current_nation_panel ? "cnbkimage" : side == free_state_panel ? "freestateimg" : "logtextbkgnd";
        side->resize(background(picture)->size());
    }
    gui::SpeedButton* log_close = named<gui::SpeedButton>("SpeedButton31");
    log_close->move(log_window->width() - log_close->width() - 4, 3);
    // The log's text starts below the close button, so the button has to be placed before this.
    const int log_top = log_close->y() + log_close->height() + 2;
    full_log_list->setGeometry(4, log_top, log_window->width() - 8, log_window->height() - log_top - 4);
    log_window->move((screen.width() - log_window->width()) / 2, (screen.height() - log_window->height()) / 2);
    const int top = top_bar->y() + top_bar->height() + 2;
    selected_nation_panel->move(screen.width() - selected_nation_panel->width() - 2, top);
    // Shares the top right corner with the selected nation's panel; the current nation's panel
    // stands below them, placed by the selected nation's height.
    free_state_panel->move(screen.width() - free_state_panel->width() - 2, top);
    current_nation_panel->move(screen.width() - current_nation_panel->width() - 2, selected_nation_panel->y() + selected_nation_panel->height() + 2);
    play_clock_label->setGeometry(4, overview_panel->height() - 18, 60, 16);
    // Ends exactly where the play clock begins: its top is 34 above the panel's lower edge and it
    // is 16 high, while the clock starts at 18.
    named<gui::Label>("Label45")->setGeometry(4, overview_panel->height() - 34, 120, 16);
}

int TMap::local_nation() const { return game_state.current_nation; }

// Gives 0 when the current nation is not a valid index, which keeps the lookup within the table.
int TMap::current_player_type() const
{
    const int nation = game_state.current_nation;
    return player_info.valid_index(nation) ? player_info[nation].type : 0;
}

// A game counts as remote by its play mode or by the current player's type; either is enough. The
// result depends on the nation to play, so it has to be worked out again when that changes.
void TMap::set_communication_buttons()
{
    const int type = current_player_type();
    // This test and the next rely on the order of the constants: a new player type or play mode
    // placed between the two ends would count as remote.
    const bool remote_seat = type >= PLAYER_TYPE_HOST_IP && type <= PLAYER_TYPE_EMAIL_CLIENT;
    const bool remote = (game_state.play_mode >= PLAY_MODE_IP_HOST && game_state.play_mode <= PLAY_MODE_PBEM_CLIENT) || remote_seat;
    const bool admin_allowed = is_host_ga_allowed() || host_admin_option_on();
    gui::SpeedButton* admin = named<gui::SpeedButton>("SpeedButton24");
    if (remote) {
        for (const char* name : {"SpeedButton20", "SpeedButton22", "SpeedButton23"})
            named<gui::SpeedButton>(name)->show();
        // Between machines only the host, who holds the game's secret, sees it.
        admin->setVisible(admin_functions_allowed());
    } else {
        // Hides the whole group, the admin button (24) included, so showing that button again has
        // to come after the loop.
        for (int i = 20; i <= 26; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "SpeedButton%d", i);
            named<gui::SpeedButton>(name)->hide();
        }
        // At one machine a developer build always offers it.
        if (is_dev_build() || (admin_allowed && game_state.play_mode == PLAY_MODE_LOCAL)) admin->show();
    }
}

// Runs each time the window becomes active, also after a modal window closes, so its steps must
// bear repeating. Anything meant to happen once per turn belongs in show_running_game.
void TMap::FormActivate()
{
    fill_screen();
    refresh_map();
    show_area_panel(Edit_Area);
    set_communication_buttons();
    check_overview_menu();
    colour_areas_by_control();
    show_overview();
    // In the editor the nation panels, the received battle files and the play clock are left
    // alone.
    if (editor_mode) return;
    update_nation_panels();
    show_received_battle_files();
    play_clock_timer.set_enabled(true);
    play_clock_label->set_caption(play_clock_text());
}

void TMap::Timer2Timer()
{
    play_clock_tick();
    play_clock_label->set_caption(play_clock_text());
}

void TMap::filewatcherTimer()
{
    // Stopped during the check, so a tick that takes long or opens a message cannot be entered a
    // second time. The next interval counts from the end of the check.
    file_watch_timer.set_enabled(false);
    file_watcher_tick(is_integrated_compression_on());
    file_watch_timer.set_enabled(true);
}

// Passes the press on through an adapter that lives for this one call; map_press decides what it
// means.
void TMap::PaintBox1MouseDown(int button, int x, int y)
{
    MapFormClicks window(*this);
    map_press(window, button, x, y);
}

int TMap::view_width() const { return map_surface->width(); }
int TMap::view_height() const { return map_surface->height(); }

// Brings the surface up to date from the tiles or, while certain list screens are open, from the
// list drawing. It reads the scroll position but does not change it, so callers scroll first and
// refresh after.
void TMap::refresh_map()
{
    // Before the tiles exist there is nothing to copy, which lets FormActivate call this without a
    // scenario.
    if (!map_tiles_ready) return;
    QImage& surface = map_surface->surface();
    if (map_list_screen == 2 || map_list_screen == 4 || map_list_screen == 5 || map_list_screen == 6) {
        draw_list_screen(surface);
        map_surface->update();
        return;
    }
    // Has to come before the copy below, since parts of the tiles newly scrolled into view may
    // still lack their overlays. Mind the arguments: this call takes left before top, the next one
    // top before left and height before width.
    draw_overlays_into_view(map_scroll_x, map_scroll_y, surface.width(), surface.height());
    split_map_rect(map_scroll_y, map_scroll_x, surface.height(), surface.width());
    {
        gui::Canvas canvas(surface);
        // Clears the last picture, so places that the tiles do not cover are black and hold no
        // remains.
        canvas.fill_rect(surface.rect(), Qt::black);
        blit_map_overlays(canvas, map_scroll_x, map_scroll_y);
    }
    // Written on the surface and not into the tiles, so the notice is gone at the first refresh
    // after the mode ends. The canvas above is closed by its block before this one opens another
    // on the same image.
    if (admin_move_mode) draw_map_notice("ADMIN MOVE ON");
    show_overview();
    map_surface->update();
}

void TMap::draw_map_notice(const char* text)
{
    QImage& surface = map_surface->surface();
    gui::Canvas canvas(surface);
    canvas.set_font("Small Fonts", 12, Qt::red);
    canvas.set_text_background(true);
    // Centred by the measured width: on a surface of 1000 a text 120 wide starts at 440.
    canvas.text_out(surface.width() / 2 - canvas.text_width(text) / 2, surface.height() / 2, text);
}

// Shows the overview at its own size, centred across its panel, and keeps its height on the panel.
// Does nothing while no overview is loaded.
void TMap::show_overview()
{
    const gui::Bitmap& overview = map_graphics().overview;
    if (overview.empty()) return;
    overview_picture->set_picture(overview);
    overview_picture->setGeometry((overview_panel->width() - overview.width()) / 2, overview_picture->y(), overview.width(), overview.height());
}

// Sets the check marks from the stored switches, so the menu stays right when something else
// changed them.
void TMap::check_overview_menu()
{
    const QList<QAction*> items = overview_menu->actions();
    items[0]->setChecked(map_switch(MapSwitch::conquered) == 1);
    items[1]->setChecked(map_switch(MapSwitch::free_states) == 1);
    items[2]->setChecked(map_switch(MapSwitch::home) == 1);
}

// Flips one switch, given by its place in the menu. The picture is loaded again before it is
// coloured, since a later reload would replace the colours.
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

// The counterpart of Image1MouseDown: there the frame's place follows the press, here it follows
// the map's scroll position.
void TMap::place_overview_frame()
{
    const MapPoint frame = overview_frame_position(overview_picture->width(), overview_picture->height(), overview_picture->x(), overview_picture->y());
    view_frame->move(frame.x, frame.y);
}

// Scrolls, refreshes and moves the frame in that order, because the refresh and the frame both use
// the new scroll position.
void TMap::center_map_on_area(int area)
{
    const MapPoint target = centring_target(area);
    scroll_map_to(target.x, target.y, view_width(), view_height());
    refresh_map();
    place_overview_frame();
}

void TMap::center_map_on_view_point(int x, int y)
{
    // A point of the view becomes a map point by adding the scroll position: with the map scrolled
    // to 500, a click at 300 centres on 800.
    scroll_map_to(map_scroll_x + x, map_scroll_y + y, view_width(), view_height());
    refresh_map();
    place_overview_frame();
}

// Called for each pointer movement that may scroll. It keeps the position for Timer1Timer and
// starts or stops the timer, so scrolling goes on while the pointer rests at an edge.
void TMap::check_edge_scroll(int screen_x, int screen_y)
{
    cursor_x = screen_x;
    cursor_y = screen_y;
    const QSize screen = gui::screen_size();
    const bool edge = cursor_at_screen_edge(screen_x, screen_y, screen.width(), screen.height());
    const int delay = get_option_value("Map Scroll Delay");
    // A negative option value is ignored, and the delay used so far stays in force.
    if (delay >= 0) map_scroll_delay = delay;
    // The delay counts in units of 10 milliseconds, so a delay of 5 gives a step every 50.
    edge_scroll_timer.set_interval(map_scroll_delay * 10);
    edge_scroll_timer.set_enabled(edge && map_scroll_delay != kEdgeScrollOff);
}

// One step of edge scrolling, from the pointer position that check_edge_scroll stored last and not
// from where the pointer is now.
void TMap::Timer1Timer()
{
    const QSize screen = gui::screen_size();
    edge_scroll_step(cursor_x, cursor_y, screen.width(), screen.height(), view_width(), view_height(),
                     background("sabkimage")->height());
    place_overview_frame();
    refresh_map();
}

// Returns 1 when the scenario is loaded and its pictures are built, 0 otherwise. A failure with an
// error text leads back to the main menu; one without a text returns quietly and leaves the
// windows as they are.
int TMap::load_scenario(int slot)
{
    const ScenarioLoad load = load_scenario_database(slot);
    if (!load.loaded) {
        if (!load.error.empty()) {
            show_message_box(load.error);
            back_to_main_menu();
        }
        return 0;
    }
    // A warning does not stop the loading; the pictures are built after it.
    if (!load.table_warning.empty()) show_message_box(load.table_warning, true);
    build_scenario_pictures();
    return 1;
}

// Builds what depends on the scenario: tiles, graphics and overview. The overview has to be shown
// before its scale is worked out, because the scale is taken from the picture's size on the panel.
void TMap::build_scenario_pictures()
{
    create_map_tiles();
    load_game_graphics();
    load_list_screen_graphics();
    overview_picture->move(overview_picture->x(), 4);
    show_overview();
    const OverviewScale scale = overview_scale(overview_picture->width(), overview_picture->height(), filler_panel->height());
    // The frame is the screen reduced by the overview's scale, in whole numbers: a width of 1920
    // with a ratio of 25 gives 76. The minimum of 2 keeps it visible on a very small scale.
    view_frame->resize(std::max(2, gui::screen_size().width() / scale.x_ratio),
                   std::max(2, gui::screen_size().height() / scale.y_ratio));
    refresh_map();
    init_map_display();
}

// The map is hidden even when there is no main menu window to show in its place.
void TMap::back_to_main_menu()
{
    hide();
    if (TMainmenu* menu = shell_windows().Mainmenu) {
        menu->update_menu_buttons();
        menu->show();
        menu->activateWindow();
    }
}

void TMap::show_running_game()
{
    // A nation's turn (or a loaded game) starts with nothing selected: the
    // unit panel shows no other player's unit.
    unit_selected = -1;
    show_unit_panel(-1);
    // Without a valid nation the view stays where it was. Centring comes before the full redraw
    // below, which draws just the part of the tiles in the view shown last.
    if (nation_info.valid_index(game_state.current_nation))
        center_map_on_area(nation_info[game_state.current_nation].capital_area);
    reset_schedule_positions(*this);
    play_clock_label->set_caption(play_clock_text());
    redraw_map_overlays();
    refresh_map();
    show_headlines();
    // The preferences enable the actions before the options switch some
    // off again; no action button shows before.
    apply_user_preferences();
    show_toolbar_buttons();
    set_phase_buttons(game_state.phase, 1);
    update_nation_panels();
    show();
    activateWindow();
    // The date, the nation to play and the phase, each time a part of the
    // game begins on this machine. Not at every activation of the map: the
    // closing of any modal window activates it again.
    show_turn_info();
}

// Asks for a file and saves the game. Cancelling ends it without a message, and a failed save
// shows its error in place of the confirmation.
void TMap::savegameExecute()
{
    std::error_code ignored;
    // An error here is ignored on purpose of the call's form: the dialog opens all the same, and a
    // save that fails is reported below.
    std::filesystem::create_directories(resolve_game_path(kSaveFolder), ignored);
    const std::optional<std::string> chosen =
        gui::save_file_dialog(shell_windows().Mainmenu, {"Save Game", kSavedGamesFilter, kSavedGamesExtension, kSaveFolder});
    if (!chosen) return;
    const std::string error = save_game_action(*chosen);
    if (!error.empty()) return show_message_box(error);
    // The player sees that the game is in the file: on the status line over
    // the map, in a message over the main menu.
    const std::string saved = "Game Saved: " + std::filesystem::path(chosen_save_path(*chosen)).filename().string();
    if (isVisible()) show_status(saved);
    else show_message_box(saved);
}

void TMap::loadgameExecute()
{
    const std::optional<std::string> chosen =
        gui::open_file_dialog(shell_windows().Mainmenu, {"Load Game", kSavedGamesFilter, kSavedGamesExtension, kSaveFolder});
    if (chosen) load_game_file(*chosen);
}

// Loads a game and shows it, or returns to the main menu, or leaves everything as it was, as the
// outcome says. The path is remembered before the attempt, so it is kept even when the loading
// fails.
void TMap::load_game_file(const std::string& path)
{
    last_loaded_game = path;
    open_loading_bar();
    const LoadGameOutcome outcome = load_game_action(path);
    close_loading_bar();
    if (outcome.back_to_main_menu) {
        back_to_main_menu();
        return;
    }
    if (!outcome.loaded) {
        // A failure without a message ends quietly.
        if (!outcome.message.empty()) show_game_message(-1, outcome.message, true);
        return;
    }
    if (!outcome.notice.empty()) show_game_message(-1, outcome.notice, false);
    // The pictures are built again for another scenario or when there are no tiles yet; otherwise
    // the existing ones serve. build_scenario_pictures ends with init_map_display itself, so the
    // counters are drawn either way.
    if (outcome.new_scenario || map_tiles_ready == 0) build_scenario_pictures();
    else init_map_display();
    if (TMainmenu* menu = shell_windows().Mainmenu) {
        menu->update_menu_buttons();
        menu->hide();
    }
    show_running_game();
}

void TMap::init_map_display()
{
    colour_areas_by_control();
    // Entries with an empty name are skipped, so no counters are drawn for them.
    for (int area : ainfo.used_indices())
        if (ainfo[area].name[0] != '\0') draw_area_units(area);
    refresh_map();
}

void TMap::savesetupExecute()
{
    const auto chosen = gui::save_file_dialog(this, {kSaveSetupTitle, setup_dialog_filter(), "", kSetupFolder});
    // The result is dropped here, so this method tells the player nothing about how the saving
    // went.
    if (chosen) (void)save_setup_action(*chosen);
}

void TMap::loadsetupExecute()
{
    const auto chosen = gui::open_file_dialog(this, {kLoadSetupTitle, setup_dialog_filter(), "", kSetupFolder});
    // When the dialog is cancelled or the setup is not fully loaded, the map and the panels are
    // not drawn again.
    if (!chosen || load_setup_action(*chosen) != kSetupDone) return;
    // The loaded places and pools: every counter drawn again where it stands.
    update_nation_panels();
    redraw_map_overlays();
    refresh_map();
}

// Copies the headlines, the full log and the status line from their stores into the window. Code
// that adds to them has to call this for the player to see it.
void TMap::show_headlines()
{
    headline_list->set_lines(headline_log().headlines);
    full_log_list->set_lines(headline_log().log);
    const StatusLine& status = status_line();
    status_label->set_caption(status.text);
    status_label->set_colours(status.is_error ? Qt::red : Qt::white, Qt::black, true);
}

void TMap::ListBox5Click()
{
    // Gives the clicked headline's text as the list's hint, where a line too long for the list can
    // be read. Without a current line the hint stays as it was.
    if (QListWidgetItem* item = headline_list->currentItem()) headline_list->setToolTip(item->text());
}

// One toggle for four triggers: a double click on the headline list, the log list or the log
// window, and the log's close button.
void TMap::ListBox5DblClick() { log_window->setVisible(!log_window->isVisible()); }

void TMap::ListBox5KeyDown(int key)
{
    if (key == Qt::Key_Delete) delete_key_on_headlines(local_nation());
}

void TMap::SelectAll1Click() { QApplication::clipboard()->setText(QString::fromStdString(headlines_as_text())); }

// The selection is passed as row numbers, so the list on the screen has to match the stored
// headlines when this runs.
void TMap::Clearselectedheadlines1Click() { clear_selected_headlines(local_nation(), headline_list->selected_rows()); }

void TMap::Clearallheadlines1Click() { clear_all_headlines(local_nation()); }

}  // namespace ardensk
