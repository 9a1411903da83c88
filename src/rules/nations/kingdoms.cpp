/*
 * Founds, enlarges and dissolves creatable states by rewriting who owns provinces, areas and
 * units. Founding picks listed provinces the major holds and sends them down one path: the
 * province changes owner, then its land areas, then the units of a non-major that owned them. On
 * the way the old owner is kept in NATION.province_prev_owner and COUNTER.lender, and handing land
 * back depends on these two records. The relation to the major is settled after the land, and
 * joining the major's wars comes last because it reads that relation. The other functions judge
 * who may found a state and who holds a capital.
 */
#include "rules/nations/kingdoms.h"

#include <string>
#include <vector>

#include "model/areas/area_finders.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/area_control.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"

namespace ardensk {

namespace {

constexpr int kPolandProvinces[] = {77, 79, 90};

bool is_creatable(int nation) { return nation_kind_of(nation) == NATION_KIND_CREATABLE; }

// The state's list names the province (any entry but -1).
bool lists_province(int state, int province)
{
    // Wider than is_kingdom_province, which wants an entry of exactly 1. The state number is not
    // checked here, so the caller must have done it.
    return province_info.valid_index(province) && nation_info[state].kingdom_provinces[province] != -1;
}

bool has_city(const AINFO& area) { return std::string(area.city_name) != "None"; }

// The province is controlled by the major or owned by a nation it controls.
bool held_by(int province, int major)
{
    // Control and ownership are tested apart: a province owned by a minor under the major counts
    // even while a third nation controls it.
    const PROVINCE& p = province_info[province];
    return p.controller == major || controlling_power(p.owner) == major;
}

// Settles who holds the capital's city, telling a change in a headline.
void settle_capital(int area)
{
    // Emptied first, so that text left by an earlier step is not taken for news about this area.
    message_buffer[0] = '\0';
    (void)resolve_area_control(area);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
}

void settle_undecided_capital(int state)
{
    const int cap = nation_info[state].capital_area;
    // A city with a known holder is left alone. An undecided one (-1) has to be settled before
    // may_create_with compares its controller with the major.
    if (ainfo.used(cap) && ainfo[cap].city_controller == -1) settle_capital(cap);
}

// Judges the count reached so far, the major's right to found the state, and the capital. A state
// whose capital is no area in use needs the first two alone; otherwise the major must control both
// the capital's province and its city, and the city must not be under siege.
bool may_create_with(int state, int major, int held)
{
    const NATION& k = nation_info[state];
    if (held < k.kingdom_min_provinces || k.creation_rights[major] == -1) return false;
    const int cap = k.capital_area;
    if (!ainfo.used(cap)) return true;
    const AINFO& c = ainfo[cap];
    return province_info.used(c.province) && province_info[c.province].controller == major &&
           c.city_controller == major && c.siege == 0;
}

// Whether the major may create the state now.
bool creatable_now(int state, int major)
{
    // The test runs after each province counted, so at least one held province is needed even with
    // a minimum of 0. With a minimum of 2, the first held province fails and the second succeeds
    // if right and capital allow it.
    int held = 0;
    for (int l : province_info.used_indices()) {
        if (is_kingdom_province(l, state) == 0 || !held_by(l, major)) continue;
        ++held;
        if (may_create_with(state, major, held)) return true;
    }
    return false;
}

bool holds_any_kingdom_province(int state, int major)
{
    for (int l : province_info.used_indices())
        if (is_kingdom_province(l, state) != 0 && held_by(l, major)) return true;
    return false;
}

// The area passes to the state; the units of a non-major previous owner
// follow it, lent by that owner. With a creating major, its relations with
// a non-major previous owner are cleared.
void hand_over_area(int a, int state, int major)
{
    AINFO& area = ainfo[a];
    mark_area_changed(a);
    // Read before the area is overwritten, since the unit loop below finds the old owner's units
    // by this number.
    const int previous = area.nation;
    if (has_city(area)) area.city_controller = state;
    const bool previous_minor = nation_info.used(previous) && !is_major_power(previous);
    // create_free_state passes -1 as the major, which leaves the relations as they are.
    if (previous_minor && major >= 0) set_pair_relation(major, previous, RELATION_NEUTRAL);
    area.nation = static_cast<std::int8_t>(state);
    area.controller = static_cast<std::int8_t>(state);
    // A state that already owned the area stops here, otherwise it would become the lender of its
    // own units. The loop below does not look at where a unit stands: the first area handed over
    // brings across the old owner's units wherever they are in the game, and later areas find none
    // left.
    if (!previous_minor || previous == state) return;
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        if (unit.nation != previous || unit.area == LOCATION_OUT_OF_GAME) continue;
        mark_unit_changed(u);
        unit.lender = previous;
        unit.nation = static_cast<std::int8_t>(state);
    }
}

void hand_over_areas_of(int province, int state, int major)
{
    for (int a : ainfo.used_indices())
        if (ainfo[a].is_sea == 0 && ainfo[a].province == province) hand_over_area(a, state, major);
}

// Records the old owner before overwriting it. An owner of -1 is recorded as such, and
// dissolve_kingdom then leaves the land where it is. The force pool moves for owners of the minor
// kind, while hand_over_area moves the units of any owner that is not a major.
void take_province(int p, int state, int major, bool headlines)
{
    PROVINCE& province = province_info[p];
    const int owner = province.owner;
    nation_info[state].province_prev_owner[p] = owner;
    if (nation_info.valid_index(owner)) {
        mark_nation_changed(owner);
        if (nation_info[owner].kind == NATION_KIND_MINOR) (void)force_pool_transfer(owner, state);
    }
    province.owner = state;
    province.controller = state;
    mark_province_changed(p);
    if (headlines)
        add_headline(bounded_text("%s Added Province %s To Kingdom %s", nation_info[major].name, province.name,
                                  nation_info[state].name));
    hand_over_areas_of(p, state, major);
}

bool poland_may_take(int state, int province)
{
    if (state != find_nation("Poland")) return true;
    for (int p : kPolandProvinces)
        if (p == province) return true;
    return false;
}

// The poland_rules flag does two things: it narrows the provinces through poland_may_take and it
// silences the headlines. Creator and status are written before the provinces are tried, so a
// caller that gets -1 finds them changed.
int create_state(int state, int major, bool poland_rules)
{
    if (!is_creatable(state) || !nation_info.used(major)) return -1;
    NATION& k = nation_info[state];
    mark_nation_changed(state);
    k.kingdom_creator = major;
    k.status = NATION_STATUS_CREATED_KINGDOM;
    bool taken = false;
    for (int p : province_info.used_indices()) {
        if (!lists_province(state, p) || !held_by(p, major)) continue;
        if (poland_rules && !poland_may_take(state, p)) continue;
        // An enemy standing in the province keeps it out of the new state; the other provinces are
        // still tried.
        if (find_province_area_with_enemy(major, p) != -1) continue;
        take_province(p, state, major, !poland_rules);
        taken = true;
    }
    if (!taken) return -1;
    // Must come before free_state_joins_wars, which adds no war unless the relation is already
    // that of a free state.
    change_control(major, state, RELATION_FREE_STATE);
    (void)free_state_joins_wars(state, major);
    return state;
}

// Looks at control, not ownership: a state whose provinces are all occupied by others counts as
// having none and can be dissolved.
bool controls_a_province(int state)
{
    for (int p : province_info.used_indices())
        if (province_info[p].controller == state) return true;
    return false;
}

}  // namespace

