// The program started on a copy of the demo game folder, offscreen, with a
// scripted window seam and its shell windows made; they go again at the end.
#pragma once

#include "platform/scripted_seam.h"
#include "support/temp_folder.h"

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

}  // namespace ardensk::test
