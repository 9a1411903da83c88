/*
 * Puts messages, questions, password prompts and sounds before the person through Qt widgets, so a
 * QApplication must exist first. The message, question and password calls each run a modal dialog
 * and return only once it is closed. A QuestionWindow goes to ask_through_message_boxes together
 * with this object, and hand_seat_over takes the same way. The sound player is the only state kept
 * between calls.
 */
#include "platform/gui/qt_window_seam.h"

#include "platform/gui/media.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace ardensk::gui {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void QtWindowSeam::show_message(const std::string& title, const std::string& text, bool beep_first)
{
    if (beep_first) beep();
    QMessageBox::information(QApplication::activeWindow(), qt(title), qt(text));
}

int QtWindowSeam::ask_question(const std::string& title, const std::string& first_line,
                               const std::string& second_line)
{
    // The line break goes in only with a second line, so a one-line question does not end in an
    // empty one.
    const QString text = second_line.empty() ? qt(first_line) : qt(first_line) + "\n" + qt(second_line);
    const auto answer = QMessageBox::question(QApplication::activeWindow(), qt(title), text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Closing the box without a choice counts as Cancel, since Qt then reports the escape button.
    if (answer == QMessageBox::Yes) return ANSWER_YES;
    if (answer == QMessageBox::No) return ANSWER_NO;
    return ANSWER_CANCEL;
}

// Constructor and destructor are defined here because destroying the unique_ptr needs the full
// SoundPlayer type, which the header only declares.
QtWindowSeam::QtWindowSeam() = default;
QtWindowSeam::~QtWindowSeam() = default;

int QtWindowSeam::ask_in_question_window(const QuestionWindow& window)
{
    return ask_through_message_boxes(*this, window);
}

void QtWindowSeam::hand_seat_over(const std::string& title, const std::string& text)
{
    QuestionWindow window;
    window.title = title;
    window.question = text;
    window.shows_no = false;
    ask_in_question_window(window);
}

void QtWindowSeam::beep() { QApplication::beep(); }

void QtWindowSeam::show_announcement(const std::string& /*form_name*/) {}

bool QtWindowSeam::play_sound_file(const std::string& game_path, bool loop)
{
    // Made on the first sound and kept as a member, so that the sound outlives this call and
    // stop_sound_file reaches the same player.
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    return sound_->play(game_path, loop);
}

void QtWindowSeam::stop_sound_file()
{
    if (sound_) sound_->stop();
}

bool QtWindowSeam::ask_password(const std::string& title, const std::string& first_prompt,
                                const std::string& second_prompt, std::string& entered)
{
    // Cleared first, so that a cancelled prompt leaves no earlier text with the caller.
    entered.clear();
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(qt(title));
    auto* layout = new QFormLayout(&dialog);
    auto* first = new QLineEdit(&dialog);
    first->setEchoMode(QLineEdit::Password);
    layout->addRow(qt(first_prompt), first);
    QLineEdit* second = nullptr;
    if (!second_prompt.empty()) {
        second = new QLineEdit(&dialog);
        second->setEchoMode(QLineEdit::Password);
        layout->addRow(qt(second_prompt), second);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK only once a text is typed, and typed alike where it must be repeated.
    auto update_ok = [=] { ok->setEnabled(!first->text().isEmpty() && (second == nullptr || second->text() == first->text())); };
    // Both fields run the check, because editing the first can break a match already made: "abc"
    // twice enables OK, then "abcd" in the first disables it.
    QObject::connect(first, &QLineEdit::textChanged, &dialog, update_ok);
    if (second != nullptr) QObject::connect(second, &QLineEdit::textChanged, &dialog, update_ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // No signal has come yet, so this call is what disables OK while the field is still empty.
    update_ok();
    if (dialog.exec() != QDialog::Accepted) return false;
    entered = first->text().toStdString();
    return true;
}

void show_error_box(const std::string& title, const std::string& text)
{
    QMessageBox::critical(nullptr, qt(title), qt(text));
}

}  // namespace ardensk::gui
