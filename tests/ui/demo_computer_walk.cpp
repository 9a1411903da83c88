#include "demo_computer_walk.h"

#include "demo_hot_seat.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk::test {

namespace {

// Computer turns after which a walk that never ends is stopped.
constexpr int kMostTurns = 20000;

void seat_every_major(int type)
{
    for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = static_cast<std::int8_t>(type);
}

}  // namespace

void DemoComputerWalkTest::SetUp()
{
    ASSERT_TRUE(start_demo_hot_seat());
    // The program's texts as the map window loads them when it opens, so
    // that the troop names and labels the computer writes are the game's
    // whatever test ran before in this program.
    ASSERT_EQ(load_program_texts(), "");
    seat_every_major(PLAYER_TYPE_MED_AI);
    computer.on_turn = [this](const ComputerTurn& turn) { note(turn); };
}

void DemoComputerWalkTest::note(const ComputerTurn& turn)
{
    if (turn.turn > last_turn_ || ++turns_ > kMostTurns) {
        seat_every_major(PLAYER_TYPE_HUMAN);
        return;
    }
    walked(turn);
}

int DemoComputerWalkTest::count_ending(const std::string& text)
{
    int count = 0;
    for (const std::string& line : headline_log().headlines)
        if (line.size() > text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0) ++count;
    return count;
}

}  // namespace ardensk::test
