// The modal windows a player answers, answered as he does: the game's
// questions and messages shown in their own windows and answered by a click
// on a button where the window draws it, and a file dialog given a name
// typed into its name field and its button clicked.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "dialogs/forms/question_form.h"
#include "platform/window_seam.h"

namespace ardensk::test {

/// While it lives, the rules' questions and messages open the game's own
/// question window (and Qt's message boxes where the game uses them), and
/// each one is answered, once it has taken over the event loop, by a click
/// on the button of `answer` (ANSWER_YES, ANSWER_NO or ANSWER_CANCEL; OK
/// where the window offers only that); the turn information is closed by
/// its OK button. Sounds and beeps still go to the seam installed before,
/// which is installed again at the end.
class QuestionsAnsweredByClicks final : public QObject, public WindowSeam {
public:
    explicit QuestionsAnsweredByClicks(int answer = ANSWER_YES);
    ~QuestionsAnsweredByClicks() override;
    QuestionsAnsweredByClicks(const QuestionsAnsweredByClicks&) = delete;
    QuestionsAnsweredByClicks& operator=(const QuestionsAnsweredByClicks&) = delete;

    void show_message(const std::string& title, const std::string& text, bool beep) override;
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    int ask_in_question_window(const QuestionWindow& window) override;
    void show_announcement(const std::string& form_name) override;
    bool play_sound_file(const std::string& game_path, bool loop) override;
    void stop_sound_file() override;
    void beep() override;
    // No password is typed: each entry is cancelled.
    bool ask_password(const std::string& title, const std::string& first_prompt,
                      const std::string& second_prompt, std::string& entered) override;
    // Shown in the game's question window and answered by a click on OK.
    void hand_seat_over(const std::string& title, const std::string& text) override;

    int answer;                       ///< the button clicked in each window
    std::vector<std::string> shown;   ///< "title: text" of each window answered, in order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer_window(QWidget* window);

    WindowSeam& before_;
    GameWindowSeam windows_;
};

/// What a file dialog showed when it was answered.
struct FileDialogSeen {
    bool shown = false;   ///< a file dialog opened
    std::string title;    ///< its title
    std::string folder;   ///< the full path of the folder it opened in
};

/// Once the next modal window, a file dialog, has opened: the player clicks
/// its name field, types `name` and clicks its Save or Open button; with an
/// empty name he clicks its Cancel button. `seen` (which must outlive the
/// dialog) receives what the dialog showed; a test failure when the window
/// is no file dialog or a control cannot be clicked.
void when_file_dialog_opens(std::string name, FileDialogSeen& seen);

}  // namespace ardensk::test
