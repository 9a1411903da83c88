#include "support/context_test.h"

#include "model/store/game_context.h"

namespace ardensk {

ContextTest::ContextTest()
{
    reset_context();
}

}  // namespace ardensk
