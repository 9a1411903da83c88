// The Qt window seam's password entry, driven as a player would: clicking
// into the dialog's fields, typing by keys and clicking its buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/gui/qt_window_seam.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

// Drives a blocking password call from inside: a step queued beforehand runs once the modal
// dialog's event loop turns, fills the fields and clicks a button, which lets the call return. The
// test then compares the return value and the entered text with what was typed. The OK flag is
// written by the queued step and read after the call, so the queueing has to come first.
struct Typing {
    QString first;
    QString second;
    bool press_ok;
};

// Types into the open dialog once it is shown; records whether OK could be pressed.
void type_when_shown(const Typing& typing, bool& ok_enabled)
{
    // typing is captured by value because the callers pass a temporary that is gone when the timer
    // fires; ok_enabled is captured by reference and must outlive the dialog.
    QTimer::singleShot(0, [typing, &ok_enabled] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        const auto fields = dialog->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.empty());
        for (QLineEdit* field : fields) EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        QApplication::processEvents();
        const QString texts[2] = {typing.first, typing.second};
        // A single-entry dialog has one field, so the second text is then left untyped.
        for (int i = 0; i < 2 && i < fields.size(); ++i) {
            ASSERT_TRUE(test::click(fields[i]));
            QTest::keyClicks(fields[i], texts[i]);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok_enabled = ok->isEnabled();
        // Falls back to Cancel when OK is disabled; otherwise the dialog would stay open and
        // ask_password would not return.
        EXPECT_TRUE(test::click(typing.press_ok && ok_enabled ? ok : buttons->button(QDialogButtonBox::Cancel)));
    });
}

TEST(QtSeamPassword, ATextTypedAlikeTwiceIsEntered)
{
    test::ensure_qt_application();
    gui::QtWindowSeam seam;
    bool ok_enabled = false;
    std::string entered;
    type_when_shown({"eagle", "eagle", true}, ok_enabled);
    EXPECT_TRUE(seam.ask_password("France, Create a Password", "Enter Password", "Verify Password", entered));
    EXPECT_TRUE(ok_enabled);
    EXPECT_EQ(entered, "eagle");
}

TEST(QtSeamPassword, DifferentTextsCannotBeConfirmedAndCancelEntersNothing)
{
    test::ensure_qt_application();
    gui::QtWindowSeam seam;
    // Both results start opposite to what is expected, so a call that left them alone would fail.
    bool ok_enabled = true;
    std::string entered = "left over";
    type_when_shown({"eagle", "eagles", true}, ok_enabled);
    EXPECT_FALSE(seam.ask_password("France, Create a Password", "Enter Password", "Verify Password", entered));
    EXPECT_FALSE(ok_enabled);
    EXPECT_TRUE(entered.empty());
}

TEST(QtSeamPassword, ASingleEntryNeedsNoRepeat)
{
    test::ensure_qt_application();
    gui::QtWindowSeam seam;
    bool ok_enabled = false;
    std::string entered;
    type_when_shown({"eagle", "", true}, ok_enabled);
    EXPECT_TRUE(seam.ask_password("France, Enter Your Password", "Enter Password", "", entered));
    EXPECT_EQ(entered, "eagle");
}

}  // namespace
}  // namespace ardensk
