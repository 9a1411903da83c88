/*
 * Builds the texts and colour of the top bar from the current game state, afresh on each call.
 * top_bar_view starts from the local nation and draws on the smaller functions for date, manpower
 * and colour; phase_help_topic separately maps a mouse button to a help topic.
 */
#include "ui/top_bar_view.h"

#include <cstring>

#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "rules/economy/province_sums.h"

namespace ardensk {

ZoneColour zone_colour(int zone)
{
    // The cast relies on the enum values equalling the zone numbers: 1 gives yellow, while 4 or -1
    // gives white.
    return zone >= 0 && zone <= 3 ? static_cast<ZoneColour>(zone) : ZoneColour::white;
}

std::string game_date_text()
{
    return bounded_text("%s, %d", month_name(game_state.month), static_cast<int>(game_state.year));
}

int top_bar_manpower(int nation)
{
    if (!nation_info.used(nation)) return 0;
    if (current_phase_type() != PHASE_ECONOMIC) return nation_manpower(nation);
    // A computer-played Prussia falls through to the ordinary manpower figure.
    if (nation == MAJOR_PRUSSIA && !is_computer_player(MAJOR_PRUSSIA)) return nation_info[MAJOR_PRUSSIA].manpower_reserve;
    return nation_info[nation].manpower;
}

TopBarView top_bar_view()
{
    TopBarView view;
    // Set before the nation is tested, so the date is filled in even without a local nation.
    view.date = game_date_text();
    const int q = get_local_nation();
    if (!nation_info.used(q)) return view;
    const NATION& n = nation_info[q];
    view.nation = q;
    view.play_flag = q;
    // The length is bounded by the array, so a name that fills it without a terminator is not read
    // past its end.
    view.nation_name = std::string(n.name, strnlen(n.name, sizeof n.name));
    if (editor_mode) {
        view.phase = "Editor";
    } else {
        view.phase = phase_name_at(game_state.phase);
        phase_order_text(view.phase_hint);
    }
    view.money = std::to_string(n.money);
    view.income = std::to_string(nation_income(q, 1));
    view.manpower = std::to_string(top_bar_manpower(q));
    view.colour = zone_colour(get_political_status_zone(q));
    return view;
}

std::string phase_help_topic(int button)
{
    if (button == 0) return phase_name_at(game_state.phase);
    if (button != 1) return "";
    switch (current_phase_type()) {
    case PHASE_SETUP: return "SETUP";
    case PHASE_DIPLOMACY: return "Diplomacy_Charts";
    case PHASE_BUILDS: return "Reinforcement";
    case PHASE_NAVAL_MOVE:
    case PHASE_NAVAL_COMBAT: return "Naval_Combat_Charts";
    case PHASE_LAND_MOVE:
    case PHASE_LAND_COMBAT: return "Land_Combat_Charts";
    case PHASE_ECONOMIC: return "Economic_Charts";
    default: return "";
    }
}

}  // namespace ardensk
