// The die switches of the developer dialog that the casualty lookup reads:
// model state that the dialog binds to. The dialog opens only in "DEV"
// builds, so in every other build the switches keep their initial state,
// all off.
#pragma once

namespace ardensk {

struct DeveloperDiceSwitches {
    int nation = -1;              ///< nation selector: a major power 0..6, -1 none selected
    bool always_roll_six = false; ///< "Always Roll A 6": the selected nation's rolls are 6 + its die modifier
    bool all_rolls_one = false;   ///< "All Combat Rolls Are 1": the selected nation's rolls are 1
    bool use_die = false;         ///< "Use Die": every roll is the digit typed in the die box
    char die_text[8] = {};        ///< the die box: first character the attacker's digit, second the defender's
};

DeveloperDiceSwitches& developer_dice_switches();

// Puts every switch back to its initial state (all off, no nation, no digits).
void reset_developer_dice_switches();

}  // namespace ardensk
