/*
 * Keeps the relations between nations in step when a war, a peace or a change of master alters
 * more than one pair. set_pair_relation is the write these changes share: it sets both directions
 * but marks nothing, so marking is left to its callers. change_control and set_minor_relation
 * first cut the minor's old ties, then write the new one, then deal with lands and wars; the war
 * step of set_minor_relation reads the tie just written. month_end_nation_reset stands apart and
 * clears manpower, money and pool entries.
 */
#include "rules/nations/relations.h"

#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/nations/cities_after_side_change.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_forces.h"

namespace ardensk {

namespace {

constexpr int kMonthDecember = 11;
constexpr int kRuleKeepsManpower = 2;   // special rule: manpower is not lost at the month end
constexpr int kRuleKingdomPays = 9;     // special rule: a kingdom pays its creator in December

bool is_free_state_or_dependant_of(int nation, int x)
{
    const int r = relation_of(nation, x);
    return r == RELATION_FREE_STATE || r == RELATION_DEPENDANT;
}

// The landed dependant i of `side` takes the code toward `other` and
// toward the free states and dependants of `other`.
void spread_to_dependant(int i, int other, int code)
{
    mark_nation_changed(i);
    set_pair_relation(i, other, code);
    for (int j = 0; j < kNationCount; ++j)
        if (is_free_state_or_dependant_of(j, other)) set_pair_relation(i, j, code);
}

// Releasing a minor or making it a free state: its areas, the cities not
// besieged, and its provinces pass back to the minor itself.
void give_lands_back(int minor)
{
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        if (area.nation != minor) continue;
        mark_area_changed(a);
        area.controller = static_cast<std::int8_t>(minor);
        // A besieged city keeps its controller, so change_control lifts the sieges before it calls
        // this.
        if (std::string(area.city_name) != "None" && area.siege == 0) area.city_controller = minor;
    }
    for (int p : province_info.used_indices()) {
        if (province_info[p].owner != minor) continue;
        mark_province_changed(p);
        province_info[p].controller = minor;
    }
}

void add_political_points(int nation, int change)
{
    if (!nation_info.valid_index(nation)) return;
    // The sum is stored in eight bits and only then brought into range, so the change must stay
    // small; the callers pass 1 or -1.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + change);
    (void)clamp_political_points(nation);
}

// The minor takes war (6) toward every nation the major is at war with.
void join_wars_of(int minor, int major)
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!at_war(major, i)) continue;
        set_pair_relation(minor, i, RELATION_WAR);
        mark_nation_changed(i);
    }
}

// Hands the lands a conquered minor holds, and its own, to its conqueror.
void hand_lands_to_conqueror(int minor, int major)
{
    for (int a : ainfo.used_indices()) {
        AINFO& area = ainfo[a];
        // An area of another nation that the minor controls goes over with its city; in the
        // minor's own areas only the area controller changes and city_controller stays as it was.
        const bool held_elsewhere = area.nation != minor && area.controller == minor;
        if (!held_elsewhere && area.nation != minor) continue;
        area.controller = static_cast<std::int8_t>(major);
        if (held_elsewhere) area.city_controller = major;
        mark_area_changed(a);
        relocate_units_in_area(a);
    }
}

// RELATION_DEPENDANT is left out: with that code set_minor_relation keeps the minor's earlier
// ties.
bool cuts_ties_first(int code)
{
    return code == RELATION_NEUTRAL || code == RELATION_INFLUENCED || code == RELATION_ALLIED ||
           code == RELATION_FREE_STATE || code == RELATION_CONQUERED || code == RELATION_WAR ||
           code == RELATION_DOW_PENDING;
}

bool held_or_conquered(int a, int b)
{
    const int r = relation_of(a, b);
    return r == RELATION_FREE_STATE || r == RELATION_CONQUERED;
}

}  // namespace

