// Left clicks on the "Piracy" and "Antipiracy" list screens: a fleet's
// control selects the fleet and shows its target; a nation's label then
// makes that nation the fleet's target, when it has trade to prey on.
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/screen_layouts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/economy/trade.h"
#include "ui/map_click_modes.h"

namespace ardensk {

namespace {

// The trade a fleet could prey on: the nation's domestic trade, with Great
// Britain's colonial trade while it trades with the United States at peace,
// and another nation's American trade unless Great Britain is at war with
// it or denies it that trade.
int trade_income(int nation)
{
    int income = nation_info[nation].domestic_trade;
    const NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    if (nation == MAJOR_GREAT_BRITAIN) {
        const int united_states = find_nation("United States");
        const int colonial = colonial_trade_income(MAJOR_GREAT_BRITAIN);
        if (!(united_states != -1 && relation_of(MAJOR_GREAT_BRITAIN, united_states) == RELATION_WAR) && britain.us_trade == 1 &&
            colonial > 0)
            income += colonial;
    } else if (relation_of(MAJOR_GREAT_BRITAIN, nation) != RELATION_WAR && britain.us_trade_denied[nation] == 0) {
        income += american_trade_income(nation);
    }
    return income;
}

}  // namespace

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
    if (label == unit_info[fleet].nation || trade_income(label) < 1) {
        window_seam().beep();
        return;
    }
    s.selection_is_label[1] = 1;
    s.selection[1] = label;
    unit_info[fleet].slot = label;
    mark_unit_changed(fleet);
    window.refresh_map();
}

}  // namespace ardensk
