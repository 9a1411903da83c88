/*
 * Starts a Qt application on the offscreen platform with a screen of the given size. The size
 * travels in a small JSON file named in QT_QPA_PLATFORM, so the file must be written and closed
 * before the application is made.
 */
#include "platform/gui/offscreen_application.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ardensk::gui {

void ensure_offscreen_application(int screen_width, int screen_height, const char* program_name)
{
    if (QApplication::instance() != nullptr) return;
    const std::string config = (std::filesystem::temp_directory_path() /
                                ("ardensk_offscreen_screen_" + std::to_string(::getpid()) + ".json"))
                                   .string();
    {
        std::ofstream out(config, std::ios::trunc);
        out << R"({"screens": [{"name": "game", "x": 0, "y": 0, "width": )" << screen_width
            << R"(, "height": )" << screen_height << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    const std::string platform = "offscreen:configfile=" + config;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    // QApplication keeps references to argc and argv for as long as it lives, so these are static.
    static int argc = 1;
    static std::string name;
    name = program_name;
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
    std::error_code ignored;
    std::filesystem::remove(config, ignored);  // read when the platform started
}

}  // namespace ardensk::gui
