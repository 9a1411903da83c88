// What a planned move keeps from step to step while it is carried out, and
// the small steps that several of its rules share.
#pragma once

#include <string>

namespace ardensk {

struct MoveStepContext {
    int unit = -1;           ///< the moving unit (a stack's slowest member)
    int nation = -1;         ///< the moving unit's nation
    int total = 0;           ///< steps of the planned path
    int left = 0;            ///< steps still to go
    int start_area = -1;     ///< where the unit stood when the move began
    int start_box = -1;      ///< its box there
    int battle_target = -1;  ///< area a first-step question chose to fight in
    bool attack = false;     ///< a first-step question chose to fight
    bool running = false;    ///< the fleet runs the blockade of its start port
    bool siege_lifted = false;
    int last_box = -1;       ///< the box chosen last; -1 no wish yet
    int step_cost = 0;       ///< cost of the last step
};

/// How a rule of a step lets the move go on.
enum class StepOutcome { go_on, stop };

/// Leaves move mode after a planned move: no action, no stack, no reach
/// shown, an empty status line; the selected unit stays selected.
void leave_move_mode();

/// printf-style formatting into a text of at most 254 characters.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ardensk
