// A seam for tests and headless runs: it records every message, question
// and beep, and answers questions from a script (then with a default).
#pragma once

#include <deque>
#include <optional>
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

    // Installs itself on construction and puts the null seam back when it
    // goes out of scope.
    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    void show_message(const std::string& title, const std::string& text, bool beep) override;
    bool play_sound_file(const std::string& game_path, bool loop) override;
    void stop_sound_file() override { ++sound_stops; }
    int ask_question(const std::string& title, const std::string& first_line,
                     const std::string& second_line) override;
    // Recorded as the message or the question it comes down to.
    int ask_in_question_window(const QuestionWindow& window) override
    {
        return ask_through_message_boxes(*this, window);
    }
    void beep() override;
    void show_announcement(const std::string& form_name) override { announcements.push_back(form_name); }
    bool ask_password(const std::string& title, const std::string& first_prompt,
                      const std::string& second_prompt, std::string& entered) override;
    // Recorded in seat_hand_overs (the text), not among the messages.
    void hand_seat_over(const std::string&, const std::string& text) override { seat_hand_overs.push_back(text); }

    // The next answers to give, in order; once used up, `default_answer`.
    void answer(int next) { answers_.push_back(next); }
    int default_answer = ANSWER_CANCEL;

    // Everything shown so far, in order.
    std::vector<Shown> messages;
    std::vector<std::string> announcements;  // form names of the announcing windows shown
    std::vector<std::string> sounds;  // game paths played, " (loop)" added for a looped one
    int sound_stops = 0;
    bool sound_fails = false;         // every sound reports failure
    std::vector<Shown> questions;  // text = first line + "\n" + second line
    std::vector<std::string> seat_hand_overs;  // the texts asking a person to take the seat, in order
    int beeps = 0;

    // How many messages carried exactly this text.
    int count_messages(const std::string& text) const;

    // The next password entries, in order: a text typed (twice alike where
    // asked), or a cancel; once used up, every entry is cancelled.
    void enter_password(const std::string& text) { password_entries_.emplace_back(text); }
    void cancel_password() { password_entries_.emplace_back(std::nullopt); }
    // Every password prompt shown (text = first prompt + "\n" + second
    // prompt); what was typed is never recorded.
    std::vector<Shown> password_prompts;

private:
    std::deque<int> answers_;
    std::deque<std::optional<std::string>> password_entries_;
};

}  // namespace ardensk
