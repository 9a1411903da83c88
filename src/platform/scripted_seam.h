// A seam for tests and headless runs: it records every message, question
// and beep, and answers questions from a script (then with a default).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/window_seam.h"

namespace ardensk {

class ScriptedSeam final : public WindowSeam {
public:
    struct Shown {
        std::string title;
        std::string text;
        bool beep = false;
    };

    // Installs itself on construction and puts the silent seam back when it
    // goes out of scope.
    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    void show_message(const std::string& title, const std::string& text, bool beep) override;
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    void beep() override;

    // The next answers to give, in order; once used up, `default_answer`.
    void answer(int next) { answers_.push_back(next); }
    int default_answer = ANSWER_CANCEL;

    // Everything shown so far, in order.
    std::vector<Shown> messages;
    std::vector<Shown> questions;  // text = first line + "\n" + second line
    int beeps = 0;

    // How many messages carried exactly this text.
    int count_messages(const std::string& text) const;

private:
    std::deque<int> answers_;
};

}  // namespace ardensk
