// The one seam between the rules and the window system.
//
// The logic never talks to windows directly: what needs a person or a real
// display (a modal message, a question, a beep) goes through the seam that
// the program installs at start. Tests install a scripted seam that records
// what was shown and answers questions from a script, so the logic runs
// headless and never blocks.
#pragma once

#include <string>

namespace ardensk {

// Answers of a question, as the rules test them.
enum QuestionAnswer : int {
    ANSWER_CANCEL = 2,
    ANSWER_YES = 6,
    ANSWER_NO = 7,
};

// What the question window shows: a title, the question and the prompt
// under it, and which of its No and Cancel buttons it offers (Yes, or OK
// for a message, is always there).
struct QuestionWindow {
    std::string title;
    std::string question;
    std::string prompt;
    bool shows_no = true;       ///< false for a message with only an OK button
    bool shows_cancel = false;  ///< the Cancel button, and the keys that answer Cancel
};

// Every method is pure, so that a new seam answers each one: the program's
// seam shows real windows, the scripted seam of the tests records and
// answers from a script, and the null seam below shows nothing.
class WindowSeam {
public:
    virtual ~WindowSeam() = default;

    // A modal message with only an OK button; beeps first when asked.
    virtual void show_message(const std::string& title, const std::string& text, bool beep) = 0;

    // A modal question with Yes, No and Cancel; returns a QuestionAnswer.
    virtual int ask_question(const std::string& title, const std::string& first_line,
                             const std::string& second_line) = 0;

    // The question window, modal; returns a QuestionAnswer (ANSWER_YES for
    // OK). A seam without a question window of its own answers it through
    // ask_through_message_boxes.
    virtual int ask_in_question_window(const QuestionWindow& window) = 0;

    // Plays the ".wav" at a game path without waiting, looping when asked; a
    // new sound replaces the one playing. False when it cannot be played.
    virtual bool play_sound_file(const std::string& game_path, bool loop) = 0;

    // Stops whatever sound is playing.
    virtual void stop_sound_file() = 0;

    // The warning beep.
    virtual void beep() = 0;

    // The game window of that form name that only announces something (the
    // turn information), shown modally until the player closes it.
    virtual void show_announcement(const std::string& form_name) = 0;

    // A modal password entry that shows '*' for each typed character: the
    // title and the first prompt, and a second prompt (empty for none) under
    // which the text must be typed again alike. True with the text in
    // `entered` on OK; false with `entered` empty on Cancel.
    virtual bool ask_password(const std::string& title, const std::string& first_prompt,
                              const std::string& second_prompt, std::string& entered) = 0;

    // Several persons play at this machine: a modal message with only OK
    // that asks the person of the title to take the seat before what is
    // meant for them is shown; returns once they have answered it.
    virtual void hand_seat_over(const std::string& title, const std::string& text) = 0;
};

// The question window put through the seam's own message and question: a
// message when the window offers only OK (then ANSWER_YES), else the
// question with its prompt as the second line.
int ask_through_message_boxes(WindowSeam& seam, const QuestionWindow& window);

// The seam of a program without windows, and of tests that need none: it
// shows nothing, answers every question Cancel (a window offering only OK
// with ANSWER_YES), plays no sound and reports no failure of one, and
// cancels every password entry.
class NullWindowSeam final : public WindowSeam {
public:
    void show_message(const std::string&, const std::string&, bool) override {}
    int ask_question(const std::string&, const std::string&, const std::string&) override { return ANSWER_CANCEL; }
    int ask_in_question_window(const QuestionWindow& window) override
    {
        return ask_through_message_boxes(*this, window);
    }
    bool play_sound_file(const std::string&, bool) override { return true; }
    void stop_sound_file() override {}
    void beep() override {}
    void show_announcement(const std::string&) override {}
    bool ask_password(const std::string&, const std::string&, const std::string&, std::string& entered) override
    {
        entered.clear();
        return false;
    }
    void hand_seat_over(const std::string&, const std::string&) override {}
};

// The installed seam; the null seam until the program or a test installs
// its own.
WindowSeam& window_seam();

// Installs `seam` (not owned; it must outlive its use), or the null seam
// for nullptr.
void install_window_seam(WindowSeam* seam);

// The title of a message box that names no nation.
inline constexpr const char* kGameMessageTitle = "Game Message";

// Shorthand for the rules: a message box titled "Game Message".
void show_message_box(const std::string& text, bool beep = false);

}  // namespace ardensk
