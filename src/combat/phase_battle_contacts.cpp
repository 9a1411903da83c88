// Marking the contacts of the current nation and pairing the opposing
// units of a contact area, position by position of its box lists.
#include "combat/phase_battles.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_control.h"
#include "rules/movement/unit_turn_operations.h"

namespace ardensk {
namespace {

void set_contact(int area)
{
    if (ainfo[area].battle_pending == 1) return;
    ainfo[area].battle_pending = 1;
    mark_area_changed(area);
}

bool forces_meet(int c, int area)
{
    if (sum_own_field_land_factors(c, area) > 0 && sum_enemy_land_factors_in_area(c, area) > 0) return true;
    if (sum_own_city_land_factors(c, area) > 0 && sum_enemy_city_factors(c, area) > 0) return true;
    return ainfo[area].port == PORT_NONE && nation_naval_strength(c, area) > 0 && enemy_naval_strength(c, area) > 0;
}

// The nation a unit acts for: its lender when it is loaned (in the land
// boxes not for units of nations 76 and 77), else its own.
int acting_nation(const COUNTER& u, bool land_boxes)
{
    if (u.lender < 0) return u.nation;
    if (land_boxes && (u.nation == 76 || u.nation == 77)) return u.nation;
    return u.lender;
}

bool takes_part(int c, int unit, int war_nation)
{
    if (!unit_info.used(unit)) return false;
    const int nation = unit_info[unit].nation;
    return nation == c || controlling_power(nation) == c || at_war(war_nation, nation);
}

struct Pairing {
    int c;            ///< the current nation
    bool land_boxes;  ///< pairing the land boxes (else the naval ones)
    int counter;      ///< pair numbers given out in the city and naval boxes
};

// Pairs the unit at position j of box `own` against the units of box
// `opposing`. Returns false when that position holds no unit taking part.
bool pair_position(Pairing& p, int area, int own, int opposing, int j, bool field)
{
    const int u = ainfo[area].loc_units[own][j];
    if (!takes_part(p.c, u, p.c)) return false;
    COUNTER& unit = unit_info[u];
    const int u_acting = acting_nation(unit, p.land_boxes);
    for (int w : ainfo[area].loc_units[opposing]) {
        if (!takes_part(p.c, w, unit.nation)) continue;
        COUNTER& other = unit_info[w];
        const int w_acting = acting_nation(other, p.land_boxes);
        const bool hostile = at_war(unit.nation, other.nation) && at_war(unit.nation, w_acting) &&
                             at_war(other.nation, u_acting) && at_war(u_acting, w_acting);
        if (hostile && other.battle_state == 0) {
            int number = unit.battle_state;
            if (number == 0) number = field ? 1 : ++p.counter;
            unit.battle_state = number;
            other.battle_state = number;
            mark_unit_changed(w);
        } else if (hostile) {
            unit.battle_state = other.battle_state;
        } else if (p.land_boxes) {
            unit.battle_state = 0;
        }
        mark_unit_changed(u);
    }
    return true;
}

void pair_area(int c, int area, int phase_type)
{
    const bool land = phase_type == PHASE_LAND_MOVE || phase_type == PHASE_LAND_COMBAT;
    const bool naval = phase_type == PHASE_NAVAL_COMBAT;
    if (!land && !naval) return;
    const int reset_boxes_land[] = {AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING, AREALOC_FIELD_FIRST,
                                    AREALOC_FIELD_OPPOSING};
    const int reset_boxes_naval[] = {AREALOC_PORT, AREALOC_BLOCKADE};
    if (land)
        for (int box : reset_boxes_land) set_battle_state_at(area, box, 0);
    else
        for (int box : reset_boxes_naval) set_battle_state_at(area, box, 0);
    Pairing p{c, land, 0};
    const AINFO& a = ainfo[area];
    for (int j = 0; j < AREALOC_BOX_CAPACITY; ++j) {
        if (naval) {
            if (box_unit_count(area, AREALOC_BLOCKADE) > 0)
                pair_position(p, area, AREALOC_PORT, AREALOC_BLOCKADE, j, false);
            continue;
        }
        // The city pairing of a position does not depend on the field box:
        // a city box longer than the field box is paired to its end.
        if (box_unit_count(area, AREALOC_FIELD_FIRST) > 0 && a.siege == 0)
            pair_position(p, area, AREALOC_FIELD_FIRST, AREALOC_FIELD_OPPOSING, j, true);
        if (box_unit_count(area, AREALOC_CITY_FIRST) > 0)
            pair_position(p, area, AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING, j, false);
    }
}

}  // namespace

int mark_all_field_contacts()
{
    int marked = 0;
    for (int area : ainfo.used_indices()) {
        if (ainfo[area].is_sea != 0) continue;
        const int first = box_majority_nation(area, AREALOC_FIELD_FIRST);
        const int opposing = box_majority_nation(area, AREALOC_FIELD_OPPOSING);
        if (first < 0 || opposing < 0 || !at_war_either_way(first, opposing)) continue;
        ainfo[area].siege_battle_done = 0;
        ainfo[area].battle_pending = 1;
        mark_area_changed(area);
        ++marked;
    }
    return marked;
}

void mark_irregular_contacts()
{
    if (current_phase_type() != PHASE_LAND_MOVE) return;
    for (int unit : unit_info.used_indices()) {
        if (unit_has_special_type(unit, SPECIAL_COSSACK) != 1 && unit_has_special_type(unit, SPECIAL_FREIKORPS) != 1)
            continue;
        const COUNTER& u = unit_info[unit];
        if (!ainfo.used(u.area) || u.slot < 0) continue;
        if (enemy_faces_box(u.nation, u.area, u.slot, 1) == 1) set_contact(u.area);
    }
}

void mark_battle_areas(int area)
{
    const int c = game_state.current_nation;
    mark_all_field_contacts();
    mark_irregular_contacts();
    const int phase_type = current_phase_type();
    for (int i : ainfo.used_indices()) {
        if (forces_meet(c, i)) set_contact(i);
        const bool chosen = area == -1 ? ainfo[i].battle_pending != 0 : i == area;
        if (!chosen || battles[i][0].in_use() || phase_type == PHASE_NAVAL_MOVE) continue;
        pair_area(c, i, phase_type);
    }
}

}  // namespace ardensk
