#include "platform/window_seam.h"

namespace ardensk {

namespace {

class SilentSeam final : public WindowSeam {
public:
    void show_message(const std::string&, const std::string&, bool) override {}
    int ask_question(const std::string&, const std::string&, const std::string&) override { return ANSWER_CANCEL; }
    void beep() override {}
};

SilentSeam silent_seam;
WindowSeam* installed_seam = &silent_seam;

}  // namespace

bool WindowSeam::ask_password(const std::string&, const std::string&, const std::string&, std::string& entered)
{
    entered.clear();
    return false;
}

int WindowSeam::ask_in_question_window(const QuestionWindow& window)
{
    if (!window.shows_no) {
        show_message(window.title, window.question, false);
        return ANSWER_YES;
    }
    return ask_question(window.title, window.question, window.prompt);
}

bool WindowSeam::play_sound_file(const std::string&, bool)
{
    return true;
}

WindowSeam& window_seam()
{
    return *installed_seam;
}

void install_window_seam(WindowSeam* seam)
{
    installed_seam = seam != nullptr ? seam : &silent_seam;
}

void show_message_box(const std::string& text, bool beep)
{
    window_seam().show_message(kGameMessageTitle, text, beep);
}

}  // namespace ardensk
