/*
 * Passes requests made outside the computer's turns straight to its own routines; the surrender
 * and lapse checks first make sure that the nation is in use.
 */
#include "turns/computer_requests.h"

#include "ai/diplomacy/surrender_check.h"
#include "ai/land/lapse.h"
#include "ai/moves/unit_moves.h"
#include "model/store/store.h"

namespace ardensk {

std::vector<std::string> ask_computer_ally(const AllyRequest& request) { return send_ally_request(request); }

void play_computer_unit_move(int nation, int unit, int destination) { ai_move_unit(nation, unit, destination); }

void run_computer_surrender_check(int nation)
{
    if (nation_info.used(nation)) ai_surrender_check(nation);
}

void run_computer_lapse_check(int nation)
{
    if (nation_info.used(nation)) ai_prevent_lapse(nation);
}

}  // namespace ardensk
