#include "platform/scripted_seam.h"

#include <algorithm>

namespace ardensk {

ScriptedSeam::ScriptedSeam()
{
    install_window_seam(this);
}

ScriptedSeam::~ScriptedSeam()
{
    if (&window_seam() == this) install_window_seam(nullptr);
}

void ScriptedSeam::show_message(const std::string& title, const std::string& text, bool beep)
{
    if (beep) ++beeps;
    messages.push_back({title, text, beep});
}

int ScriptedSeam::ask_question(const std::string& title, const std::string& first_line,
                               const std::string& second_line)
{
    questions.push_back({title, first_line + "\n" + second_line, false});
    if (answers_.empty()) return default_answer;
    const int next = answers_.front();
    answers_.pop_front();
    return next;
}

void ScriptedSeam::beep()
{
    ++beeps;
}

int ScriptedSeam::count_messages(const std::string& text) const
{
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const Shown& m) { return m.text == text; }));
}

}  // namespace ardensk
