// Finding a dice seed after which the next draws are the ones a test wants,
// so that the rule under test draws them again.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "model/queries/dice.h"

namespace ardensk::test {

/// Seeds the dice with the first seed for which `draws` (which makes the
/// draws the rule will make) answers true, and answers that seed; a test
/// failure and 0 when no seed does.
template <class Draws>
std::uint32_t seed_dice_where(Draws&& draws)
{
    for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
        seed_dice(seed);
        if (!draws()) continue;
        seed_dice(seed);
        return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

}  // namespace ardensk::test
