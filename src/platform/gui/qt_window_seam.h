// The window seam over Qt's message boxes: what the program installs at
// start so that the rules can show a message or put a question.
#pragma once

#include <memory>

#include "platform/window_seam.h"

namespace ardensk::gui {

class SoundPlayer;

class QtWindowSeam : public WindowSeam {
public:
    QtWindowSeam();
    ~QtWindowSeam() override;
    void show_message(const std::string& title, const std::string& text, bool beep) override;
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    // Qt's message box, or its question box with the prompt under the
    // question: the game's own question window is the game seam's.
    int ask_in_question_window(const QuestionWindow& window) override;
    void beep() override;
    bool play_sound_file(const std::string& game_path, bool loop) override;
    void stop_sound_file() override;
    bool ask_password(const std::string& title, const std::string& first_prompt,
                      const std::string& second_prompt, std::string& entered) override;
    // Shows nothing: the windows that announce are the game's, and the
    // game seam finds them.
    void show_announcement(const std::string& form_name) override;
    // Through the question window, so that it looks as every message does.
    void hand_seat_over(const std::string& title, const std::string& text) override;

private:
    std::unique_ptr<SoundPlayer> sound_;
};

// A task-modal error box: the start-up failures that end the program.
void show_error_box(const std::string& title, const std::string& text);

}  // namespace ardensk::gui
