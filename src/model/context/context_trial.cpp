/*
 * Copies the live context once at construction; undo assigns that copy back.
 */
#include "model/context/context_trial.h"

namespace ardensk {

ContextTrial::ContextTrial() : before_(std::make_unique<GameContext>(game_context)) {}

void ContextTrial::undo()
{
    game_context = *before_;
}

}  // namespace ardensk
