// What the window benchmarks share: the offscreen application on a screen
// of 1920 x 1080, and a copy of the demo game folder, so that what the
// program writes while it runs stays out of the build.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/background_writes.h"
#include "platform/gui/offscreen_application.h"
#include "platform/paths.h"

namespace ardensk::bench {

inline void ensure_offscreen_application() { gui::ensure_offscreen_application(1920, 1080, "ardensk_bench"); }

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
        // An autosave of the benchmark's play may still be writing into it.
        wait_for_background_writes();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DemoGameFolder(const DemoGameFolder&) = delete;
    DemoGameFolder& operator=(const DemoGameFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace ardensk::bench
