// The window seam over Qt's message boxes: what the program installs at
// start so that the rules can show a message or put a question.
#pragma once

#include "platform/window_seam.h"

namespace ardensk::gui {

class QtWindowSeam : public WindowSeam {
public:
    void show_message(const std::string& title, const std::string& text, bool beep) override;
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    void beep() override;
    bool ask_password(const std::string& title, const std::string& first_prompt,
                      const std::string& second_prompt, std::string& entered) override;
};

// A task-modal error box: the start-up failures that end the program.
void show_error_box(const std::string& title, const std::string& text);

}  // namespace ardensk::gui
