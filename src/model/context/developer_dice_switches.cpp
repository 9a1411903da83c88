#include "model/context/developer_dice_switches.h"

namespace ardensk {

DeveloperDiceSwitches& developer_dice_switches()
{
    return game_context.dice.developer_switches;
}

void reset_developer_dice_switches()
{
    developer_dice_switches() = DeveloperDiceSwitches{};
}

}  // namespace ardensk
