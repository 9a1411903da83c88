/*
 * Resets the shared game context each time a fixture is constructed.
 */
#include "support/context_test.h"

#include "model/context/game_context.h"

namespace ardensk {

ContextTest::ContextTest()
{
    reset_context();
}

}  // namespace ardensk
