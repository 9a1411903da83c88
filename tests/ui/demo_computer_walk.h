// The demo game played by the computer alone from January 1805: the seven
// majors computer-played until the walk has passed its last turn, when
// every seat is handed to a human so that the sequencing returns. Each
// computer turn within the walk is passed to walked().
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/computer_turns.h"
#include "support/context_test.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "platform/scripted_seam.h"

namespace ardensk::test {

class DemoComputerWalkTest : public ContextTest {
protected:
    explicit DemoComputerWalkTest(int last_turn) : last_turn_(last_turn) {}
    void SetUp() override;

    // A computer turn of the walk, as it begins.
    virtual void walked(const ComputerTurn& /*turn*/) {}

    // Headlines whose text ends with `text`.
    static int count_ending(const std::string& text);

    TempGameFolder folder;
    ScriptedSeam seam;
    RecordingHost host;
    ComputerTurns computer{host};

private:
    void note(const ComputerTurn& turn);

    int last_turn_;
    int turns_ = 0;
};

}  // namespace ardensk::test
