// The map window's file watcher on the demo game: with "Integrated
// Compression" on, a turn file that arrives zipped in commin is unpacked at
// the watcher's next tick, and the archive is moved aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "demo_land_move.h"
#include "demo_program.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/child_process.h"
#include "platform/paths.h"
#include "ui/companion_programs.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

TEST(FileWatcherWindow, AZippedTurnFileInCominIsUnpackedAtTheNextTickWhenCompressionIsOn)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    update_companion_options();
    const int option = find_option("Integrated Compression");
    ASSERT_GE(option, 0) << "the zip companion is in the game folder";
    option_table[option].on = 1;
    ASSERT_TRUE(is_integrated_compression_on());

    const fs::path folder = program.folder.path();
    fs::create_directories(folder / "outgoing");
    std::ofstream(folder / "outgoing" / "Europe_Austria_1805_3.pbm") << "a turn file";
    const ProgramRun zip = run_program("/usr/bin/zip", {"-q", "-j", "commin/Europe_Austria_1805_3.zip",
                                                        "outgoing/Europe_Austria_1805_3.pbm"},
                                       folder, "");
    ASSERT_TRUE(zip.started && zip.exit_code == 0);

    map.file_watch_timer.on_timer();
    EXPECT_TRUE(fs::exists(folder / "commin" / "Europe_Austria_1805_3.pbm"));
    EXPECT_FALSE(fs::exists(folder / "commin" / "Europe_Austria_1805_3.zip"));
    EXPECT_TRUE(fs::exists(folder / "commin" / "unpacked" / "Europe_Austria_1805_3.zip"));
}

}  // namespace
}  // namespace ardensk
