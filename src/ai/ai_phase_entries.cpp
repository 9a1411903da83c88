#include "ai/ai_phase_entries.h"

namespace ardensk {

// Each routine here is the least form: the nation plays nothing and its
// part of the phase ends.

void ai_play_setup(int /*nation*/) {}

void ai_play_reinforcements(int /*nation*/) {}

void ai_play_client_reinforcements(int /*major*/) {}

void ai_play_naval_moves(int /*nation*/) {}

void ai_play_land_moves(int /*nation*/) {}

void ai_play_combat(int /*nation*/, int /*battle_kind*/, int /*area*/) {}

void ai_play_economics(int /*nation*/) {}

void ai_post_economic_pass(int /*nation*/) {}

int check_unit_support()
{
    return -1;
}

}  // namespace ardensk
