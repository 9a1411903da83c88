/*
 * Answers the program's questions by pressing real buttons in real windows. While a
 * QuestionsAnsweredByClicks lives it is both the window seam, passing questions on to windows_,
 * and an event filter on the application. The filter sees a question window being shown and queues
 * answer_window, which notes the text in `shown` and clicks; the call that opened the window can
 * then return. Sounds go to the seam installed before. File dialogs are handled apart, by a
 * one-time callback that types a name or cancels.
 */
#include "windows/modal_answers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/forms/victory_form.h"
#include "windows/player_clicks.h"

namespace ardensk::test {

namespace {

// The message box's button a player presses for the answer: OK where the
// box offers nothing else.
QAbstractButton* message_box_button(QMessageBox& box, int answer)
{
    // Any answer other than ANSWER_NO and ANSWER_CANCEL looks for Yes.
    const QMessageBox::StandardButton wanted = answer == ANSWER_NO       ? QMessageBox::No
                                               : answer == ANSWER_CANCEL ? QMessageBox::Cancel
                                                                         : QMessageBox::Yes;
    // The wanted button is tried before OK. With neither present the result is null, and
    // answer_window then closes the box.
    for (QMessageBox::StandardButton button : {wanted, QMessageBox::Ok})
        if (QAbstractButton* found = box.button(button)) return found;
    return nullptr;
}

// The question window's button for the answer; its first button (Yes, or
// OK for a message) where the one asked for does not show.
QWidget* question_button(Tplayerqa& question, int answer)
{
    gui::SpeedButton* wanted = answer == ANSWER_NO       ? question.SpeedButton9
                               : answer == ANSWER_CANCEL ? question.SpeedButton1
                                                         : question.SpeedButton8;
    return wanted->isVisible() ? wanted : question.SpeedButton8;
}

// A completion list the name field opened while the name was typed covers
// the dialog; the player closes it with Escape.
void close_completion_list()
{
    // The popup has to go before the dialog's button is clicked; processing events lets it close
    // first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

}  // namespace

// The current seam is taken in the initialiser list, before this object replaces it; taken later,
// it would be this object itself.
QuestionsAnsweredByClicks::QuestionsAnsweredByClicks(int answer_to_click)
    : answer(answer_to_click), before_(window_seam())
{
    qApp->installEventFilter(this);
    install_window_seam(this);
}

// Puts back the seam found at construction, so nested objects must end in the reverse order of
// their creation.
QuestionsAnsweredByClicks::~QuestionsAnsweredByClicks()
{
    qApp->removeEventFilter(this);
    install_window_seam(&before_);
}

void QuestionsAnsweredByClicks::show_message(const std::string& title, const std::string& text, bool beep_first)
{
    if (beep_first) beep();
    // The beep has already been passed on if wanted, so false keeps it from being asked for twice.
    windows_.show_message(title, text, false);
}

int QuestionsAnsweredByClicks::ask_question(const std::string& title, const std::string& first_line,
                                            const std::string& second_line)
{
    return windows_.ask_question(title, first_line, second_line);
}

void QuestionsAnsweredByClicks::hand_seat_over(const std::string& title, const std::string& text)
{
    windows_.hand_seat_over(title, text);
}

int QuestionsAnsweredByClicks::ask_in_question_window(const QuestionWindow& window)
{
    return windows_.ask_in_question_window(window);
}

void QuestionsAnsweredByClicks::show_announcement(const std::string& form_name)
{
    windows_.show_announcement(form_name);
}

bool QuestionsAnsweredByClicks::play_sound_file(const std::string& game_path, bool loop)
{
    return before_.play_sound_file(game_path, loop);
}

void QuestionsAnsweredByClicks::stop_sound_file() { before_.stop_sound_file(); }

void QuestionsAnsweredByClicks::beep() { before_.beep(); }

// Opens no window: the caller gets an empty entry and false.
bool QuestionsAnsweredByClicks::ask_password(const std::string&, const std::string&, const std::string&,
                                             std::string& entered)
{
    entered.clear();
    return false;
}

bool QuestionsAnsweredByClicks::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    // The filter sits on the application and sees the events of all its objects, so it narrows
    // them to top-level windows of the three kinds answer_window can handle. The window is the
    // timer's context object: if it is destroyed first, the click is dropped.
    if (event->type() == QEvent::Show && window != nullptr && window->isWindow() &&
        (dynamic_cast<Tplayerqa*>(window) != nullptr || dynamic_cast<TTurninfo*>(window) != nullptr ||
         qobject_cast<QMessageBox*>(window) != nullptr)) {
        // The click comes once the window's own event loop runs.
        QTimer::singleShot(0, window, [this, window] { answer_window(window); });
    }
    return QObject::eventFilter(watched, event);
}

// The text is recorded before the click, so a test can read what was shown even when the click
// fails.
void QuestionsAnsweredByClicks::answer_window(QWidget* window)
{
    QWidget* button = nullptr;
    if (auto* question = dynamic_cast<Tplayerqa*>(window)) {
        shown.push_back(question->Label3->caption() + ": " + question->Label1->caption());
        button = question_button(*question, answer);
    } else if (auto* turn = dynamic_cast<TTurninfo*>(window)) {
        shown.push_back("Turn information: " + turn->Label7->caption() + ", " + turn->Label8->caption());
        button = turn->SpeedButton1;
    } else if (auto* box = qobject_cast<QMessageBox*>(window)) {
        shown.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
        button = message_box_button(*box, answer);
    }
    EXPECT_NE(button, nullptr) << shown.back() << ": no button to click";
    // A window that cannot be answered by a click is closed, so that the
    // test goes on to report it.
    if (button == nullptr || !click(button)) window->close();
}

// An empty name means the dialog is cancelled. `seen` is captured by reference and filled in when
// the dialog opens, so it must outlive that moment.
void when_file_dialog_opens(std::string name, FileDialogSeen& seen)
{
    when_modal_opens([name = std::move(name), &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the modal window is no file dialog";
            // Closing the unexpected window ends its event loop, so the test can go on after the
            // failure.
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        seen.shown = true;
        seen.title = dialog->windowTitle().toStdString();
        seen.folder = dialog->directory().absolutePath().toStdString();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        QAbstractButton* pressed = nullptr;
        if (buttons != nullptr && field != nullptr) {
            for (QAbstractButton* button : buttons->buttons()) {
                const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
                // With a name only an accept button passes, without one only a reject button. For
                // "a.sav" the reject button gives true == false and is skipped; a help button
                // passes the first half but fails the second.
                if ((role == QDialogButtonBox::RejectRole) == name.empty() &&
                    (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole))
                    pressed = button;
            }
        }
        EXPECT_NE(pressed, nullptr) << "the file dialog has no name field or button";
        bool done = pressed != nullptr;
        if (done && !name.empty()) {
            // The click gives the field the focus before the keys are sent.
            done = click(field);
            QTest::keyClicks(field, QString::fromStdString(name));
            QApplication::processEvents();
            close_completion_list();
        }
        if (done) done = click(pressed);
        // Whatever step failed, the dialog is dismissed, since a modal dialog left open would keep
        // the test waiting.
        if (!done) dialog->reject();
    });
}

}  // namespace ardensk::test
