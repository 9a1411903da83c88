#include "ui/editor_actions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/questions/questions.h"
#include "rules/units/unit_resets.h"
#include "ui/garrison_actions.h"
#include "ui/map_action_common.h"
#include "ui/map_action_frame.h"

namespace ardensk {

namespace {

constexpr int kErrorNoKingdom = 69;
constexpr int kFreeStateStatus = 3;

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
    game_state.in_progress = 0;
    if (game_def.database_files[0][0] == '\0') return;
    editor_mode = 1;
    window.open_map_in_editor();
    reset_all_unit_links();
    reset_unit_locations();
    window.show_scenario_editor();
}

void editor_add_to_garrison(MapClickWindow& window) { add_to_garrison_action(window); }

void editor_add_province(MapClickWindow& window)
{
    const int current = acting_current_nation();
    const int province = selected_province();
    if (current == -1 || province == -1) return refuse_with_beep();
    const int kind = nation_kind_of(current);
    if (kind == NATION_KIND_CREATABLE) {
        nation_info[current].status = kFreeStateStatus;
        mark_nation_changed(current);
        create_free_state(current, province);
    } else if (kind == NATION_KIND_MAJOR) {
        cede_province(province_info[province].controller, current, province);
    } else {
        return;
    }
    redraw_and_refresh(window);
}

void editor_create_kingdom(MapClickWindow& window)
{
    const int current = acting_current_nation();
    const int province = selected_province();
    if (current == -1 || province == -1) return refuse_with_beep();
    // Only a new state is made here; a state that exists already is not.
    const int state = find_creatable_state(province, current);
    if (state < 0) return show_error(kErrorNoKingdom);
    const int owner = province_info[province].owner;
    if (is_fixed_special_nation(owner) && controlling_power(owner) != -1) return show_error(kErrorNoKingdom);
    if (create_poland(state, current) == -1) return show_error(kErrorNoKingdom);
    redraw_and_refresh(window);
}

}  // namespace ardensk
