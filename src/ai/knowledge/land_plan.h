// What the computer's land move planner keeps for one call: the areas its
// goals have taken, its ratios and level multiplier, the defence emergency
// and the warnings that hold the offensive goals back.
#pragma once

#include <cstdint>

#include "model/store/store_state.h"

namespace ardensk {

struct AiLandPlan {
    int nation = -1;                               ///< the nation whose land moves are planned
    std::uint8_t committed_areas[kAreaCount] = {}; ///< [area] 1 once a goal took it as target or preparation area
    float level_multiplier = 1.0f;                 ///< scales ratios, then needs; single precision as the levels are written
    int strategic_ratio = 0;                       ///< S: friendly against enemy strength over the whole war
    int operational_ratio = 0;                     ///< O: friendly strength against the enemy in the nation's territory
    int enemy_ratio = 0;                           ///< R: enemy against friendly strength
    int first_strategic_ratio = 0;                 ///< S as first computed, before any goal lowered it
    int first_operational_ratio = 0;               ///< O as first computed
    int first_enemy_ratio = 0;                     ///< R as first computed
    int enemy_in_territory = 1;                    ///< the enemy's land factors in the nation's territory (and borders), at least 1
    int defence_emergency = 0;                     ///< 1 while a defensive goal judged the home front too weak for offence
    std::uint8_t weather_warning = 0;              ///< 1 holds back the major capitals' goal and the naval target step
    std::uint8_t money_warning = 0;                ///< the same for want of money
    int capital_danger = -1;                       ///< the capital found in danger; -1 none
    int danger_turns = -1;                         ///< turns until the danger arrives; -1 none
    int danger_from = -1;                          ///< the area it comes from; -1 none
    int danger_factors = -1;                       ///< the enemy factors of the danger; -1 none
};

}  // namespace ardensk
