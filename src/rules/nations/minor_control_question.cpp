#include "rules/nations/minor_control_question.h"

#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/nations/alliances.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"

namespace ardensk {

int ask_control_of_minor(int minor, int major, ControlAnswers* answers)
{
    // Only a person's answer is kept: the computer's rule answers anew each
    // time, with its own dice, as it always has.
    const bool person_here = answers != nullptr && nation_info.valid_index(major) && answered_at_this_machine(major);
    if (person_here && answers->answer[major] != 0) return answers->answer[major];
    int single = -1;
    count_pending_declarers(minor, &single);
    // The question names the attacker; a count of several attackers is no
    // nation, so they are named as none.
    action_arg1 = single;
    const int answer = ask_player(minor, major, QUESTION_TAKE_CONTROL);
    if (person_here && (answer == ANSWER_YES || answer == ANSWER_NO)) answers->answer[major] = answer;
    return answer;
}

}  // namespace ardensk
