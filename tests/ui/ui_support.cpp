#include "ui_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/gui/offscreen_application.h"
#include "platform/paths.h"

namespace ardensk::test {

void ensure_qt_application()
{
    // A screen of the size the game's windows are laid out for; the layout
    // tests build this file once per screen size.
#ifndef ARDENSK_TEST_SCREEN_WIDTH
#define ARDENSK_TEST_SCREEN_WIDTH 1024
// Only the width is tested above, so a build that sets its own screen size has to define both
// macros.
#define ARDENSK_TEST_SCREEN_HEIGHT 768
#endif
    gui::ensure_offscreen_application(ARDENSK_TEST_SCREEN_WIDTH, ARDENSK_TEST_SCREEN_HEIGHT, "ui_tests");
}

// QImage::save makes no folders, so the parent is created first. The format is given by name and
// does not depend on the file's extension.
void write_image(const std::string& game_path, const QImage& image)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    image.save(QString::fromStdString(path.string()), "BMP");
}

void write_picture(const std::string& game_path, int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(colour);
    write_image(game_path, image);
}

// Fills in the layout only; a test that draws the map has to write the four tile pictures itself.
void lay_out_quartered_map(int width, int height, const char* tile_prefix)
{
    map_layout.tile_columns = 2;
    map_layout.tile_rows = 2;
    map_layout.map_width = width;
    map_layout.map_height = height;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            // The edges are inclusive, hence the -1, and multiplying before dividing leaves no gap
            // at odd sizes: a width of 401 gives columns 0 to 199 and 200 to 400.
            map_layout.tile_rect[c][r] =
                MAP_RECT{c * width / 2, r * height / 2, (c + 1) * width / 2 - 1, (r + 1) * height / 2 - 1};
            char name[64];
            // The column comes before the row: the prefix "m" gives "m10.bmp" for the right-hand
            // tile of the top row.
            std::snprintf(name, sizeof name, "%s%d%d.bmp", tile_prefix, c, r);
            set_text(map_layout.tile_file[c][r], name);
        }
}

void write_text(const std::string& game_path, const std::string& text)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    // Binary mode writes the line ends just as given. The unnamed stream is closed at the end of
    // the statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

namespace {

void save_picture(const std::string& game_path, const QImage& image)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    image.save(QString::fromStdString(path.string()), "BMP");
}

// A title picture: a dusk sky over dark hills, the game's name across it.
void write_title_picture(const std::string& game_path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(24, 32, 64));
    sky.setColorAt(0.7, QColor(150, 90, 50));
    sky.setColorAt(1, QColor(40, 30, 20));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(30, 26, 20));
    // Without a pen the hills get no outline; the text is drawn with the pen, so one is set again
    // before it.
    painter.setPen(Qt::NoPen);
    // The outline starts and ends on the lower edge, so the polygon closes along the bottom. At
    // 1000 x 720 the ridge runs through heights 540, 480, 540, 450 and 540.
    const QPoint hills[] = {{0, height}, {0, height * 3 / 4}, {width / 4, height * 2 / 3}, {width / 2, height * 3 / 4},
                            {width * 3 / 4, height * 5 / 8}, {width, height * 3 / 4}, {width, height}};
    painter.drawPolygon(hills, 7);
    QFont font("DejaVu Serif", 54, QFont::Bold);
    painter.setFont(font);
    painter.setPen(QColor(230, 200, 120));
    painter.drawText(QRect(0, height / 6, width, 90), Qt::AlignCenter, "ARDENSK");
    painter.setFont(QFont("DejaVu Serif", 16, QFont::Normal, true));
    painter.drawText(QRect(0, height / 6 + 90, width, 40), Qt::AlignCenter, "Europe in the Age of Napoleon");
    // The painter must let go of the image before it is saved; left to its destructor, it would
    // still be active during the save.
    painter.end();
    save_picture(game_path, image);
}

// A menu button: a framed plate with its caption.
void write_button_picture(const std::string& game_path, int width, int height, const char* caption)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient plate(0, 0, 0, height);
    plate.setColorAt(0, QColor(120, 90, 50));
    plate.setColorAt(1, QColor(70, 50, 25));
    painter.fillRect(image.rect(), plate);
    painter.setPen(QColor(220, 190, 110));
    // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size, so
    // it is shrunk by one to keep the frame inside the plate.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, caption);
    painter.end();
    save_picture(game_path, image);
}

}  // namespace

