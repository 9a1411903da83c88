#include "support/context_test.h"

#include "model/store/game_context.h"

namespace ardensk {

void ContextTest::SetUp()
{
    reset_context();
}

}  // namespace ardensk
