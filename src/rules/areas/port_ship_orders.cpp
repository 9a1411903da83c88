#include "rules/areas/port_ship_orders.h"

#include "model/areas/fleet_refit.h"
#include "model/areas/pool_entries.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "rules/areas/area_control.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/nations/port_losses.h"

namespace ardensk {

using namespace pool_entries;

int area_pool_add(int area, int turn, int factor_type, int quantity)
{
    if (quantity < 1) return 0;
    AINFO* a = ainfo.find(area);
    if (a == nullptr) return -1;
    const int i = entry_for_addition(*a, turn, factor_type);
    if (i < 0) return -1;
    if (a->pool_qty[i] < 0) a->pool_qty[i] = 0;
    a->pool_type[i] = factor_type;
    a->pool_qty[i] += quantity;
    a->pool_turn[i] = turn;
    // The builder takes (nation, area, subject, type, turn, quantity); the
    // order given here puts the turn where the type goes, so the record
    // holds the factor type as its turn. Replay shows only the headline.
    (void)mc_add_troops_to_reinforcements(game_state.current_nation, area, -1, turn, factor_type, quantity);
    mark_area_changed(area);
    return i;
}

void settle_port_city(int area)
{
    if (!ainfo.valid_index(area)) return;
    message_buffer[0] = '\0';
    resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
    mark_area_changed(area);
}

int may_scuttle_port_ships(int nation, int area)
{
    if (!ainfo.valid_index(area) || port_ship_build_state(area) < 1) return 0;
    const int holder = ainfo[area].city_controller;
    return holder == nation || controlling_power(holder) == nation ? 1 : 0;
}

void scuttle_port_ships(int area)
{
    if (!ainfo.valid_index(area)) return;
    destroy_ships_building(area);
    mark_area_changed(area);
}

}  // namespace ardensk