bool is_dependant_of(int nation, int x)
{
    const int r = relation_of(nation, x);
    return r == RELATION_FREE_STATE || r == RELATION_DEPENDANT || r == RELATION_CONQUERED;
}

void set_pair_relation(int a, int b, int code)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return;
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

void set_relation(int a, int b, int code)
{
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return;
    mark_nation_changed(a);
    mark_nation_changed(b);
    // Written before the loop, so a side that was itself a dependant of the other no longer counts
    // as one there.
    set_pair_relation(a, b, code);
    if (code != RELATION_WAR && code != RELATION_NEUTRAL) return;
    for (int i = 0; i < kNationCount; ++i) {
        // If F is a free state of a with land and D a dependant of b, a war gives F code 6 toward
        // b and toward D. A nation tied to both sides follows a, because this line overwrites its
        // tie to b before the next line tests it.
        if (is_dependant_of(i, a) && nation_owns_any_area(i) != 0) spread_to_dependant(i, b, code);
        if (is_dependant_of(i, b) && nation_owns_any_area(i) != 0) spread_to_dependant(i, a, code);
    }
}

void set_dependants_relation(int a, int b, int code)
{
    const auto settle = [code](int x, int y) {
        for (int i = 0; i < kNationCount; ++i) {
            if (!is_dependant_of(i, x)) continue;
            for (int j = 0; j < kNationCount; ++j) {
                if (!is_dependant_of(j, y)) continue;
                // Both directions are compared because the two entries can differ; a pair already
                // at the code is neither written nor marked.
                if (relation_of(i, j) == code && relation_of(j, i) == code) continue;
                set_pair_relation(i, j, code);
                mark_nation_changed(i);
                mark_nation_changed(j);
            }
        }
    };
    settle(a, b);
    settle(b, a);
}

void change_control(int major, int minor, int code)
{
    if (!nation_info.valid_index(major) || !nation_info.valid_index(minor)) return;
    mark_nation_changed(major);
    mark_nation_changed(minor);
    // Read before the loop below, which can wipe the minor's old tie; the political points and the
    // wars joined at the end depend on these two.
    int partner = -1;
    int previous = 0;
    (void)political_status(minor, partner, previous);
    const bool minor_is_major = is_major_power(minor);
    for (int i = 0; i < kNationCount; ++i) {
        if (relation_of(minor, i) == RELATION_WAR && previous != RELATION_CONQUERED) continue;
        if (!minor_is_major && !is_major_power(i) && relation_of(i, minor) == RELATION_CONQUERED) continue;
        set_pair_relation(minor, i, RELATION_NEUTRAL);
        mark_nation_changed(i);
    }
    // Must follow the loop, which can also reset the tie to the major itself.
    set_pair_relation(minor, major, code);
    NATION& m = nation_info[minor];
    if (code == RELATION_INFLUENCED || code == RELATION_ALLIED) {
        m.status_code = code;
        m.controller = major;
    } else if (code == RELATION_NEUTRAL) {
        m.status_code = 0;
        m.controller = -1;
        lift_sieges_of_minor(minor);
        give_lands_back(minor);
    } else if (code == RELATION_FREE_STATE) {
        m.status_code = code;
        m.controller = major;
        lift_sieges_of_minor(minor);
        if (m.status == NATION_STATUS_CREATED_KINGDOM && m.kind != NATION_KIND_CREATABLE) {
            clear_fallen_nation(minor);
            set_pair_relation(minor, major, code);
        }
        give_lands_back(minor);
        // With the former patron at 5 and the new one at 3, both come to 4 before clamping. A
        // minor that was not a free state costs nobody a point, yet the major still gains one.
        if (previous == RELATION_FREE_STATE) add_political_points(partner, -1);
        add_political_points(major, 1);
        // A conquered minor lost its own wars in the loop above and here takes on the major's. A
        // former ally kept its wars and adds these.
        if (previous == RELATION_ALLIED || previous == RELATION_CONQUERED) join_wars_of(minor, major);
    }
}

