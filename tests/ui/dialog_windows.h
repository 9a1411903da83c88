// What the window tests of the dialogs of play share: waiting for a dialog
// of a given class to take over the event loop, finding a list's line, and
// the phase button that runs an action in a phase; the clicks themselves
// and the tool bar come from the shared window steps.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "demo_program.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "windows/map_steps.h"
#include "windows/player_clicks.h"

namespace ardensk {
class TMap;
}

namespace ardensk::test {

/// Runs `inside` with the dialog once a modal window of class T is the one
/// showing (a few passes of the event loop at most; a test failure when
/// none comes).
template <class T>
void when_dialog_opens(std::function<void(T&)> inside, int passes_left = 400)
{
    auto shared = std::make_shared<std::function<void(T&)>>(std::move(inside));
    QTimer::singleShot(0, qApp, [shared, passes_left] {
        if (auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget()); dialog != nullptr && dialog->isVisible())
            return (*shared)(*dialog);
        if (passes_left > 0) return when_dialog_opens<T>(*shared, passes_left - 1);
        ADD_FAILURE() << "the dialog did not open";
    });
}

/// The demo game started by clicks, France (played at this machine) to play.
class FranceInADemoGame : public ::testing::Test {
protected:
    void SetUp() override;

    DemoProgram program;
    TMap* map = nullptr;
};

/// The line of the list whose text starts with `start`, or -1.
int line_starting(const gui::CheckListBox& list, const std::string& start);

}  // namespace ardensk::test