int is_kingdom_province(int province, int state)
{
    if (!nation_info.valid_index(state) || !province_info.valid_index(province)) return 0;
    return nation_info[state].kingdom_provinces[province] == 1 ? 1 : 0;
}

// The search goes by nation number and stops at the first state that fits. A state owning no
// province is tested for founding, one that owns some for enlargement: state 76 comes back as 76
// in the first case and as -76 in the second.
int find_creatable_state(int province, int major)
{
    if (!province_info.valid_index(province) || !nation_info.used(major)) return -1;
    for (int j : nation_info.used_indices()) {
        if (!is_creatable(j) || !lists_province(j, province)) continue;
        if (nation_owns_province(j) == -1) {
            // This state is passed over for a Russia played by the computer while its
            // special_counter is 0; the search goes on with the next state.
            const bool held_back = j == kStateAlwaysDissolved && nation_info[j].special_counter == 0 &&
                                   major == MAJOR_RUSSIA && is_computer_player(MAJOR_RUSSIA) != 0;
            if (held_back) continue;
            settle_undecided_capital(j);
            if (creatable_now(j, major)) return j;
        } else {
            settle_undecided_capital(j);
            if (holds_any_kingdom_province(j, major)) return -j;
        }
    }
    return -1;
}

int create_kingdom(int state, int major) { return create_state(state, major, false); }

void add_kingdom_province(int state, int province, int major)
{
    if (!nation_info.used(state) || !province_info.used(province) || !nation_info.used(major)) return;
    mark_nation_changed(state);
    take_province(province, state, major, true);
}

int create_poland(int state, int major) { return create_state(state, major, true); }

// Unlike take_province, this moves no force pool, writes no headline and touches no relation. The
// marks are set before the list is checked, so a refusal leaves the records marked with their
// contents unchanged.
int create_free_state(int state, int province)
{
    if (!is_creatable(state) || !province_info.used(province)) return -1;
    PROVINCE& p = province_info[province];
    if (nation_info.valid_index(p.owner)) mark_nation_changed(p.owner);
    mark_nation_changed(state);
    mark_province_changed(province);
    if (is_kingdom_province(province, state) == 0) return -1;
    nation_info[state].province_prev_owner[province] = p.owner;
    p.owner = state;
    p.controller = state;
    hand_over_areas_of(province, state, -1);
    return state;
}