int set_minor_relation(int minor, int code, int major)
{
    if (!nation_info.valid_index(minor)) return code;
    if (cuts_ties_first(code)) {
        for (int i = 0; i < kNationCount; ++i) {
            if (relation_of(minor, i) == 0 && relation_of(i, minor) == 0) continue;
            set_pair_relation(minor, i, RELATION_NEUTRAL);
            mark_nation_changed(i);
        }
    }
    if (nation_info.valid_index(major)) {
        if (code == RELATION_NEUTRAL || code == RELATION_INFLUENCED || code == RELATION_FREE_STATE ||
            code == RELATION_CONQUERED)
            set_pair_relation(minor, major, code);
        if (code == RELATION_CONQUERED) {
            // Done while the units still stand where they were; the handover below relocates units
            // in the lands that change hands.
            if (count_nation_units(minor) > 0) save_nation_ship_factors(minor);
            hand_lands_to_conqueror(minor, major);
        }
        for (int i = 0; i < kNationCount; ++i) {
            if (!at_war_either_way(major, i)) continue;
            // For the codes that cut ties first, only a free state or conquest written just above
            // passes this test, so an influenced or allied minor stays out of the major's wars.
            if (!held_or_conquered(minor, major) && !held_or_conquered(major, minor)) continue;
            set_pair_relation(minor, i, RELATION_WAR);
            mark_nation_changed(minor);
        }
        if (code == RELATION_ALLIED) set_pair_relation(minor, major, RELATION_ALLIED);
        // A pending declaration is stored as war, but the caller still gets 12 back.
        if (code == RELATION_DOW_PENDING || code == RELATION_WAR) set_pair_relation(minor, major, RELATION_WAR);
    }
    return code;
}

void first_enemy_of(int nation, int& enemy, int& enemy_pp)
{
    enemy = -1;
    enemy_pp = -1;
    for (int i = 0; i < kNationCount; ++i) {
        // The lowest number wins: if nations 4 and 9 are both at war with this one, 4 is reported.
        if (!at_war(i, nation)) continue;
        enemy = i;
        enemy_pp = nation_info[i].pp;
        return;
    }
}

void month_end_nation_reset()
{
    for (int n : nation_info.used_indices()) {
        NATION& nation = nation_info[n];
        int partner = -1;
        int code = 0;
        const bool free_state =
            nation.kind != NATION_KIND_MAJOR && political_status(n, partner, code) == RELATION_FREE_STATE;
        const bool major_in_play = nation.kind == NATION_KIND_MAJOR && nation.status != NATION_STATUS_OUT;
        if (!free_state && !major_in_play) continue;
        mark_nation_changed(n);
        // Rule 2 spares the manpower of free states as well as that of majors.
        if (nation_special_rule(n, kRuleKeepsManpower) == 0) nation.manpower = 0;
        const int creator = nation.kingdom_creator;
        // A creatable nation gets this far only as a free state, so the payment must come before
        // its money is cleared below. With 30 in the kingdom and 100 at the creator, December
        // leaves 0 and 130.
        if (nation.kind == NATION_KIND_CREATABLE && nation.status == NATION_STATUS_CREATED_KINGDOM &&
            creator == nation.patron_major && nation_info.used(creator) &&
            nation_special_rule(n, kRuleKingdomPays) != 0 && game_state.month == kMonthDecember &&
            nation_info[creator].status == NATION_STATUS_NORMAL) {
            add_headline(bounded_text("%s Received $%d From %s", nation_info[creator].name, nation.money, nation.name));
            nation_info[creator].money += nation.money;
            nation.money = 0;
            mark_nation_changed(creator);
        }
        if (free_state) nation.money = 0;
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
            if (force_pool_count(n, game_state.turn, t) != 0) (void)force_pool_set(n, game_state.turn, t, 0);
    }
}

}  // namespace ardensk
