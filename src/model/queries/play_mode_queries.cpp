/*
 * Answers from the stored play mode alone, hosting and joining counting alike.
 */
#include "model/queries/play_mode_queries.h"

#include "model/store/store.h"

namespace ardensk {

bool is_email_play()
{
    return game_state.play_mode == PLAY_MODE_PBEM_HOST || game_state.play_mode == PLAY_MODE_PBEM_CLIENT;
}

}  // namespace ardensk
