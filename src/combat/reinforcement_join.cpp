#include "combat/reinforcement_join.h"

#include "combat/battle_record_leaders.h"
#include "combat/combat_round.h"
#include "combat/round_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

const char* leader_list(int side) { return side == 0 ? "Aleader" : "Dleader"; }

// A leader that came with its corps joins the side's list. The side's
// commander leaves the leader control for the choice of the side's leader;
// the newcomer takes the command when it is chosen and the commander is of
// its nation (or there was none), else the commander keeps it.
void leader_joins(BATTLE& b, int area, int slot, int side, int leader, const std::string& layout)
{
    const int commander = get_battle_side_leader(area, slot, side);
    if (commander != -1) screen_remove_unit(commander, layout, leader_list(side));
    b.units[side][leader] = get_unit_size_class(leader);
    const bool takes_command = get_battle_side_leader(area, slot, side) == leader &&
                               (commander == -1 || unit_info[commander].nation == unit_info[leader].nation);
    if (takes_command) {
        screen_add_unit(leader, layout, leader_list(side));
        if (commander != -1) screen_add_unit(commander, layout, reinforcement_list(side));
    } else {
        screen_add_unit(leader, layout, reinforcement_list(side));
        if (commander != -1) screen_add_unit(commander, layout, leader_list(side));
    }
}

}  // namespace

const char* reinforcement_list(int side) { return side == 0 ? "Aunits" : "Dunits"; }

void tell_reinforcement(const BATTLE& b, int area, int unit)
{
    const std::string who = bounded_text("R%d: %s %s", b.round, nation_name_of(unit_info[unit].nation),
                                         get_unit_display_name(unit));
    append_battle_log(who + " Reinforced Battle");
    add_battle_log_line(who + " Reinforced Battle");
    add_headline(who + " Reinforced Battle At " + ainfo[area].name);
}

bool bring_reinforcement(BATTLE& b, int area, int slot, int side, int unit, int box, const std::string& layout,
                         int& room)
{
    if (!unit_info.used(unit) || (side != 0 && side != 1) || !ainfo.used(area)) return false;
    // Without the layout (a database that lacks it) the battle has no lists
    // to show the unit in; it joins all the same.
    const bool listed = screen_find(layout) != -1;
    if (listed && screen_add_unit(unit, layout, reinforcement_list(side)) == -1) return false;
    unit_marks[static_cast<std::size_t>(unit)] = 0;
    if (move_unit(unit, area, box) != 1) {
        if (listed) screen_remove_unit(unit, layout, reinforcement_list(side));
        return false;
    }
    --room;
    tell_reinforcement(b, area, unit);
    const int leader = unit_info[unit].leader_link;
    if (room > 0 && unit_is_kind(leader, UNIT_KIND_LEADER)) {
        tell_reinforcement(b, area, leader);
        int penalty = 0;
        get_side_ratings(area, slot, side, penalty);
        leader_joins(b, area, slot, side, leader, layout);
    }
    // Listed last, so that the side's commander asked for above is not
    // the newcomer's own leader.
    b.units[side][unit] = get_unit_size_class(unit);
    int penalty = 0;
    get_side_ratings(area, slot, side, penalty);
    return true;
}

}  // namespace ardensk
