// The computer player's stance toward another major power, as its
// diplomatic evaluation sets it in AI_NATION.stance.
#pragma once

namespace ardensk {

enum DIPLOMATIC_STANCE : int {
    STANCE_NONE = -1,         ///< not evaluated
    STANCE_MAJOR_ENEMY = 11,  ///< at peace with its traditional enemy
    STANCE_WEAK = 12,         ///< at war with a weak major (land strength below 30 percent)
    STANCE_NEUTRAL = 13,      ///< at peace with a major neither enemy nor ally
    STANCE_WINNING = 14,      ///< at peace with the major that leads in victory points
};

}  // namespace ardensk