void dissolve_kingdom(int state)
{
    if (!nation_info.used(state)) return;
    if (state != kStateAlwaysDissolved && controls_a_province(state)) return;
    clear_fallen_nation(state);
    // Collected before anything is handed back, because the second loop rewrites the owners this
    // test reads. With two areas in one province, returning the first changes the province's
    // owner, and the second might then no longer be recognised as the state's.
    std::vector<int> areas;
    for (int a : ainfo.used_indices()) {
        const int p = ainfo[a].province;
        const bool owned_province = province_info.used(p) && province_info[p].owner == state;
        if (owned_province || ainfo[a].nation == state) areas.push_back(a);
    }
    const NATION& k = nation_info[state];
    for (int a : areas) {
        set_pair_relation(game_state.current_nation, state, RELATION_NEUTRAL);
        AINFO& area = ainfo[a];
        const int p = area.province;
        if (!province_info.used(p)) continue;
        const int back = k.province_prev_owner[p];
        if (!nation_info.used(back)) continue;  // no previous owner recorded: the area stays
        province_info[p].owner = back;
        province_info[p].controller = back;
        area.nation = static_cast<std::int8_t>(back);
        area.controller = static_cast<std::int8_t>(back);
        if (has_city(area)) area.city_controller = back;
        mark_province_changed(p);
        mark_area_changed(a);
    }
    add_headline(bounded_text("Kingdom Of %s Is Dissolved", k.name));
}

void return_province_to_previous_owner(int province, int state)
{
    if (!nation_info.used(state) || !lists_province(state, province)) return;
    const int back = nation_info[state].province_prev_owner[province];
    if (!nation_info.used(back)) return;
    province_info[province].owner = back;
    province_info[province].controller = back;
    // Units are matched by lender and present nation, not by place, so those standing outside this
    // province go back too.
    for (int u : unit_info.used_indices()) {
        COUNTER& unit = unit_info[u];
        // Only the units the state took over from that owner go back.
        if (unit.lender != back || unit.nation != state) continue;
        unit.nation = static_cast<std::int8_t>(back);
        unit.lender = -1;
    }
    for (int a : ainfo.used_indices()) {
        if (ainfo[a].province != province || ainfo[a].is_sea != 0) continue;
        ainfo[a].nation = static_cast<std::int8_t>(back);
        ainfo[a].controller = static_cast<std::int8_t>(back);
    }
}

// Counts the controller's wars, including those the free state was already in: a controller at war
// with nations 3 and 6 gives 2 either way.
int free_state_joins_wars(int free_state, int controller)
{
    if (relation_of(controller, free_state) != RELATION_FREE_STATE) return 0;
    mark_nation_changed(free_state);
    int added = 0;
    for (int i = 0; i < kNationCount; ++i) {
        if (!at_war(controller, i)) continue;
        set_pair_relation(free_state, i, RELATION_WAR);
        mark_nation_changed(i);
        ++added;
    }
    return added;
}

// The enemies of b are examined in number order and the first decisive one settles the answer. If
// b fights major 3, with which a is not at war, and also nation 20, an enemy of both, the result
// is -1, because 3 is met first. A minor enemy that a does not share decides nothing.
int free_state_war_stance(int a, int b)
{
    if (at_war(a, b)) return 3;
    if (relation_of(a, b) != RELATION_FREE_STATE) return -1;
    for (int i = 0; i < kNationCount; ++i) {
        if (i == b || !at_war(b, i)) continue;
        if (at_war(a, i)) return 1;
        if (is_major_power(i)) return -1;
    }
    return current_phase_type() == PHASE_BUILDS ? 2 : 1;
}

int free_state_of_capital(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int cap = nation_info[nation].capital_area;
    if (!ainfo.used(cap)) return -1;
    const int ctl = ainfo[cap].controller;
    return is_creatable(ctl) ? ctl : -1;
}

int capital_held_by_enemy(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int cap = nation_info[nation].capital_area;
    if (!ainfo.used(cap)) return -1;
    settle_capital(cap);
    // Read after the settling, which may have changed it. A known holder decides the matter: if it
    // is not at war with the nation the answer is -1, and the second city below is consulted for
    // Russia alone, when the capital has no holder.
    const int holder = ainfo[cap].city_controller;
    if (holder != -1) return at_war(nation, holder) ? holder : -1;
    if (nation == MAJOR_RUSSIA && ainfo.used(kStPetersburg)) {
        const int fallback = ainfo[kStPetersburg].city_controller;
        if (at_war(nation, fallback)) return fallback;
    }
    return -1;
}

}  // namespace ardensk
