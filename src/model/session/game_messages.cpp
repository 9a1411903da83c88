#include "model/session/game_messages.h"

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

void show_game_message(int nation, const std::string& text, bool beep)
{
    QuestionWindow window;
    window.title = nation == -1 ? kGameMessageTitle : nation_name_of(nation);
    window.question = text;
    window.shows_no = false;
    if (beep) window_seam().beep();
    window_seam().ask_in_question_window(window);
}

int ask_yes_no(int nation, const std::string& question, const std::string& prompt)
{
    QuestionWindow window;
    window.title = nation < 0 ? "General Message" : nation_name_of(nation);
    window.question = question;
    window.prompt = prompt;
    const int answer = window_seam().ask_in_question_window(window);
    return answer == ANSWER_YES || answer == ANSWER_NO || answer == ANSWER_CANCEL ? answer : 0;
}

bool answered_at_this_machine(int asked)
{
    // Nations without a seat of their own are played by the computer or by
    // their controller far away: the rule answers for them.
    if (!player_info.valid_index(asked)) return false;
    // A seat lent to the computer for a battle is answered by the rule.
    if (seat_lent_to_computer(asked)) return false;
    switch (game_state.play_mode) {
    case PLAY_MODE_LOCAL: return player_info[asked].type == PLAYER_TYPE_HUMAN;
    case PLAY_MODE_PBEM_HOST:
    case PLAY_MODE_PBEM_CLIENT: return asked == get_local_nation();
    default: return false;
    }
}

}  // namespace ardensk
