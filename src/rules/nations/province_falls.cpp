// The province pass of the falls of nations: a province of a major that an
// enemy occupies without opposition is marked falling at one call and falls
// at the next unless a siege holds it; a kingdom or free state created in
// play falls back to the nation it was taken from once that nation's
// capital is retaken, or loses the province to its occupier.
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_fall_passes.h"

namespace ardensk {

namespace {

constexpr int kProvinceFalling = 4;  ///< PROVINCE.falling while a fall is under way

/// What became of a province of a kingdom or free state.
enum class FallBack {
    none,     ///< nothing fell: the state may be dissolved
    fell,     ///< the province or the state's land changed hands
    stopped,  ///< nobody holds the capital that decides: nothing more
};

bool is_free_state_76_77(int nation) { return nation == kFreeState76 || nation == kFreeState77; }

bool falls_back(int nation) { return nation == kCreatableState63 || is_free_state_76_77(nation); }

// Resolves the area's control now (a change of city holder is a
// headline); true when it differs from the area's recorded controller.
bool control_differs(int area)
{
    if (!ainfo.used(area)) return false;
    const int holder = resolve_area_control(area);
    headline_message_buffer();
    return holder != ainfo[area].controller;
}

int resolved_holder(int area)
{
    if (!ainfo.used(area)) return -1;
    const int holder = resolve_area_control(area);
    headline_message_buffer();
    return holder;
}

void mark_falling(PROVINCE& pr, int p, int mark)
{
    pr.falling = mark;
    mark_province_changed(p);
}

// The province passes to the nation: every area of it is controlled by the
// nation and, with `owned` set, belongs to it too.
void hand_province_to(int p, int nation, bool owned)
{
    PROVINCE& pr = province_info[p];
    if (owned) pr.owner = nation;
    pr.controller = nation;
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].province != p) continue;
        if (owned) ainfo[a].nation = static_cast<std::int8_t>(nation);
        ainfo[a].controller = static_cast<std::int8_t>(nation);
        mark_area_changed(a);
    }
    add_headline(bounded_text("%s Falls To %s", pr.name, nation_info[nation].name));
    mark_falling(pr, p, 0);
}

// The working values of a kingdom's province being looked at.
struct StateProvince {
    int p;
    int owner;          // the kingdom or free state
    int capital;        // the province's capital area
    int previous;       // R: the nation the province was taken from
    int previous_kind;  // R's kind, -1 when R is no nation
    int previous_capital;
    int state63_capital;
    int owner_major;    // the kingdom's controlling power
};

bool previous_lost_capital(const StateProvince& s)
{
    if (s.previous_kind == NATION_KIND_MINOR && control_differs(s.previous_capital)) return true;
    if (s.previous_kind == NATION_KIND_MAJOR && control_differs(s.capital)) return true;
    return s.owner == kCreatableState63 && control_differs(s.state63_capital);
}

int state_occupier(const StateProvince& s)
{
    if (s.owner == kCreatableState63)
        return s.capital == s.state63_capital ? major_behind(resolved_holder(s.state63_capital)) : -1;
    if (s.previous_kind == NATION_KIND_MINOR) return major_behind(resolved_holder(s.previous_capital));
    if (s.previous_kind == NATION_KIND_MAJOR) return major_behind(uncontested_occupier(s.capital));
    return -1;
}

// The capital is taken for good: held by x, unbesieged, x's land forces in it.
bool retaken(int area, int x, const PROVINCE& pr)
{
    return ainfo.used(area) && pr.falling == kProvinceFalling && control_differs(area) && ainfo[area].siege == 0 &&
           land_factors_of(x, area) > 0;
}

// The kingdom's units go: a free state's those its previous owner lent it,
// nation 63 all of its own on the map.
void remove_state_units(const StateProvince& s)
{
    for (int u : unit_info.used_indices()) {
        const COUNTER& c = unit_info[u];
        if (!ainfo.valid_index(c.area) || c.nation != s.owner) continue;
        if (s.owner == kCreatableState63 || c.lender == s.previous) remove_unit_from_play(u);
    }
}

void fall_back_to_previous(const StateProvince& s, int x)
{
    const int r = s.previous;
    remove_state_units(s);
    clear_fallen_nation(r);
    transfer_nation(r, -1, x, false);
    mark_falling(province_info[s.p], s.p, 0);
    const int home = s.previous_capital != -1 ? ainfo[s.previous_capital].province : -1;
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.nation != s.owner || home == -1 || area.province != home) continue;
        area.nation = static_cast<std::int8_t>(r);
        area.controller = static_cast<std::int8_t>(r);
        mark_area_changed(a);
        if (!province_info.used(area.province)) continue;
        province_info[area.province].owner = r;
        province_info[area.province].controller = r;
        mark_province_changed(area.province);
    }
    if (count_nation_units(r) > 0) {
        for (int u : unit_info.used_indices()) {
            COUNTER& c = unit_info[u];
            if (c.nation != s.owner || c.area == LOCATION_OUT_OF_GAME) continue;
            c.nation = static_cast<std::int8_t>(r);
            mark_unit_changed(u);
        }
    }
    nation_info[r].status = NATION_STATUS_NORMAL;
    mark_nation_changed(r);
    change_political_points(x, 1);
    add_headline(bounded_text("%s Gains %d PP", nation_info[x].name, 1));
    if (nation_info.valid_index(s.owner_major)) {
        change_political_points(s.owner_major, -1);
        add_headline(bounded_text("%s Loses %d PP", nation_info[s.owner_major].name, 1));
    }
}

