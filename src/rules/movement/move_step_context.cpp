#include "rules/movement/move_step_context.h"

#include <cstdarg>
#include <cstdio>

#include "model/areas/reach_table.h"
#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"

namespace ardensk {

void leave_move_mode()
{
    map_action_mode = 0;
    clear_move_stack();
    clear_reach_highlight();
    show_status("");
}

std::string format_text(const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

}  // namespace ardensk
