/*
 * Keeps one shared set of die switches, built on first use and reset in place.
 */
#include "model/tables/developer_dice_switches.h"

namespace ardensk {

DeveloperDiceSwitches& developer_dice_switches()
{
    static DeveloperDiceSwitches switches;
    return switches;
}

void reset_developer_dice_switches()
{
    developer_dice_switches() = DeveloperDiceSwitches{};
}

}  // namespace ardensk
