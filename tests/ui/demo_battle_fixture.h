// The start of the battle window tests: a hot-seat game on the demo data,
// every major human, in a game folder of the test's own, and the Qt
// application made for the window.
#pragma once

#include <gtest/gtest.h>

#include "demo_hot_seat.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui_support.h"

namespace ardensk::test {

class DemoBattleTest : public ContextTest {
protected:
    TempGameFolder folder;  ///< this test's own copy of the demo game

    void SetUp() override
    {
        ensure_qt_application();
        ASSERT_TRUE(start_demo_hot_seat());
    }
};

}  // namespace ardensk::test
