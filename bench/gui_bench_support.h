// What the window benchmarks share: the offscreen application on a screen
// of 1920 x 1080, and a copy of the demo game folder, so that what the
// program writes while it runs stays out of the build.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/paths.h"

namespace ardensk::bench {

inline void ensure_offscreen_application()
{
    if (QApplication::instance() != nullptr) return;
    const std::string config = (std::filesystem::temp_directory_path() /
                                ("ardensk_bench_screen_" + std::to_string(::getpid()) + ".json"))
                                   .string();
    {
        std::ofstream out(config, std::ios::trunc);
        out << R"({"screens": [{"name": "game", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
            << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    }
    const std::string platform = "offscreen:configfile=" + config;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    static int argc = 1;
    static char name[] = "ardensk_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    std::error_code ignored;
    std::filesystem::remove(config, ignored);  // read when the platform started
}

// A copy of the demo game folder, the current game folder while it lives.
class DemoGameFolder {
public:
    DemoGameFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ardensk-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::copy(ARDENSK_GAME_FOLDER, path_, std::filesystem::copy_options::recursive);
        set_game_folder(path_);
    }
    ~DemoGameFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DemoGameFolder(const DemoGameFolder&) = delete;
    DemoGameFolder& operator=(const DemoGameFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace ardensk::bench
