// The text-entry window driven as a player would: typing into its fields,
// pressing Enter and its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "dialogs/forms/question_form.h"
#include "dialogs/forms/text_entry_form.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// The application object is made in the constructor, so it exists before a test builds its first
// window.
class TextEntryForm : public ContextTest {
protected:
    TextEntryForm() { test::ensure_qt_application(); }
    ScriptedSeam seam;  // counts the beeps of the window's rules
};

// Runs `player` once the modal window is up.
template <class Player>
void when_shown(Player player)
{
    // A timer of 0 ms fires only when an event loop runs, which here is the one the modal window
    // starts. So when_shown has to be called before the call that opens the window and blocks.
    QTimer::singleShot(0, [player] {
        auto* form = dynamic_cast<Ttextentry*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        player(*form);
    });
}

TEST_F(TextEntryForm, TwoDifferentEntriesAskAgainAndTwoEqualOnesAreEntered)
{
    Ttextentry form(1, "Verify Password", "Enter Password", "France, Create a Password");
    EXPECT_EQ(form.Tag, 1);
    EXPECT_EQ(form.Label3->caption(), "France, Create a Password");
    EXPECT_FALSE(form.SpeedButton2->isVisibleTo(&form));  // no Cancel for a password
    // Set from inside the player's code and read after ask has returned; the reference stays valid
    // because ask blocks until the window closes.
    bool stayed_open = false;
    when_shown([this, &stayed_open](Ttextentry& shown) {
        QApplication::processEvents();
        ASSERT_TRUE(test::click(shown.Edit1));
        QTest::keyClicks(shown.Edit1, "eagle");
        EXPECT_EQ(shown.Edit1->displayText(), "*****");
        // Enter in the first field only moves on to the second. Enter there compares the two:
        // "eagle" and "eagles" differ, so the window stays open, empties both fields and beeps
        // once.
        test::press_key(shown, Qt::Key_Return);
        EXPECT_EQ(shown.focusWidget(), shown.Edit2);
        QTest::keyClicks(shown.Edit2, "eagles");
        test::press_key(shown, Qt::Key_Return);
        stayed_open = shown.showing_modal();
        EXPECT_TRUE(shown.Label4->isVisible());
        EXPECT_EQ(shown.Label4->caption(), "Please Re-Enter!");
        EXPECT_TRUE(shown.Edit1->text().isEmpty());
        EXPECT_TRUE(shown.Edit2->text().isEmpty());
        EXPECT_EQ(seam.beeps, 1);
        // Both fields were emptied, so both are typed again, each after a click that gives it the
        // focus.
        for (QLineEdit* field : {shown.Edit1, shown.Edit2}) {
            ASSERT_TRUE(test::click(field));
            QTest::keyClicks(field, "eagle");
        }
        EXPECT_TRUE(test::click(shown.SpeedButton1));
    });
    std::string entered;
    EXPECT_TRUE(form.ask(entered));
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(entered, "eagle");
}

TEST_F(TextEntryForm, TheGameSeamAsksForASeatPasswordInTheWindow)
{
    // This is the seam under test, called directly; the scripted one of the fixture does not
    // answer here.
    GameWindowSeam game_seam;
    const struct {
        const char* what;
        bool escape;
        bool entered;
    } cases[] = {{"Enter in the one field", false, true}, {"Escape", true, false}};
    for (const auto& c : cases) {
        // The callback may hold the loop variable by reference, as ask_password returns within the
        // same round.
        when_shown([&c](Ttextentry& shown) {
            EXPECT_FALSE(shown.Edit2->isVisibleTo(&shown)) << c.what;
            shown.Edit1->setText("Trafalgar");
            if (c.escape) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&shown, &escape);
            } else {
                emit shown.Edit1->returnPressed();
            }
        });
        // Starts with text in it, so the Escape case shows that cancelling empties the string and
        // does not merely leave it alone.
        std::string entered = "left over";
        EXPECT_EQ(game_seam.ask_password("France, Enter Your Password", "Enter Password", "", entered), c.entered)
            << c.what;
        EXPECT_EQ(entered, c.entered ? "Trafalgar" : "") << c.what;
    }
}

}  // namespace
}  // namespace ardensk
