// The program started on a copy of the demo game folder, offscreen, with a
// scripted window seam and its shell windows made; they go again at the end.
#pragma once

#include "platform/scripted_seam.h"
#include "support/temp_folder.h"

namespace ardensk {
class TMainmenu;
class TMap;
}

namespace ardensk::test {

struct DemoProgram {
    DemoProgram();
    ~DemoProgram();
    DemoProgram(const DemoProgram&) = delete;
    DemoProgram& operator=(const DemoProgram&) = delete;

    TempGameFolder folder;
    ScriptedSeam seam;
    bool windows_made = false;  ///< the shell windows were made
};

// The main menu shown, as after its intro: its buttons show.
TMainmenu& main_menu_after_intro();

// The main menu shown as after its intro, then New Game and Start clicked
// on the players screen with its default seats (every seat human): the map
// window at the first human phase, or nullptr (with a test failure) when a
// window did not come.
TMap* start_game_by_clicks();

}  // namespace ardensk::test
