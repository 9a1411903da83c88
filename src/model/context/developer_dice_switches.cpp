/*
 * Hands out the dice switches by reference; the systems-test switch sits apart, in the
 * end-of-phase state, and counts only in a developer build.
 */
#include "model/context/developer_dice_switches.h"

#include "model/util/version.h"

namespace ardensk {

DeveloperDiceSwitches& developer_dice_switches()
{
    return game_context.dice.developer_switches;
}

bool developer_switches_active() { return is_dev_build(); }

bool systems_test_switch_on()
{
    return developer_switches_active() && game_context.end_of_phase.systems_test_switch != 0;
}

void reset_developer_dice_switches()
{
    developer_dice_switches() = DeveloperDiceSwitches{};
}

}  // namespace ardensk
