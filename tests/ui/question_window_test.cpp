// The question window as a player answers it, with real key presses and
// clicks under the offscreen platform: Enter answers yes, N no, Esc and C
// cancel only where the cancel button shows, other keys do nothing; the
// window stands in the middle of the map window that asks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <optional>
#include <ostream>
#include <string>

#include "demo_program.h"
#include "dialogs/forms/question_form.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

struct KeyCase {
    const char* name;
    bool shows_cancel;
    int key;
    std::optional<int> answer;  ///< none: the key leaves the window open
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class QuestionKeys : public ::testing::TestWithParam<KeyCase> {
protected:
    test::DemoProgram program;
};

TEST_P(QuestionKeys, AKeyPressedInTheQuestionWindowAnswersAsItsButtonsDo)
{
    ASSERT_TRUE(program.windows_made);
    const KeyCase& c = GetParam();
    Tplayerqa question(QuestionWindow{"France", "Great Britain Proposes An Alliance", "Do You Accept?", true,
                                      c.shows_cancel});
    bool still_open = false;
    test::when_modal_opens([&] {
        test::press_key(question, c.key);
        still_open = question.modal_result == gui::MODAL_NONE;
        // A key that answers nothing leaves the window to its buttons.
        if (still_open) {
            EXPECT_TRUE(test::click(question.SpeedButton9));
        }
    });
    const int answer = question.ask();
    if (c.answer) {
        EXPECT_FALSE(still_open);
        EXPECT_EQ(answer, *c.answer);
    } else {
        EXPECT_TRUE(still_open);
        EXPECT_EQ(answer, ANSWER_NO) << "answered by the no button";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EnterNAndEscape, QuestionKeys,
    ::testing::Values(KeyCase{"Enter", false, Qt::Key_Return, ANSWER_YES},
                      KeyCase{"KeypadEnter", false, Qt::Key_Enter, ANSWER_YES},
                      KeyCase{"N", false, Qt::Key_N, ANSWER_NO},
                      KeyCase{"EscapeWithCancel", true, Qt::Key_Escape, ANSWER_CANCEL},
                      KeyCase{"CWithCancel", true, Qt::Key_C, ANSWER_CANCEL},
                      KeyCase{"EscapeWithoutCancel", false, Qt::Key_Escape, std::nullopt},
                      KeyCase{"CWithoutCancel", false, Qt::Key_C, std::nullopt},
                      KeyCase{"Y", true, Qt::Key_Y, std::nullopt}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST(QuestionWindowPlace, AQuestionStandsInTheMiddleOfTheMapWindowThatAsksIt)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap* map = test::start_game_by_clicks();
    ASSERT_NE(map, nullptr);
    map->activateWindow();
    QApplication::processEvents();
    Tplayerqa question(QuestionWindow{"France", "Great Britain Proposes An Alliance", "Do You Accept?", true, false});
    QPoint centre;
    test::when_modal_opens([&] {
        centre = question.frameGeometry().center();
        QImage screen = map->grab().toImage();
        QPainter(&screen).drawPixmap(question.pos() - map->pos(), question.grab());
        test::save_screenshot(screen, "question_over_map.png");
        EXPECT_TRUE(test::click(question.SpeedButton8));
    });
    EXPECT_EQ(question.ask(), ANSWER_YES);
    const QPoint map_centre = map->frameGeometry().center();
    EXPECT_LE((centre - map_centre).manhattanLength(), 2) << "question at " << centre.x() << "," << centre.y();
}

}  // namespace
}  // namespace ardensk
