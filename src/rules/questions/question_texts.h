// What the question window shows for each kind of question: its title, the
// question and the prompt, composed from the nations' names, a few fixed
// formats and lines of the label texts, and whether it offers Cancel. Also
// the keys the window answers to. The form only draws what this gives.
#pragma once

#include "platform/window_seam.h"

namespace ardensk {

/// The window for a question of `kind` about `subject` (a nation, or an
/// area for kinds 45, 50 and 59) put to the nation `asked`; a question
/// about a battle names battles[area][slot] (area -1 none). A kind with no
/// texts of its own gets only the asked nation's name as title.
QuestionWindow question_window(int subject, int kind, int asked, int area = -1, int slot = 0);

/// Keys of the question window, as the form hands them over.
enum QuestionKey : int {
    QUESTION_KEY_ENTER = 0,
    QUESTION_KEY_ESCAPE = 1,
    QUESTION_KEY_LETTER = 2,  ///< a letter key; the letter goes with it
};

/// The answer a key gives (ANSWER_YES, ANSWER_NO, ANSWER_CANCEL), or 0
/// when the key does nothing: Enter answers yes, N answers no, Esc and C
/// answer cancel while the window offers Cancel.
int question_key_answer(const QuestionWindow& window, int key, char letter);

}  // namespace ardensk
