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

class WindowSeam {
public:
    virtual ~WindowSeam() = default;

    // A modal message with only an OK button; beeps first when asked.
    virtual void show_message(const std::string& title, const std::string& text, bool beep) = 0;

    // A modal question with Yes, No and Cancel; returns a QuestionAnswer.
    virtual int ask_question(const std::string& title, const std::string& first_line,
                             const std::string& second_line) = 0;

    // The question window, modal; returns a QuestionAnswer (ANSWER_YES for
    // OK). The default asks through ask_question, or shows a message when
    // the window offers only OK.
    virtual int ask_in_question_window(const QuestionWindow& window);

    // Plays the ".wav" at a game path without waiting, looping when asked; a
    // new sound replaces the one playing. False when it cannot be played.
    // The default plays nothing and reports no failure.
    virtual bool play_sound_file(const std::string& game_path, bool loop);

    // Stops whatever sound is playing.
    virtual void stop_sound_file() {}

    // The warning beep.
    virtual void beep() = 0;

    // The game window of that form name that only announces something (the
    // turn information), shown modally until the player closes it. The
    // default shows nothing, for seams without windows.
    virtual void show_announcement(const std::string& /*form_name*/) {}

    // A modal password entry that shows '*' for each typed character: the
    // title and the first prompt, and a second prompt (empty for none) under
    // which the text must be typed again alike. True with the text in
    // `entered` on OK; false with `entered` empty on Cancel. The default
    // cancels, for seams without a text entry.
    virtual bool ask_password(const std::string& title, const std::string& first_prompt,
                              const std::string& second_prompt, std::string& entered);
};

// The installed seam; a silent one that answers Cancel until the program or
// a test installs its own.
WindowSeam& window_seam();

// Installs `seam` (not owned; it must outlive its use), or the silent seam
// for nullptr.
void install_window_seam(WindowSeam* seam);

// The title of a message box that names no nation.
inline constexpr const char* kGameMessageTitle = "Game Message";

// Shorthand for the rules: a message box titled "Game Message".
void show_message_box(const std::string& text, bool beep = false);

}  // namespace ardensk