FallBack settle_state_province(int p, int owner)
{
    PROVINCE& pr = province_info[p];
    StateProvince s{p, owner, pr.capital_area, -1, -1, -1, fall_capital_of(kCreatableState63), -1};
    if (!falls_back(s.owner) || !nation_info.used(s.owner) || !ainfo.used(s.capital)) return FallBack::none;
    s.previous = nation_info[s.owner].province_prev_owner[p];
    s.previous_kind = nation_info.used(s.previous) ? nation_kind_of(s.previous) : -1;
    s.previous_capital = fall_capital_of(s.previous);
    s.owner_major = controlling_power(s.owner);
    if (!previous_lost_capital(s)) return FallBack::none;
    const int x = state_occupier(s);
    if (x == -1) return FallBack::stopped;
    const bool besieged = ainfo[s.capital].siege != 0;
    if (pr.falling != kProvinceFalling && !besieged) {
        mark_falling(pr, p, kProvinceFalling);
        return FallBack::none;
    }
    const bool complete =
        (s.previous_kind == NATION_KIND_MINOR && retaken(s.previous_capital, x, pr)) ||
        (s.owner == kCreatableState63 && s.capital == s.state63_capital && retaken(s.state63_capital, x, pr));
    if (complete && s.previous_kind != -1) {
        fall_back_to_previous(s, x);
        return FallBack::fell;
    }
    if (s.owner != kCreatableState63 && pr.falling == kProvinceFalling && control_differs(s.capital) &&
        land_factors_of(x, s.capital) > 0 && !besieged) {
        if (is_free_state_76_77(s.owner)) return_province_to_previous_owner(p, s.owner);
        hand_province_to(p, x, true);
        return FallBack::fell;
    }
    return FallBack::none;
}

// Kingdoms and free states, and the provinces of majors handled alike.
void settle_other_province(int p, int owner)
{
    const FallBack result = settle_state_province(p, owner);
    if (result == FallBack::none && is_free_state_76_77(owner)) dissolve_kingdom(owner);
}

void settle_major_province(int p)
{
    PROVINCE& pr = province_info[p];
    const int capital = pr.capital_area;
    if (!ainfo.used(capital)) return;
    const int x = major_behind(uncontested_occupier(capital));
    if (x == -1) return;
    const bool besieged = ainfo[capital].siege != 0;
    if (x != pr.controller && pr.falling != kProvinceFalling && !besieged) {
        mark_falling(pr, p, kProvinceFalling);
        return;
    }
    if (x != pr.controller && pr.falling == kProvinceFalling && land_factors_of(x, capital) > 0 && !besieged) {
        if (at_war(pr.controller, x)) hand_province_to(p, x, false);
        else mark_falling(pr, p, 0);
        return;
    }
    settle_other_province(p, pr.owner);
}

// The city of area 763 follows the controller of province 79 once no
// enemy of that controller stands there.
void city_follows_province(const PROVINCE& pr)
{
    constexpr int area = kState63FirstArea;
    if (!ainfo.used(area) || pr.controller == pr.owner) return;
    if (ainfo[area].city_controller == pr.controller || enemy_land_factors_against(pr.controller, area) > 0) return;
    ainfo[area].city_controller = pr.controller;
    mark_area_changed(area);
}

void settle_province(int p)
{
    PROVINCE& pr = province_info[p];
    if (p == kProvinceFollowingCity) city_follows_province(pr);
    int owner = pr.owner;
    const int capital = pr.capital_area;
    if (ainfo.used(capital)) {
        const int area_owner = ainfo[capital].nation;
        if (is_free_state_76_77(area_owner) && area_owner != owner) {
            owner = area_owner;
            ainfo[capital].controller = static_cast<std::int8_t>(area_owner);
            mark_area_changed(capital);
        }
    }
    const bool major_province = nation_kind_of(owner) == NATION_KIND_MAJOR && !falls_back(owner);
    if (major_province && pr.controller != owner) settle_major_province(p);
    else settle_other_province(p, owner);
}

}  // namespace

void resolve_province_falls()
{
    for (int p : province_info.used_indices()) settle_province(p);
}

}  // namespace ardensk
