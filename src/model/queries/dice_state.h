// The state of the game's dice: the one generator every draw goes through,
// and the die switches of the developer dialog that the casualty lookup
// reads.
#pragma once

#include <deque>
#include <random>

namespace ardensk {

// The developer dialog opens only in "DEV" builds, so in every other build
// the switches keep their initial state, all off.
struct DeveloperDiceSwitches {
    int nation = -1;              ///< nation selector: a major power 0..6, -1 none selected
    bool always_roll_six = false; ///< "Always Roll A 6": the selected nation's rolls are 6 + its die modifier
    bool all_rolls_one = false;   ///< "All Combat Rolls Are 1": the selected nation's rolls are 1
    bool use_die = false;         ///< "Use Die": every roll is the digit typed in the die box
    char die_text[8] = {};        ///< the die box: first character the attacker's digit, second the defender's
    bool always_reinforce = false; ///< "Always Reinf": every reinforcement die counts as 0
    bool always_intercept = false; ///< "Always Intercept": every interception die counts as 0
    bool auto_breach = false;      ///< "Auto Breach": every assault on a city breaches its walls
};

struct DiceState {
    // Its output sequence is fixed by the standard, so a seed gives the same
    // draws on every machine.
    std::mt19937 generator{5489u};                  ///< the one generator of the game
    DeveloperDiceSwitches developer_switches;       ///< the developer dialog's die switches
    std::deque<int> scripted_draws;                 ///< draws set in advance (tests): each draw of 0..n-1 takes the first, kept within 0..n-1
};

}  // namespace ardensk
