/*
 * Stands in for the windows by recording what would be shown and answering from queues filled
 * beforehand. Each question or password prompt is recorded first and then takes one entry from the
 * front of its queue, so entries must be queued before the code that asks runs.
 */
#include "platform/scripted_seam.h"

#include <algorithm>

namespace ardensk {

ScriptedSeam::ScriptedSeam()
{
    install_window_seam(this);
}

ScriptedSeam::~ScriptedSeam()
{
    // Removed only while still installed, so a seam installed later stays in place.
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
    // The line break is always added, so a question with an empty second line is recorded with a
    // trailing "\n".
    questions.push_back({title, first_line + "\n" + second_line, false});
    if (answers_.empty()) return default_answer;
    const int next = answers_.front();
    answers_.pop_front();
    return next;
}

bool ScriptedSeam::play_sound_file(const std::string& game_path, bool loop)
{
    sounds.push_back(loop ? game_path + " (loop)" : game_path);
    return !sound_fails;
}

void ScriptedSeam::beep()
{
    ++beeps;
}

bool ScriptedSeam::ask_password(const std::string& title, const std::string& first_prompt,
                                const std::string& second_prompt, std::string& entered)
{
    password_prompts.push_back({title, first_prompt + "\n" + second_prompt, false});
    entered.clear();
    if (password_entries_.empty()) return false;
    const std::optional<std::string> next = password_entries_.front();
    password_entries_.pop_front();
    // An empty entry is a scripted cancel; it is used up like a typed one.
    if (!next) return false;
    entered = *next;
    return true;
}

int ScriptedSeam::count_messages(const std::string& text) const
{
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [&](const Shown& m) { return m.text == text; }));
}

}  // namespace ardensk
