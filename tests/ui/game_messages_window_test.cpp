// The game's messages and questions as a player meets them: each one in the
// game's own question window, never a bare system box, and the Change Move
// button of the land movement telling nothing of phases without an order
// of play.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <string>

#include "dialog_windows.h"
#include "dialogs/forms/question_form.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "ui/forms/map_form.h"
#include "windows/map_steps.h"
#include "windows/modal_answers.h"

namespace ardensk {
namespace {

constexpr int kLandMovement = 5;  // the demo's phase index of the land movement

// Counts the windows of each kind that open while it lives.
class ShownWindows final : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    ShownWindows(const ShownWindows&) = delete;
    ShownWindows& operator=(const ShownWindows&) = delete;

    int system_boxes = 0;     ///< bare system message boxes
    int question_windows = 0; ///< the game's own question windows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window != nullptr && window->isWindow()) {
            if (qobject_cast<QMessageBox*>(window) != nullptr) ++system_boxes;
            if (dynamic_cast<Tplayerqa*>(window) != nullptr) ++question_windows;
        }
        return QObject::eventFilter(watched, event);
    }
};

class GameMessages : public test::FranceInADemoGame {};

TEST_F(GameMessages, MessagesAndQuestionsOpenTheGamesOwnQuestionWindow)
{
    ShownWindows windows;
    test::QuestionsAnsweredByClicks answers(ANSWER_NO);
    show_message_box("Invalid Phase Type");
    EXPECT_EQ(window_seam().ask_question("France", "Proceed?", "The phase ends"), ANSWER_NO);
    answers.answer = ANSWER_CANCEL;
    EXPECT_EQ(window_seam().ask_question("France", "Proceed?", ""), ANSWER_CANCEL);
    EXPECT_EQ(answers.shown, (std::vector<std::string>{"Game Message: Invalid Phase Type", "France: Proceed?",
                                                        "France: Proceed?"}));
    EXPECT_EQ(windows.question_windows, 3);
    EXPECT_EQ(windows.system_boxes, 0);
}

TEST_F(GameMessages, ChangeMoveInTheLandMovementWithoutAChoiceOnlyBeeps)
{
    // Nobody holds the choice of any order of play: every place of the turn
    // is asked, the month's end too.
    for (int n : nation_info.used_indices())
        for (int group = 0; group < kPhaseGroupCount; ++group) nation_info[n].play_order[group][0] = 0;
    ShownWindows windows;
    game_state.phase = kLandMovement;
    map->set_phase_buttons(kLandMovement, 1);
    QApplication::processEvents();
    const int beeps = program.seam.beeps;
    const std::size_t messages = program.seam.messages.size();
    ASSERT_TRUE(test::click_phase_action(*map, "changemove"));
    EXPECT_EQ(program.seam.count_messages("Invalid Phase Type"), 0);
    EXPECT_EQ(program.seam.messages.size(), messages);
    EXPECT_EQ(program.seam.beeps, beeps + 1);
    EXPECT_EQ(windows.system_boxes, 0);
}

}  // namespace
}  // namespace ardensk
