#include "model/areas/siege_contacts.h"

#include "model/areas/area_scan.h"
#include "model/areas/box_queries.h"
#include "model/areas/warring_pairs.h"
#include "model/store/change_marks.h"

namespace ardensk {

namespace {

using area_scan::major_of;

// A pair's minor stands for its controlling power when that power and
// the moving nation are at war.
int side_against(int x, int n)
{
    if (is_major_power(x)) return x;
    const int power = controlling_power(x);
    return at_war_either_way(power, n) ? power : x;
}

bool faces(int nation, int area, int box) { return enemy_faces_box(nation, area, box, 0) != 0; }

// Whether the moving nation n meets its enemy across boxes a and b (a's
// side is xa, b's is xb). For a siege, v is the major of the city's holder;
// in the field (v -1) the holder is not asked.
bool in_contact(int n, int area, int a, int b, int v, bool city)
{
    int xa = -1;
    int xb = -1;
    if (find_warring_pair(area, a, b, xa, xb) != 1) return false;
    xa = side_against(xa, n);
    xb = side_against(xb, n);
    const bool one_of_pair = n == xa || n == xb;
    if ((!city || n == v) && one_of_pair && (faces(n, area, a) || faces(n, area, b))) return true;
    const bool against_n = city ? (n != v && (at_war(v, n) || at_war(xa, n))) || at_war(xb, n)
                                : at_war(xa, n) || at_war(xb, n);
    if (against_n && ((n == xa && faces(n, area, a)) || (n == xb && faces(n, area, b)))) return true;
    if (!at_war_either_way(xa, xb)) return false;
    if ((n == xa || controlling_power(xa) == n) && (faces(n, area, a) || faces(xa, area, a))) return true;
    return (n == xb || controlling_power(xb) == n) && (faces(n, area, b) || faces(xb, area, b));
}

}  // namespace

void mark_siege_battles(int nation)
{
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        if (a.siege == 0) continue;
        const int v = major_of(a.city_controller);
        if (!in_contact(nation, area, AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST, v, true)) continue;
        a.battle_pending = 1;
        a.siege = 1;
        mark_area_changed(area);
    }
}

void mark_field_battles(int nation)
{
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        if (a.siege != 0) continue;
        if (!in_contact(nation, area, AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST, -1, false)) continue;
        a.battle_pending = 1;
        mark_area_changed(area);
    }
}

void clear_all_contact_flags()
{
    for (int area = 0; area < kAreaCount; ++area) {
        AINFO& a = ainfo[area];
        if (a.battle_pending == 0 && a.siege_battle_done == 0) continue;
        mark_area_changed(area);
        a.battle_pending = 0;
        a.siege_battle_done = 0;
    }
}

void clear_all_assault_marks()
{
    for (int area = 0; area < kAreaCount; ++area) {
        AINFO& a = ainfo[area];
        if (a.siege_battle_done == 0) continue;
        mark_area_changed(area);
        a.siege_battle_done = 0;
    }
}

}  // namespace ardensk
