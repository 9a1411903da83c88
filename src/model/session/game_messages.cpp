#include "model/session/game_messages.h"

#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

// A seat that a person at this machine plays.
bool person_seat_here(int seat)
{
    return player_info.valid_index(seat) && nation_info.used(seat) && nation_info[seat].kind == NATION_KIND_MAJOR &&
           answered_at_this_machine(seat);
}

void hand_seat_to(int seat)
{
    window_seam().hand_seat_over(nation_name_of(seat), bounded_text("%s, Take The Seat", nation_name_of(seat)));
}

bool several_persons_here()
{
    int persons = 0;
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (person_seat_here(seat)) ++persons;
    return persons >= 2;
}

}  // namespace

SeatHandOver::SeatHandOver(int nation)
{
    if (nation < 0 || !several_persons_here()) return;
    const int seat = controlling_power(nation);
    const int at_table = controlling_power(game_state.current_nation);
    if (!person_seat_here(seat) || seat == at_table) return;
    hand_seat_to(seat);
    handed_back_to_ = person_seat_here(at_table) ? at_table : -1;
}

SeatHandOver::~SeatHandOver()
{
    if (handed_back_to_ != -1) hand_seat_to(handed_back_to_);
}

void show_game_message(int nation, const std::string& text, bool beep)
{
    const SeatHandOver seat(nation);
    QuestionWindow window;
    window.title = nation == -1 ? kGameMessageTitle : nation_name_of(nation);
    window.question = text;
    window.shows_no = false;
    if (beep) window_seam().beep();
    window_seam().ask_in_question_window(window);
}

int ask_yes_no(int nation, const std::string& question, const std::string& prompt)
{
    const SeatHandOver seat(nation);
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