void lay_out_shell_files(bool with_game_definition)
{
    // The writers below make just the folders of their own files, so those that get no file here,
    // such as Save and commout, have to be made by hand. The backslashes are the game's spelling;
    // resolve_game_path makes host paths of them.
    for (const char* folder : {"Data\\databases", "Data\\tables", "Data\\programtext", "Data\\helpfiles", "Save",
                               "commin", "commout"})
        std::filesystem::create_directories(resolve_game_path(folder));
    write_title_picture(".\\Graphics\\ui\\windows\\mmtitle.bmp", 1000, 720);
    // The empty first entry lines the captions up with the file numbers: mmb1 is "New Game" and
    // mmb9 "Bidding".
    const char* const captions[] = {"", "New Game", "Load Game", "Save Game", "Resume", "Options", "About", "Exit",
                                    "Help", "Bidding"};
    for (int i = 1; i <= 9; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, ".\\Graphics\\ui\\buttons\\mmb%d.bmp", i);
        write_button_picture(path, 91, 30, captions[i]);
    }
    write_button_picture(".\\Graphics\\ui\\buttons\\editor.bmp", 91, 30, "Editor");
    struct Picture {
        const char* name;
        int w, h;
        QColor c;
    };
    const Picture windows[] = {{"tbbkimage", 500, 40, QColor(70, 50, 30)},   {"tibkimage", 200, 40, QColor(80, 60, 30)},
                               {"msgbkimage", 240, 20, QColor(20, 20, 20)},  {"actbkimage", 250, 120, QColor(90, 70, 40)},
                               {"subkimage", 150, 120, QColor(100, 80, 50)}, {"sabkimage", 150, 120, QColor(110, 90, 60)},
                               {"smbkimage", 160, 120, QColor(60, 60, 60)},  {"snbkimage", 200, 200, QColor(50, 50, 80)},
                               {"cnbkimage", 200, 200, QColor(50, 80, 50)},  {"freestateimg", 200, 200, QColor(80, 50, 50)},
                               {"logtextbkgnd", 400, 300, QColor(30, 30, 30)}, {"defaultbkgndtile", 16, 16, QColor(45, 35, 25)},
                               {"loading", 300, 100, QColor(10, 10, 60)},   {"aboutbkgnd", 477, 557, QColor(60, 40, 20)}};
    for (const Picture& p : windows)
        write_picture(std::string(".\\Graphics\\ui\\windows\\") + p.name + ".bmp", p.w, p.h, p.c);
    for (const char* b : {"tb32", "closewindowminibutton", "tb5", "tb20", "tb21", "tb22", "tb23", "tb24", "tb25", "tb26",
                          "uvar", "uvac", "uver", "uvec", "uvas", "uves", "ok"})
        write_picture(std::string(".\\Graphics\\ui\\buttons\\") + b + ".bmp", 21, 21, QColor(200, 180, 120));
    write_picture(".\\Graphics\\logos\\logo1.bmp", 60, 40, Qt::blue);
    write_picture(".\\Graphics\\logos\\logo2.bmp", 60, 40, Qt::green);
    std::string labels;
    // Each line carries its own index counted from 0, so a label on the screen tells which line it
    // was read from.
    for (int i = 0; i < 184; ++i) labels += "label " + std::to_string(i) + "\n";
    write_text(".\\Data\\programtext\\kvllabels.txt", labels);
    write_text(".\\Data\\programtext\\kvlerrs.txt", "error zero\nerror one\nerror two\n");
    write_text(".\\Data\\programtext\\kvltrooptypes.txt", "Guards\nInfantry\nMilitia\nCavalry\nArtillery\n");
    write_text(".\\Data\\programtext\\kvlaitalktext.txt", "Request peace\n");
    write_text(".\\Data\\programtext\\kvlairesponsetext.txt", "No.\n");
    write_text(".\\Data\\programtext\\Credits.txt", "Design and code: the Ardensk team\n");
    // The named anchor gives a link to that section of the help page a place to land.
    write_text(".\\Data\\helpfiles\\book.htm",
               "<html><body><h1>Help</h1><a name=\"Land_Combat_Charts\">Land combat</a></body></html>");
    if (with_game_definition) {
        // The definition is built in the shared globals and then saved from them, so it is cleared
        // first to keep an earlier test's values out of the file. The globals stay filled
        // afterwards.
        clear_game_definition();
        std::snprintf(game_def.title, sizeof game_def.title, "Ardensk Test Campaign");
        // The least playable turn: a setup phase and the month end.
        for (PHASE_DEF& phase : phase_defs) phase.id = -1;
        // The loop has just given every slot the id -1; these two slots alone get real ids.
        phase_defs[0] = PHASE_DEF{0, "Setup", 0, PHASE_SETUP, {}};
        phase_defs[1] = PHASE_DEF{1, "Month End", 1, PHASE_MONTH_END, {}};
        save_gdf(".\\Data\\test.gdf");
    }
}

void save_screenshot(const QImage& image, const std::string& file_name)
{
    // The build folder is used directly, not the game folder, so the picture is still there when a
    // test's temporary folder is gone.
    const std::string path = std::string(ARDENSK_BINARY_DIR) + "/" + file_name;
    image.save(QString::fromStdString(path), "PNG");
}

void copy_demo_game_folder(const std::filesystem::path& to)
{
    // Without the overwrite option a file already present in `to` would make the copy throw.
    std::filesystem::copy(ARDENSK_GAME_FOLDER, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::string> mail_comm_files(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const std::filesystem::path in = to / "commin";
    std::filesystem::create_directories(in);
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing commout folder gives an empty loop instead of an exception, so
    // a game that sent nothing returns no names. The order of the entries is unspecified; a caller
    // that depends on it must sort.
    for (const auto& entry : std::filesystem::directory_iterator(from / "commout", error)) {
        names.push_back(entry.path().filename().string());
        // A rename moves the file, so a second call does not deliver it again. A file of the same
        // name in commin is replaced, and both folders must lie on one file system.
        std::filesystem::rename(entry.path(), in / entry.path().filename());
    }
    return names;
}

}  // namespace ardensk::test

namespace {

// The application exists before any test's windows are made.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ardensk::test::ensure_qt_application(); }
};

// Initialising this variable registers the environment before main runs, so no test has to ask for
// it. gtest takes ownership of the object and deletes it.
const auto* const qt_environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
