/*
 * Opens the list screens that stand in place of the map and fills the one for units off the map.
 * An action that goes ahead sets map_list_screen, selects a layout, fills it and refreshes the
 * map; while map_list_screen is not 0, no further list opens. fill_builds_screen writes into
 * whichever layout is active, so the layout has to be selected first. Filling also changes the
 * game, as it deletes the garrisons it finds.
 */
#include "ui/builds_screen.h"

#include <string>

#include "model/areas/depot_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/units/unit_counters.h"
#include "ui/map_clicks.h"
#include "ui/map_pointer.h"
#include "ui/piracy_screen.h"

namespace ardensk {

namespace {

constexpr const char* kBuildsScreen = "Builds";
constexpr const char* kUnitsList = "Units";
constexpr const char* kDepotsLabel = "Depots";
constexpr int kDepotsLabelLine = 130;

// The places off the map whose units the "Builds" screen lists.
bool listed_location(int area)
{
    // Values below LOCATION_AVAILABLE_BASE encode the turn a unit becomes available: -1012 means
    // turn 12.
    return area == LOCATION_UNPLACED || area == LOCATION_FORCE_POOL || area < LOCATION_AVAILABLE_BASE ||
           area == LOCATION_EXILE || area == LOCATION_CAPTURED;
}

void open_builds_screen(MapClickWindow& window, int list_screen, int nation)
{
    // There is no test for an open list here; the callers must make sure map_list_screen is 0
    // first.
    unit_selected = -1;
    map_list_screen = list_screen;
    screen_select(kBuildsScreen);
    fill_builds_screen(nation);
    window.refresh_map();
}

void open_piracy_screen(MapClickWindow& window, int kind)
{
    if (map_list_screen != 0) return;
    map_list_screen = kind == 0 ? kListScreenPiracy : kListScreenAntipiracy;
    screen_select(kind == 0 ? "Piracy" : "Antipiracy");
    fill_piracy_screen(game_state.current_nation, kind);
    window.refresh_map();
}

}  // namespace

void fill_builds_screen(int nation)
{
    // Reset before the nation is checked, so an invalid nation leaves an empty list and not the
    // previous one.
    screen_reset(active_screen_name);
    screen_clear_marks(active_screen);
    if (!nation_info.valid_index(nation)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != nation || !listed_location(u.area)) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_DEPOT || unit_has_special_type(unit, SPECIAL_GUERRILLA) != 0) continue;
        // A garrison has no life off the map: opening the screen ends it.
        if (kind == UNIT_KIND_GARRISON) {
            delete_unit_counter(unit);
            continue;
        }
        if (screen_add_unit(unit, active_screen_name, kUnitsList) == -1) {
            show_message_box("Unable to Add Unit.");
            return;
        }
    }
}

std::string builds_screen_depots_text()
{
    const int local = get_local_nation();
    return bounded_text("(%s) %s %d", nation_name_of(local), label_text(kDepotsLabelLine).c_str(),
                        count_unplaced_depots(local));
}

void viewbuilds_action(MapClickWindow& window)
{
    if (map_list_screen != 0) return;
    // The old number is saved before unit_selected is cleared, or it would be lost; the stacks are
    // redrawn only once both are set.
    previous_unit_selected = unit_selected;
    unit_selected = -1;
    redraw_selection_stacks(window);
    window.show_nation_panel(-1);
    map_list_screen = kListScreenBuilds;
    screen_select(kBuildsScreen);
    screen_set_visible(kUnitsList, true);
    screen_set_visible(kDepotsLabel, true);
    fill_builds_screen(is_email_play() ? get_local_nation() : game_state.current_nation);
    window.refresh_map();
}

void viewfsbuilds_action(MapClickWindow& window)
{
    if (map_list_screen != 0 || !ainfo.valid_index(Edit_Area)) return;
    const int nation = ainfo[Edit_Area].nation;
    // Without a free state the order ends silently, unlike viewcorps_action, which beeps.
    if (relation_of(nation, game_state.current_nation) != RELATION_FREE_STATE) return;
    open_builds_screen(window, kListScreenBuilds, nation);
}

void viewcorps_action(MapClickWindow& window)
{
    // With no valid area the nation is -1, which fails the minor test and ends in the beep.
    const int nation = ainfo.valid_index(Edit_Area) ? ainfo[Edit_Area].nation : -1;
    int partner = -1;
    int code = 0;
    const bool minor = nation_info.used(nation) && nation_info[nation].kind != NATION_KIND_MAJOR;
    if (minor) political_status(nation, partner, code);
    // Code 0 lets the current nation in whatever the partner is. With any other code the partner
    // must be the current nation: partner 3 opens the list only for nation 3.
    if (!minor || (code != 0 && partner != game_state.current_nation)) {
        window_seam().beep();
        return;
    }
    // Checked after the beep, so an unsuitable area beeps even while another list is open.
    if (map_list_screen != 0) return;
    open_builds_screen(window, kListScreenMinorCorps, nation);
}

void showpiracy_action(MapClickWindow& window) { open_piracy_screen(window, 0); }

void showantipiracy_action(MapClickWindow& window) { open_piracy_screen(window, 1); }

}  // namespace ardensk
