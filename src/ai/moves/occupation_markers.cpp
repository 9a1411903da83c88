// Each area is decided on its own; a city the nation already holds, or one
// a friendly third nation occupies, is left as it stands.
#include "ai/moves/occupation_markers.h"

#include <cstring>

#include "ai/knowledge/city_boxes.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/area_battle_flags.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

constexpr int kFieldBoxes[] = {AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST};

// The nation has a claim on the home nation's city: its own, or one of a
// nation it fights or holds, or whose controller or partner it fights.
bool contests_city_of(int nation, int home)
{
    if (home == nation) return true;
    const int power = controlling_power(home);
    const int tie = relation_of(nation, home);
    if (power >= 0 && (at_war(nation, home) || tie == RELATION_FREE_STATE || tie == RELATION_CONQUERED)) return true;
    if (power >= 0 && at_war(nation, power)) return true;
    int partner = -1;
    int code = 0;
    (void)political_status(home, partner, code);
    return partner >= 0 && at_war(nation, partner);
}

bool has_field_units(int nation, int area)
{
    for (int box : kFieldBoxes)
        if (count_nation_units_in_box(nation, area, box) > 0) return true;
    return false;
}

bool field_units_face_enemy(int nation, int area)
{
    for (int box : kFieldBoxes)
        if (count_nation_units_in_box(nation, area, box) > 0 && enemy_faces_box(nation, area, box, 0) != 0) return true;
    return false;
}

// A unit at war with the nation stands in the box.
bool enemy_holds(int nation, int area, int box)
{
    return enemy_faces_box(nation, area, opposite_box(box), 0) != 0;
}

void move_field_units_into(int area, int city_box)
{
    for (int box : kFieldBoxes) (void)move_units_between(-1, area, box, area, city_box);
}

void take_city(int nation, int area)
{
    AINFO& a = ainfo[area];
    if (a.battle_pending != 0) return;
    set_city_controller(area, nation);
}

void besiege(int area)
{
    if (ainfo[area].siege_battle_done != 0) return;
    begin_siege_battle(area);
}

// With the nation out of both city boxes: its field units take the city
// nobody defends, or close in on the city box the enemy holds from the
// other one. True when the city is then besieged.
bool close_in_from_the_field(int nation, int area)
{
    if (!has_field_units(nation, area)) return false;
    const bool enemy_in_1 = enemy_holds(nation, area, AREALOC_CITY_FIRST);
    const bool enemy_in_3 = enemy_holds(nation, area, AREALOC_CITY_OPPOSING);
    const bool enemy_in_field =
        enemy_holds(nation, area, AREALOC_FIELD_FIRST) || enemy_holds(nation, area, AREALOC_FIELD_OPPOSING);
    if (!enemy_in_1 && !enemy_in_3 && !enemy_in_field) {
        take_city(nation, area);
        return false;
    }
    if (enemy_in_1 == enemy_in_3) return false;
    move_field_units_into(area, enemy_in_1 ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST);
    return true;
}

void settle_city(int nation, int area)
{
    const AINFO& a = ainfo[area];
    const int home = a.nation;
    if (!contests_city_of(nation, home)) return;
    if (a.city_controller == nation || ai_friendly_occupier(nation, area) != -1) return;
    if (field_units_face_enemy(nation, area) || sum_enemy_land_factors_in_area(nation, area) > 0) return;
    const bool home_is_free_state = home != nation && relation_of(nation, home) == RELATION_FREE_STATE;
    if (home_is_free_state && field_units_face_enemy(home, area)) return;

    const bool in_city_3 = count_nation_units_in_box(nation, area, AREALOC_CITY_OPPOSING) > 0;
    const bool in_city_1 = count_nation_units_in_box(nation, area, AREALOC_CITY_FIRST) > 0;
    if (in_city_3 && in_city_1) return;
    bool siege = false;
    if (in_city_3)
        siege = enemy_holds(nation, area, AREALOC_CITY_FIRST);
    else if (in_city_1)
        siege = enemy_holds(nation, area, AREALOC_CITY_OPPOSING);
    else
        siege = close_in_from_the_field(nation, area);
    if (siege) besiege(area);
}

}  // namespace

void update_occupation_markers(int nation)
{
    if (!nation_info.valid_index(nation) || current_phase_type() != PHASE_LAND_MOVE) return;
    for (int area : ainfo.used_indices()) {
        const AINFO& a = ainfo[area];
        if (!nation_info.valid_index(a.nation) || std::strcmp(a.city_name, "None") == 0) continue;
        settle_city(nation, area);
    }
}

}  // namespace ardensk
