// Questions and messages in a game of several persons at one machine: one
// meant for a person other than the one whose part is being played is
// preceded by handing the seat to that person, and followed by handing it
// back; with one person at the machine, or for the person at the table,
// nobody is asked to change seats.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/questions.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

constexpr int kBavaria = 40;

enum class Asked { question, yes_no, message };

struct SeatCase {
    const char* what;
    bool france_person;  // else France is played by the computer
    int current;         // the nation whose part is being played
    int nation;          // the nation the question or message is for
    Asked asked;
    std::vector<std::string> hand_overs;  // the texts asking a person to take the seat, in order
};

void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.what; }

class HotSeat : public ContextTest, public ::testing::WithParamInterface<SeatCase> {
protected:
    HotSeat()
    {
        build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        build.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        build.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        nation_info[MAJOR_GREAT_BRITAIN].relation[kBavaria] = RELATION_FREE_STATE;
        nation_info[kBavaria].relation[MAJOR_GREAT_BRITAIN] = RELATION_FREE_STATE;
        for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_HARD_AI;
        player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_HUMAN;
        game_state.play_mode = PLAY_MODE_LOCAL;
        seam.default_answer = ANSWER_NO;
    }

    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_P(HotSeat, AQuestionForAnotherPersonIsPrecededByHandingTheSeatOver)
{
    const SeatCase& c = GetParam();
    if (c.france_person) player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HUMAN;
    game_state.current_nation = c.current;
    switch (c.asked) {
    case Asked::question: ask_player(MAJOR_RUSSIA, c.nation, QUESTION_ALLIANCE); break;
    case Asked::yes_no: ask_yes_no(c.nation, "Proceed?", ""); break;
    case Asked::message: show_game_message(c.nation, "Defender Chose Not To Sortie", false); break;
    }
    EXPECT_EQ(seam.questions.size() + seam.messages.size(), 1u) << "the question itself is shown";
    EXPECT_EQ(seam.seat_hand_overs, c.hand_overs);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, HotSeat,
    ::testing::Values(
        SeatCase{"Britain's question in France's part", true, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, Asked::question,
                 {"Great Britain, Take The Seat", "France, Take The Seat"}},
        SeatCase{"Britain's yes or no in France's part", true, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, Asked::yes_no,
                 {"Great Britain, Take The Seat", "France, Take The Seat"}},
        SeatCase{"a message for Britain's free state in France's part", true, MAJOR_FRANCE, kBavaria,
                 Asked::message, {"Great Britain, Take The Seat", "France, Take The Seat"}},
        SeatCase{"Britain's question in Russia's computer part", true, MAJOR_RUSSIA, MAJOR_GREAT_BRITAIN,
                 Asked::question, {"Great Britain, Take The Seat"}},
        SeatCase{"France's own question", true, MAJOR_FRANCE, MAJOR_FRANCE, Asked::question, {}},
        SeatCase{"a message to every player", true, MAJOR_FRANCE, -1, Asked::message, {}},
        SeatCase{"one person at the machine", false, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, Asked::question, {}}));

}  // namespace
}  // namespace ardensk
