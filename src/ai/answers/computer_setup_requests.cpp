/*
 * Keeps one flag per nation in the game context, set by one function and read and cleared by the
 * other, so a nation noted twice is returned once.
 */
#include "ai/answers/computer_setup_requests.h"

#include "model/context/game_context.h"

namespace ardensk {

void owe_computer_setup(int nation)
{
    if (nation < 0 || nation >= kNationCount) return;
    game_context.computer_play.setup_owed[nation] = 1;
}

std::vector<int> take_owed_computer_setups()
{
    std::vector<int> owed;
    for (int nation = 0; nation < kNationCount; ++nation) {
        // Taken by reference so that the reset below reaches the stored flag.
        auto& flag = game_context.computer_play.setup_owed[nation];
        if (flag == 0) continue;
        owed.push_back(nation);
        flag = 0;
    }
    return owed;
}

}  // namespace ardensk
