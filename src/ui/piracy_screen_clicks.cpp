// Left clicks on the "Piracy" and "Antipiracy" list screens: a fleet's
// control selects the fleet and shows its target; a nation's label then
// makes that nation the fleet's target, when it has trade to prey on.
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/orders/piracy_orders.h"
#include "ui/map_click_modes.h"

namespace ardensk {

void click_piracy_screen(MapClickWindow& window, int x, int y)
{
    SCREEN& s = screens[active_screen];
    const int control = screen_control_at(active_screen, x, y);
    if (control != -1 && unit_info.used(s.unit_at_cursor)) {
        s.selection[0] = control;
        s.selection_is_label[0] = 0;
        const int target = unit_info[s.unit_at_cursor].slot;
        if (target == -1) {
            s.selection[1] = -1;
        } else {
            s.selection_is_label[1] = 1;
            s.selection[1] = target;
        }
        window.refresh_map();
        return;
    }
    const int label = screen_label_at(active_screen, x, y);
    const int selected = s.selection[0];
    if (label == -1 || selected < 0 || selected >= kScreenElements) return;
    const int fleet = screen_unit_in(s, selected, s.control_layer[selected]);
    if (!unit_info.used(fleet) || !nation_info.used(label)) return;
    if (set_piracy_target(fleet, label) != kOrderDone) {
        window_seam().beep();
        return;
    }
    s.selection_is_label[1] = 1;
    s.selection[1] = label;
    window.refresh_map();
}

}  // namespace ardensk
