// Tplayerqa: the one modal window through which the game asks a person a
// question or shows a message. It draws what the question window's twin
// composed (title, question, prompt, which buttons) and turns its buttons
// and keys into an answer.
#pragma once

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/qt_window_seam.h"
#include "platform/window_seam.h"

namespace ardensk {

class Tplayerqa : public gui::Form {
public:
    explicit Tplayerqa(const QuestionWindow& window);

    /// Shows the window modally; ANSWER_YES, ANSWER_NO or ANSWER_CANCEL.
    int ask();

    gui::ImageBox* playerqabkgnd;
    gui::Label* Label3;           ///< title
    gui::Label* Label1;           ///< question
    gui::Label* Label2;           ///< prompt
    gui::SpeedButton* SpeedButton8;  ///< yes (OK for a message)
    gui::SpeedButton* SpeedButton9;  ///< no
    gui::SpeedButton* SpeedButton1;  ///< cancel

private:
    void answer(int result);
    void key_down(int key);

    QuestionWindow window_;
    int answer_ = ANSWER_CANCEL;
};

/// The window seam the game installs: every message and question in the
/// game's own question window (never a bare system box, which would stand
/// unstyled behind the map), and the text-entry window for passwords.
class GameWindowSeam final : public gui::QtWindowSeam {
public:
    /// The message in the question window with its OK button; beeps first
    /// when asked.
    void show_message(const std::string& title, const std::string& text, bool beep_first) override;
    /// The question window with Yes, No and Cancel, the second line as its
    /// prompt; returns the QuestionAnswer clicked.
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    int ask_in_question_window(const QuestionWindow& window) override;
    void show_announcement(const std::string& form_name) override;
    bool ask_password(const std::string& title, const std::string& first_prompt,
                      const std::string& second_prompt, std::string& entered) override;
};

}  // namespace ardensk
