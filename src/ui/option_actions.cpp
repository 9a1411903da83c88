/*
 * Carries the option table's settings over to the map window through action tags, the
 * edge-scrolling period and the sound. apply_options sets the tags of five actions from two
 * options, while apply_user_preferences sets every tag to 1. The two write the same tags, so the
 * later call decides them.
 */
#include "ui/option_actions.h"

#include "dialogs/option_effects.h"
#include "model/session/option_queries.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "ui/map_actions.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

constexpr const char* kPiracyActions[] = {"showpiracy", "showantipiracy", "addpiracy", "addantipiracy"};

// The tag of the named action (where it exists) follows an option entry.
void tag_by_option(const char* action, int option)
{
    const int index = find_map_action(action);
    // Only an on byte of exactly 1 enables the action; an unknown action name is passed over.
    if (index >= 0) set_map_action_tag(index, option_table[option].on == 1 ? 1 : 0);
}

}  // namespace

int find_map_action(std::string_view name)
{
    return map_action_index(name);
}

void apply_options(bool pairs, bool reload)
{
    apply_game_options(pairs, reload);
    const int manipulation = find_option("Economic Manipulation");
    if (manipulation >= 0) tag_by_option("nationemd", manipulation);
    const int privateers = find_option("Privateers");
    if (privateers >= 0) {
        for (const char* action : kPiracyActions) tag_by_option(action, privateers);
    }
}

void apply_user_preferences()
{
    for (int i = 0; i < kMapActionCount; ++i) set_map_action_tag(i, 1);
    if (find_option("Map Scroll Delay") >= 0) {
        const int delay = get_option_value("Map Scroll Delay");
        // A delay of 3 gives 30 ms, and kEdgeScrollOff gives 0.
        edge_scroll_interval_ms = delay == kEdgeScrollOff ? 0 : delay * 10;
    }
    if (!is_music_on()) stop_sound();
}

}  // namespace ardensk
