/*
 * Keeps one process-wide pointer to the installed seam; it starts at the null seam and is never
 * null, so callers of window_seam() need no check.
 */
#include "platform/window_seam.h"

namespace ardensk {

namespace {

NullWindowSeam null_seam;
WindowSeam* installed_seam = &null_seam;

}  // namespace

int ask_through_message_boxes(WindowSeam& seam, const QuestionWindow& window)
{
    if (!window.shows_no) {
        // A message brings back no answer, so closing it counts as yes.
        seam.show_message(window.title, window.question, false);
        return ANSWER_YES;
    }
    return seam.ask_question(window.title, window.question, window.prompt);
}

WindowSeam& window_seam()
{
    return *installed_seam;
}

void install_window_seam(WindowSeam* seam)
{
    installed_seam = seam != nullptr ? seam : &null_seam;
}

void show_message_box(const std::string& text, bool beep)
{
    window_seam().show_message(kGameMessageTitle, text, beep);
}

}  // namespace ardensk
