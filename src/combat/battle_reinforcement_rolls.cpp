#include "combat/battle_reinforcement_rolls.h"

#include "combat/combat_round.h"
#include "combat/reinforcement.h"
#include "combat/reinforcement_join.h"
#include "combat/round_groups.h"
#include "games/player_record.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_scan.h"
#include "model/headlines/debug_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"

namespace ardensk {

namespace {

constexpr const char* kLandLayout = "wqmlcombat";
constexpr int kNeighbourSlots = 20;

// Who rolls for whom, and what every roll of the side adds.
struct Rolling {
    int side = 0;
    int own = -1;    ///< the rolling nation
    int enemy = -1;  ///< the nation it fights
    int bonus = 0;   ///< the computer's level: +2 Hard, +1 Medium
};

int level_bonus(int nation)
{
    const int type = seat_player_type(nation);
    return type == PLAYER_TYPE_HARD_AI ? 2 : type == PLAYER_TYPE_MED_AI ? 1 : 0;
}

// A hard march costs 1; the computer's level adds to every roll.
int roll_modifier(const Rolling& r, int neighbour, int border)
{
    return r.bonus - reinforcement_march_penalty(neighbour, border);
}

// One roll of the unit's strategic rating; the developer log tells it
// when `told`.
bool roll(const Rolling& r, int unit, int neighbour, int modifier, bool told)
{
    const int die = reinforcement_die(r.side);
    const int total = modifier + unit_info[unit].strategic_rating;
    const bool success = total >= die;
    if (told)
        debug_log(bounded_text("%s In %s Attempting Reinforcement\nSR %d(%d) ROLL %d %s", get_unit_display_name(unit),
                               ainfo[neighbour].name, total, modifier, die, success ? "SUCCESS!" : "FAILURE!"));
    return success;
}

// The senior leader of the neighbour that rolls for its whole area: at war
// with the enemy and not engaged; -1 when the units roll for themselves.
int area_leader(const Rolling& r, int neighbour)
{
    const int leader = find_senior_leader_in_area(r.own, neighbour, 1);
    if (leader == -1 || !at_war(unit_info[leader].nation, r.enemy) || unit_info[leader].battle_state != 0) return -1;
    return leader;
}

// A unit that rolls for itself: no garrison, depot, leader or irregular.
bool rolls_alone(int unit)
{
    const int kind = unit_kind(unit);
    return kind != UNIT_KIND_GARRISON && kind != UNIT_KIND_DEPOT && kind != UNIT_KIND_LEADER &&
           !area_scan::is_special(unit);
}

// The first pass: whether any unit of any neighbour would come. Its rolls
// use up the side's dice as the second pass's do.
bool anything_would_come(const Rolling& r, const AINFO& battle_area)
{
    int counted = 0;
    for (int k = 0; k < kNeighbourSlots; ++k) {
        const int neighbour = battle_area.neighbours[k];
        const int border = battle_area.border_types[k];
        if (!reinforcement_neighbour_usable(neighbour, border)) continue;
        const int modifier = roll_modifier(r, neighbour, border);
        const auto eligible = [&](int, const COUNTER& u) { return may_reinforce(u, r.own, r.enemy); };
        if (const int leader = area_leader(r, neighbour); leader != -1) {
            if (roll(r, leader, neighbour, modifier, false)) counted += area_scan::count_units_in(neighbour, eligible);
            continue;
        }
        area_scan::each_unit_in(neighbour, [&](int unit, const COUNTER& u) {
            if (eligible(unit, u) && roll(r, unit, neighbour, modifier, false)) ++counted;
        });
    }
    return counted > 0;
}

// The rolls of one neighbour: the units that succeeded are marked 1 in
// unit_marks (only units that may come, so that no other nation's corps
// is drawn); the number that succeeded.
int roll_neighbour(const Rolling& r, int neighbour, int border, int room)
{
    const int modifier = roll_modifier(r, neighbour, border);
    int succeeded = 0;
    if (const int leader = area_leader(r, neighbour); leader != -1) {
        if (!roll(r, leader, neighbour, modifier, true)) return 0;
        area_scan::each_unit_in(neighbour, [&](int unit, const COUNTER& u) {
            const bool comes = may_reinforce(u, r.own, r.enemy);
            unit_marks[static_cast<std::size_t>(unit)] = comes ? 1 : 0;
            succeeded += comes ? 1 : 0;
        });
        return succeeded;
    }
    area_scan::each_unit_in(neighbour, [&](int unit, const COUNTER& u) {
        if (succeeded >= room || !may_reinforce(u, r.own, r.enemy) || !rolls_alone(unit)) return;
        const bool comes = roll(r, unit, neighbour, modifier, true);
        unit_marks[static_cast<std::size_t>(unit)] = comes ? 1 : 0;
        succeeded += comes ? 1 : 0;
    });
    return succeeded;
}

int list_room(int side) { return kBattleListRoom - screen_count_units(reinforcement_list(side)); }

}  // namespace

void roll_battle_reinforcements(int area, int slot, int side)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !b->in_use() || (side != 0 && side != 1) || !ainfo.used(area)) return;
    Rolling r;
    r.side = side;
    r.own = side == 0 ? b->attacker : b->defender;
    r.enemy = reinforcement_enemy(area, slot, side);
    r.bonus = level_bonus(r.own);

    if (anything_would_come(r, ainfo[area])) {
        debug_log("AI Rolling For Reinforcements");
        int room = list_room(side);
        clear_unit_marks();
        for (int k = 0; k < kNeighbourSlots; ++k) {
            const int neighbour = ainfo[area].neighbours[k];
            const int border = ainfo[area].border_types[k];
            if (!reinforcement_neighbour_usable(neighbour, border)) continue;
            if (roll_neighbour(r, neighbour, border, room) == 0) continue;
            room = list_room(side);
            const int corps = pick_random_marked_corps_in_area(neighbour);
            if (corps == -1 || room < 1) continue;
            const int box = side == 0 ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
            bring_reinforcement(*b, area, slot, side, corps, box, kLandLayout, room);
        }
    }
    b->corps_count[side] = count_battle_side_corps(area, slot, side);
    tally_battle_side_factors(area, slot);
    compute_battle_modifiers(area, slot);
}

}  // namespace ardensk
