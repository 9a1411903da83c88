/*
 * Shared small steps for ending a planned move. The move stack and reach highlight are cleared at
 * once, while changes to the map's mode and selection are only noted in the move's context for
 * later.
 */
#include "rules/movement/move_step_context.h"

#include <cstdarg>
#include <cstdio>

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "rules/movement/move_stacks.h"

namespace ardensk {

void leave_move_mode(MoveStepContext& move)
{
    clear_move_display();
    move.map_end.leaves_move_mode = true;
}

void select_area_at_move_end(MoveStepContext& move, int area)
{
    // The first selection leaves area_before at -1; selecting 12 and then 15 gives 15 with 12
    // before it.
    if (move.map_end.selected_area != -1) move.map_end.area_before = move.map_end.selected_area;
    move.map_end.selected_area = area;
    move.shown_area = area;
}

std::string format_text(const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    // The size includes the closing zero, so longer text is cut to 254 characters.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

}  // namespace ardensk
