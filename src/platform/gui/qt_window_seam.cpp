#include "platform/gui/qt_window_seam.h"

#include <QApplication>
#include <QMessageBox>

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
    const QString text = second_line.empty() ? qt(first_line) : qt(first_line) + "\n" + qt(second_line);
    const auto answer = QMessageBox::question(QApplication::activeWindow(), qt(title), text,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) return ANSWER_YES;
    if (answer == QMessageBox::No) return ANSWER_NO;
    return ANSWER_CANCEL;
}

void QtWindowSeam::beep() { QApplication::beep(); }

void show_error_box(const std::string& title, const std::string& text)
{
    QMessageBox::critical(nullptr, qt(title), qt(text));
}

}  // namespace ardensk::gui
