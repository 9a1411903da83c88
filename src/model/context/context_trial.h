// A trial of a change to the whole game: the context is copied before the
// change, so that a change found wrong afterwards is undone to the last
// byte. Readers of files from outside apply them this way.
#pragma once

#include <memory>

#include "model/context/game_context.h"

namespace ardensk {

class ContextTrial {
public:
    /// Copies the live game context (on the heap: it is too large for the stack).
    ContextTrial();

    /// Puts the live game context back as it was when the trial began.
    void undo();

private:
    std::unique_ptr<GameContext> before_;  ///< the context before the change
};

}  // namespace ardensk
