#include "rules/areas/siege_moves.h"

#include "model/areas/box_queries.h"
#include "model/areas/sieges.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/unit_moves.h"
#include "rules/movement/unit_turn_operations.h"

namespace ardensk {

namespace {

void set_marker(int area, int marker) { battles[area][0].siege_marker = marker; }

// Moves everything of the box into the named box: the box choice would
// send besiegers with no enemy in the field to the other field box, where
// their return after the battle would not find them.
void move_box(int area, int from_box, int to_box)
{
    const ForcedPlacementScope exact;
    move_units_between(-1, area, from_box, area, to_box);
}

// The boxes of a relief: the garrison's city box, the besiegers' city box
// and the field box they go out to.
struct Relief {
    int garrison_box = -1;
    int besieger_box = -1;
    int destination = -1;
};

// The relief by the side f of field box `destination`'s opposite, when
// enemies face one of the city boxes for f; the later test wins.
void relief_by(int f, int area, int destination, Relief& r)
{
    if (enemy_faces_box(f, area, AREALOC_CITY_OPPOSING, 0) != 0)
        r = {AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST, destination};
    if (enemy_faces_box(f, area, AREALOC_CITY_FIRST, 0) != 0)
        r = {AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING, destination};
}

bool side_of(int n, int x) { return x >= 0 && (n == x || controlling_power(x) == n); }

}  // namespace

void lift_siege_for_battle(int area)
{
    if (!ainfo.valid_index(area)) return;
    const int g = garrison_city_box(area);
    if (g == AREALOC_CITY_FIRST) {
        move_box(area, AREALOC_CITY_OPPOSING, AREALOC_FIELD_OPPOSING);
        set_marker(area, kSiegeMarkerBase + AREALOC_CITY_OPPOSING);
    } else {
        move_box(area, AREALOC_CITY_FIRST, AREALOC_FIELD_FIRST);
        set_marker(area, kSiegeMarkerBase + AREALOC_CITY_FIRST);
    }
    mark_area_changed(area);
}

void restore_siege_after_battle(int area)
{
    if (!ainfo.valid_index(area)) return;
    const int marker = siege_marker(area);
    const int k = marker >= kSiegeMarkerBase ? marker - kSiegeMarkerBase : 0;
    if (k == AREALOC_CITY_OPPOSING) {
        move_box(area, AREALOC_FIELD_OPPOSING, AREALOC_CITY_OPPOSING);
        set_marker(area, -1);
    } else if (k == AREALOC_CITY_FIRST) {
        move_box(area, AREALOC_FIELD_FIRST, AREALOC_CITY_FIRST);
        set_marker(area, -1);
    }
    ainfo[area].siege = 1;
    mark_area_changed(area);
}

void release_sieges_of_nation(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        if (a.siege == 0 || at_war(nation, a.city_controller)) continue;
        const int f = box_majority_nation(area, AREALOC_FIELD_FIRST);
        const int g = box_majority_nation(area, AREALOC_FIELD_OPPOSING);
        Relief r;
        if (side_of(nation, f)) relief_by(f, area, AREALOC_FIELD_OPPOSING, r);
        if (side_of(nation, g)) relief_by(g, area, AREALOC_FIELD_FIRST, r);
        if (r.destination < 0) continue;
        set_battle_state_at(area, r.garrison_box, 0);
        move_box(area, r.besieger_box, r.destination);
        a.siege = 0;
        a.battle_pending = 1;
        mark_area_changed(area);
    }
}

}  // namespace ardensk
