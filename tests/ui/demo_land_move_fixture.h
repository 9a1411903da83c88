// The start of the window tests that play France's land movement on the
// demo data: the program offscreen with questions answered yes, the game at
// France's land movement, and the map window's phase buttons found as a
// player finds them, on their page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "demo_land_move.h"
#include "demo_program.h"
#include "platform/gui/controls.h"
#include "ui/forms/shell_windows.h"

namespace ardensk::test {

class FrenchLandMoveTest : public ::testing::Test {
protected:
    void SetUp() override;

    /// The map window of the running game as the current nation's turn
    /// shows it: nothing selected, the current phase's buttons on it.
    void show_map();

    /// The map window's phase button of that action (see the free function).
    gui::SpeedButton* phase_button_of(const std::string& action);

    DemoProgram program;
    TMap& map = *shell_windows().Map;
};

}  // namespace ardensk::test
