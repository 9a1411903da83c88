// What entering an area starts during a computer move: the naval step
// (interception at sea, the forced run out of a blockaded port, the fleet
// box of the area) and the land step (captures, insurrection corps, siege
// relief and entry, unprotected depots).
#pragma once

namespace ardensk {

/// The state of one computer move while its stack walks.
struct AiMoveWalk {
    int nation = -1;       ///< the acting nation (a loaned stack intercepted at sea acts for its lender)
    int unit = -1;         ///< the slowest member, whose choices serve the stack
    int lead = -1;         ///< the member that leads the stack
    int destination = -1;  ///< the area the move ends in
    int start_area = -1;   ///< the area the move began in
    int last_box = 0;      ///< the box chosen at the latest placement
    int last_moved = -1;   ///< the member moved last
    int step = 0;          ///< the step of the path being walked
};

/// How the walk goes on after an area's step.
enum class AiStepOutcome {
    go_on,      ///< the rest of the area's step applies
    next_step,  ///< on to the next area of the path
    end,        ///< the move ends here
};

/// The siege of an enemy-held city that the unit may begin in the area it
/// stands in: a corps controlled by the acting nation, no enemy field force
/// there and enemy factors in a city box. It goes into the opposing city
/// box and the area is marked besieged with a battle pending. False when
/// the siege does not begin.
bool ai_begin_siege(int nation, int unit, int area);

/// The naval step into `next`: interception, then the forced blockade
/// run, else every member goes into the fleet box.
AiStepOutcome ai_naval_step(AiMoveWalk& walk, int next);

/// The land step into `next` of the member moved last.
AiStepOutcome ai_land_step(AiMoveWalk& walk, int next);

}  // namespace ardensk
