/*
 * Carries option settings into the game state: declared wars, added borders and victory-point
 * targets. Each border option has a link record in the game context holding the two areas and the
 * neighbour places it filled, and that record is what allows a later call to undo exactly what was
 * added. Callers either apply everything at once or refresh a single border option.
 */
#include "dialogs/option_effects.h"

#include "dialogs/option_defaults_file.h"
#include "model/queries/nation_queries.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/war_declarations.h"

namespace ardensk {

namespace {

// The border type an area-pair option gives its link.
constexpr int kOptionBorderType = 2;

// Searching for -1 finds the first free place, since cleared places hold -1.
int place_of(const AINFO& area, int other)
{
    for (int place = 0; place < 20; ++place) {
        if (area.neighbours[place] == other) return place;
    }
    return -1;
}

// A place of -1, left when only one side was added, fails here, as does a place that has since
// been given another neighbour or border type.
bool link_holds(int area, int place, int other)
{
    return ainfo.used(area) && place >= 0 && place < 20 && ainfo[area].neighbours[place] == other &&
           ainfo[area].border_types[place] == kOptionBorderType;
}

void clear_place(int area, int place)
{
    ainfo[area].neighbours[place] = -1;
    ainfo[area].border_types[place] = -1;
    mark_area_changed(area);
}

// Takes away the link an option added, where it still stands as added.
void remove_option_link(OptionBorderLink& link)
{
    if (link_holds(link.area_a, link.place_a, link.area_b)) clear_place(link.area_a, link.place_a);
    if (link_holds(link.area_b, link.place_b, link.area_a)) clear_place(link.area_b, link.place_b);
    link = OptionBorderLink{};
}

// Gives `area` the other area as neighbour in its first free place, unless
// they already border each other; the place given, or -1.
int add_neighbour(int area, int other)
{
    AINFO& record = ainfo[area];
    if (place_of(record, other) >= 0) return -1;
    const int place = place_of(record, -1);
    if (place < 0) return -1;
    record.neighbours[place] = other;
    record.border_types[place] = kOptionBorderType;
    mark_area_changed(area);
    return place;
}

void apply_border_pair(int index, const OPTION& option)
{
    OptionBorderLink& link = game_context.dialogs.option_links[index];
    // An old link goes first when the option is off or its areas have changed: a link 10-12 is
    // removed before 10-15 is added.
    if (link.area_a != -1 && (link.area_a != option.min || link.area_b != option.max || option.on == 0))
        remove_option_link(link);
    if (option.on == 0 || !ainfo.used(option.min) || !ainfo.used(option.max) || option.min == option.max) return;
    if (link.area_a != -1) return;  // still linked from before
    const int place_a = add_neighbour(option.min, option.max);
    const int place_b = add_neighbour(option.max, option.min);
    // When neither side was added, no link is recorded, so switching the option off later cannot
    // remove a border that was already there.
    if (place_a < 0 && place_b < 0) return;
    link = OptionBorderLink{option.min, option.max, place_a, place_b};
}

void apply_pairs()
{
    for (int i : option_table.used_indices()) {
        const OPTION& option = option_table[i];
        if (option.kind == OPTION_KIND_WAR_PAIR && option.on == 1) {
            if (execute_dow(option.min, option.max) != kDowDeclared) show_message_box(kPreDeclareWarRefused);
        } else if (option.kind == OPTION_KIND_BORDER_PAIR) {
            apply_border_pair(i, option);
        }
    }
}

}  // namespace

void apply_game_options(bool pairs, bool reload)
{
    // Reloading comes first so that the pairs and the targets below use the values just read.
    if (reload) read_default_settings(kDefaultSettingsFile);
    if (pairs && game_state.phase == 0) apply_pairs();
    const int manipulation = find_option("Economic Manipulation");
    set_vp_targets(manipulation >= 0 && option_table[manipulation].on == 1);
}

void apply_border_option(int index)
{
    const OPTION* option = option_table.find(index);
    if (option == nullptr || option->kind != OPTION_KIND_BORDER_PAIR) return;
    if (ainfo.used(option->min)) mark_area_changed(option->min);
    if (ainfo.used(option->max)) mark_area_changed(option->max);
    apply_border_pair(index, *option);
}

void set_vp_targets(bool alternate)
{
    for (int n : nation_info.used_indices()) {
        NATION& nation = nation_info[n];
        if (nation.kind != NATION_KIND_MAJOR) continue;
        const int bid = player_info.valid_index(n) ? player_info[n].bid : 0;
        // The target is worked out afresh from the base, so repeated calls do not add the bid
        // twice: a target of 300 with a bid of 15 gives 315 each time.
        nation.vp_needed = (alternate ? nation.vp_target_alternate : nation.vp_target) + bid;
    }
}

}  // namespace ardensk
