/*
 * Carries the editor's menu commands from the map window to the rules. The province commands first
 * resolve the acting nation and the selected area's province, beep if either is -1, then let the
 * order change the game and redraw when it reports kOrderDone. editor_action instead leaves the
 * running game and opens the map in editor mode.
 */
#include "ui/editor_actions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/window_seam.h"
#include "rules/orders/editor_orders.h"
#include "ui/garrison_actions.h"
#include "ui/map_action_common.h"
#include "ui/map_action_frame.h"

namespace ardensk {

namespace {

constexpr int kErrorNoKingdom = 69;

// The province of the selected land area, or -1.
int selected_province()
{
    const int area = selected_area_or_none();
    if (area == -1) return -1;
    const int province = ainfo[area].province;
    return province_info.used(province) ? province : -1;
}

}  // namespace

void editor_action(MapClickWindow& window)
{
    if (game_state.in_progress != 0 && ask_yes_no(-1, "This Will Quit Current Game.", "Proceed?") == ANSWER_NO) return;
    // The game is ended before the scenario name is tested, so a definition without one still
    // leaves no game in progress.
    game_state.in_progress = 0;
    if (game_def.database_files[0][0] == '\0') return;
    editor_mode = 1;
    window.open_map_in_editor();
    unplace_units_for_editor();
    window.show_scenario_editor();
}

void editor_add_to_garrison(MapClickWindow& window) { add_to_garrison_action(window); }

void editor_add_province(MapClickWindow& window)
{
    const int current = acting_current_nation();
    const int province = selected_province();
    if (current == -1 || province == -1) return refuse_with_beep();
    if (add_province_in_editor(current, province) == kOrderDone) redraw_and_refresh(window);
}

void editor_create_kingdom(MapClickWindow& window)
{
    const int current = acting_current_nation();
    const int province = selected_province();
    if (current == -1 || province == -1) return refuse_with_beep();
    const int owner = province_info[province].owner;
    // A fixed special nation under a controlling power keeps its province; with no controller (-1)
    // the creation is tried.
    if (is_fixed_special_nation(owner) && controlling_power(owner) != -1) return show_error(kErrorNoKingdom);
    if (const int result = create_kingdom_in_editor(current, province); result != kOrderDone) return show_error(result);
    redraw_and_refresh(window);
}

}  // namespace ardensk
