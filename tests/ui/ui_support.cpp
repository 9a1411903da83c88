#include "ui_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/tables/game_definition_file.h"
#include "platform/paths.h"

namespace ardensk::test {

void ensure_qt_application()
{
    if (QApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void write_picture(const std::string& game_path, int width, int height, QColor colour)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(path.string()), "BMP");
}

void write_text(const std::string& game_path, const std::string& text)
{
    const auto path = resolve_game_path(game_path);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void lay_out_shell_files(bool with_game_definition)
{
    for (const char* folder : {"Data\\databases", "Data\\tables", "Data\\programtext", "Data\\helpfiles", "Save",
                               "commin", "commout"})
        std::filesystem::create_directories(resolve_game_path(folder));
    write_picture(".\\Graphics\\ui\\windows\\mmtitle.bmp", 780, 560, QColor(40, 60, 90));
    for (int i = 1; i <= 9; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, ".\\Graphics\\ui\\buttons\\mmb%d.bmp", i);
        write_picture(path, 81, 30, QColor(150 + i * 10, 120, 60));
    }
    write_picture(".\\Graphics\\ui\\buttons\\editor.bmp", 81, 30, QColor(90, 140, 60));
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
    for (int i = 0; i < 184; ++i) labels += "label " + std::to_string(i) + "\n";
    write_text(".\\Data\\programtext\\kvllabels.txt", labels);
    write_text(".\\Data\\programtext\\kvlerrs.txt", "error zero\nerror one\nerror two\n");
    write_text(".\\Data\\programtext\\kvltrooptypes.txt", "Guards\nInfantry\nMilitia\nCavalry\nArtillery\n");
    write_text(".\\Data\\programtext\\kvlaitalktext.txt", "Request peace\n");
    write_text(".\\Data\\programtext\\kvlairesponsetext.txt", "No.\n");
    write_text(".\\Data\\programtext\\Credits.txt", "Design and code: the Ardensk team\n");
    write_text(".\\Data\\helpfiles\\book.htm",
               "<html><body><h1>Help</h1><a name=\"Land_Combat_Charts\">Land combat</a></body></html>");
    if (with_game_definition) {
        clear_game_definition();
        std::snprintf(game_def.title, sizeof game_def.title, "Ardensk Test Campaign");
        save_gdf(".\\Data\\test.gdf");
    }
}

void save_screenshot(const QImage& image, const std::string& file_name)
{
    const std::string path = std::string(ARDENSK_BINARY_DIR) + "/" + file_name;
    image.save(QString::fromStdString(path), "PNG");
}

}  // namespace ardensk::test

namespace {

// The application exists before any test's windows are made.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ardensk::test::ensure_qt_application(); }
};

const auto* const qt_environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
