// The e-mail settings window driven as a player would: the account the mail
// companion keeps fills the boxes (the password masked), the buttons are
// clicked with the mouse where they are drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "games/companion_calls.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/companion_programs.h"
#include "ui/forms/email_settings_form.h"
#include "ui/program_state.h"
#include "ui_support.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// A left click at the middle of `control`, which must be what the window
// shows at that place.
void click(gui::Form& form, QWidget* control)
{
    const QPoint middle = control->rect().center();
    // The button must be the topmost visible child at that point, so a hidden or covered control
    // fails here. The mouse events below go straight to the control and would not notice.
    ASSERT_EQ(form.childAt(control->mapTo(&form, middle)), control);
    const QPointF global = control->mapToGlobal(QPointF(middle));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(middle), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    // A release reports the buttons still held after it, hence no button here, where the press
    // reports the left one.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(middle), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

template <class Player>
void when_shown(Player player)
{
    // The timer fires only once an event loop runs, which is the modal loop inside ask(). So call
    // this before ask(), and let the player end by closing the window, or ask() does not return.
    // The player is copied, but what it captures by reference must still be alive then.
    QTimer::singleShot(0, [player] {
        auto* form = dynamic_cast<Temailsettings*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        player(*form);
    });
}

class EmailSettingsWindow : public ContextTest {
protected:
    // The members are built before this body runs, so the folder and the seam are in place before
    // files are laid out.
    EmailSettingsWindow()
    {
        test::ensure_qt_application();
        test::lay_out_shell_files(false);
        fs::create_directories(resolve_game_path(".\\companions"));
    }

    // The values go into the XML as they are, so a caller must escape them itself: "eagle&lt;1805"
    // stands for eagle<1805. The temporary stream closes at the end of the statement, so the file
    // is complete on return.
    void write_settings(const std::string& smtp, const std::string& user, const std::string& password)
    {
        std::ofstream(resolve_game_path(kMailSettingsFile))
            << "<quorvelconfig>\n<outgoing_smtp>" << smtp << "</outgoing_smtp>\n<user>" << user
            << "</user>\n<password>" << password << "</password>\n</quorvelconfig>\n";
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(EmailSettingsWindow, TheKeptAccountFillsTheBoxesWithThePasswordMasked)
{
    write_settings("mail.paris.example:587", "emperor", "eagle&lt;1805");
    Temailsettings form;
    when_shown([&form](Temailsettings& shown) {
        EXPECT_FALSE(shown.Edit1->isVisible());
        EXPECT_EQ(shown.Edit2->text(), "mail.paris.example:587");
        EXPECT_EQ(shown.Edit3->text(), "emperor");
        EXPECT_EQ(shown.Edit4->text(), "eagle<1805");
        EXPECT_EQ(shown.Edit4->echoMode(), QLineEdit::Password);
        // text() gives the real password even in password mode; only displayText() shows what is
        // drawn.
        EXPECT_NE(shown.Edit4->displayText(), shown.Edit4->text());
        EXPECT_EQ(shown.SpeedButton1->y() + shown.SpeedButton1->height(), shown.height() - 8);
        click(form, shown.SpeedButton2);
    });
    EXPECT_FALSE(form.ask());
}

// No settings file is written, so the boxes start empty, and Edit3 is left so.
TEST_F(EmailSettingsWindow, AnEmptyUserBeepsAndTheWindowStaysOpen)
{
    Temailsettings form;
    bool stayed_open = false;
    when_shown([this, &form, &stayed_open](Temailsettings& shown) {
        EXPECT_TRUE(shown.Edit2->text().isEmpty());
        shown.Edit2->setText("mail.paris.example");
        shown.Edit4->setText("eagle");
        click(form, shown.SpeedButton1);
        // Read before the second click, which closes the window and would hide the difference.
        stayed_open = shown.showing_modal();
        EXPECT_EQ(seam.beeps, 1);
        EXPECT_EQ(seam.count_messages("Must Have Outgoing_SMTP And User Password Set!"), 1);
        click(form, shown.SpeedButton2);
    });
    EXPECT_FALSE(form.ask());
    EXPECT_TRUE(stayed_open);
}

// OK hands the account to the mail companion, which keeps it; the window
// shows it the next time.
TEST_F(EmailSettingsWindow, OkHandsTheAccountToTheMailCompanion)
{
    const fs::path built = fs::path(ARDENSK_BINARY_DIR) / "app" / "game" / "companions" / kMailCompanionName;
    fs::copy_file(built, resolve_game_path(".\\companions") / kMailCompanionName);
    // The search must follow the copy, so that the program is there to be found.
    find_companion_programs();
    Temailsettings form;
    when_shown([&form](Temailsettings& shown) {
        shown.Edit2->setText("smtps://mail.paris.example");
        shown.Edit3->setText("emperor");
        // The characters that XML reserves must come back unchanged from the companion's file.
        shown.Edit4->setText("eagle<&>1805");
        click(form, shown.SpeedButton1);
    });
    EXPECT_TRUE(form.ask());
    // The streamed text is evaluated only on failure, when the list has a first message to show.
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    when_shown([&form](Temailsettings& shown) {
        EXPECT_EQ(shown.Edit2->text(), "smtps://mail.paris.example");
        EXPECT_EQ(shown.Edit4->text(), "eagle<&>1805");
        click(form, shown.SpeedButton2);
    });
    EXPECT_FALSE(form.ask());
}

}  // namespace
}  // namespace ardensk
