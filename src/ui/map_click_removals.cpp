// Left clicks that remove units for a pending interaction: corps (mode 8),
// fleets (mode 9) and leaders for twelve months (mode 15). The clicked unit
// must qualify and the player confirm; the removal itself is shared with
// the unit pick popup.
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "ui/interaction_removals.h"
#include "ui/map_click_modes.h"
#include "ui/map_clicks.h"

namespace ardensk {

namespace {

bool ask_removal(int unit)
{
    const std::string name = get_unit_display_name(unit);
    return ask_yes_no(game_state.current_nation,
                      bounded_text("Remove %s From Map. (Eliminating Factors.)", name.c_str()),
                      "Proceed?") == ANSWER_YES;
}

}  // namespace

void click_mode_removal(MapClickWindow& window, int area)
{
    const int mode = map_action_mode;
    const int unit = unit_selected;
    if (mode == MAP_MODE_REMOVE_LEADER) {
        // Whatever the answer, the mode stays and the click goes on.
        if (unit_qualifies_for_removal(unit, mode) && ask_removal(unit)) remove_unit_for_interaction(unit, mode);
        click_common_tail(window, area);
        return;
    }
    if (unit == -1) {
        click_common_tail(window, area);
        return;
    }
    if (!unit_qualifies_for_removal(unit, mode)) {
        window_seam().beep();
        return;
    }
    if (!ask_removal(unit)) return;
    if (!remove_unit_for_interaction(unit, mode)) return;
    window.redraw_map_overlays();
    window.refresh_map();
}

}  // namespace ardensk
