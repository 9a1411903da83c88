// What a planned move keeps from step to step while it is carried out, and
// the small steps that several of its rules share.
#pragma once

#include <string>

namespace ardensk {

/// What the map shows when a planned move has ended: the rules of a move
/// leave the map's selection alone, and the map's twin applies this.
struct MoveMapEnd {
    bool leaves_move_mode = false;  ///< the map leaves its move mode (no action mode)
    bool deselects_unit = false;    ///< no unit stays selected: the player called the move off
    int selected_area = -1;         ///< the area the map selects (a battle's, an interception's); -1 none
    int area_before = -1;           ///< the map's previous area then; -1 the area selected when the move began
};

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
    int shown_area = -1;     ///< the area the map shows: the player's destination, then the area of a fight
    MoveMapEnd map_end;      ///< what the map shows once the move ends
};

/// How a rule of a step lets the move go on.
enum class StepOutcome { go_on, stop };

/// Leaves move mode after a planned move: no stack, no reach shown, an
/// empty status line, and the map told to leave its move mode; the
/// selected unit stays selected.
void leave_move_mode(MoveStepContext& move);

/// The map is to select `area` (a fight's) when the move ends, the area it
/// showed until then becoming its previous one.
void select_area_at_move_end(MoveStepContext& move, int area);

/// printf-style formatting into a text of at most 254 characters.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace ardensk
