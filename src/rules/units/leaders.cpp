/*
 * Keeps the two-sided link between leaders and their units, and answers searches for leaders by
 * scanning the unit table. Attaching first dissolves the old links of both sides and then tests
 * whether the new pair is allowed. Rejoining moves the leader before linking it again, and a
 * separate repair pass clears commanding marks that no longer match a unit on the map.
 */
#include "rules/units/leaders.h"

#include "model/lookups/lookups_politics.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/movement/leader_moves.h"

namespace ardensk {

namespace {

constexpr int kFirstLeaderBoxEntries = 10;
constexpr int kSharedFreeStateNation = kSweden;

bool is_leader(int unit) { return unit_is_kind(unit, UNIT_KIND_LEADER); }

// A leader with both flags is no admiral here, although may_command lets it lead a fleet.
bool is_admiral(const COUNTER& u) { return u.naval_flag != 0 && u.land_flag == 0; }

bool has_land_factors(const COUNTER& u)
{
    for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t)
        if (u.factors[t][COUNTER::factor_current] > 0) return true;
    return false;
}

// The leader may command a unit of that kind by its flags.
bool may_command(const COUNTER& leader, int unit_kind_of_unit)
{
    if (unit_kind_of_unit == UNIT_KIND_CORPS) return leader.land_flag != 0;
    if (unit_kind_of_unit == UNIT_KIND_FLEET) return leader.naval_flag != 0;
    return false;
}

// Writes both ends but marks nothing changed; that is left to the callers.
void link(int unit, int leader)
{
    unit_info[unit].leader_link = leader;
    unit_info[leader].leader_link = kLeaderLinkCommanding;
}

}  // namespace

int find_unit_commanded_by(int leader)
{
    // Rejecting numbers outside the table matters because -1 is also the link of a unit without a
    // leader and would match the first such unit.
    if (!unit_info.valid_index(leader)) return -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].leader_link == leader) return unit;
    return -1;
}

// The leader's own link is reset only when some unit names it. A leader marked commanding without
// such a unit keeps its mark, which attach_leader refuses and fix_leader_links clears.
void detach_leader(int leader)
{
    if (!unit_info.valid_index(leader)) return;
    for (int unit : unit_info.used_indices()) {
        if (unit_info[unit].leader_link != leader) continue;
        unit_info[unit].leader_link = -1;
        unit_info[leader].leader_link = -1;
        mark_unit_changed(unit);
    }
}

int attach_leader(int unit, int leader)
{
    if (!unit_info.used(unit) || !unit_info.used(leader)) return 0;
    detach_leader(leader);
    // Read after the first detach: if the leader already commanded this unit, the link is now -1
    // and there is no former leader to release.
    const int former = unit_info[unit].leader_link;
    if (former != -1) detach_leader(former);

    const COUNTER& u = unit_info[unit];
    const COUNTER& l = unit_info[leader];
    const int kind = unit_kind(unit);
    // The references see the links as the detaching left them, so a commanding mark still present
    // here belongs to a leader that no unit named.
    if (l.leader_link == kLeaderLinkCommanding || l.area != u.area || unit == leader || !is_leader(leader)) return 0;
    if (kind == UNIT_KIND_CORPS && l.slot != u.slot) return 0;
    // Only corps and fleets get the flag test, since may_command refuses every other kind.
    if ((kind == UNIT_KIND_CORPS || kind == UNIT_KIND_FLEET) && !may_command(l, kind)) return 0;
    link(unit, leader);
    return 1;
}

// Whether the leader is already in command is not tested; attach_leader releases it from its old
// unit.
int find_leader_for_unit(int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    const int kind = unit_kind(unit);
    if (kind != UNIT_KIND_CORPS && kind != UNIT_KIND_FLEET) return -1;
    const int current = game_state.current_nation;
    for (int leader : unit_info.used_indices()) {
        const COUNTER& l = unit_info[leader];
        if (!is_leader(leader) || l.area != u.area || l.slot != u.slot || !may_command(l, kind)) continue;
        const bool shared = u.nation == kSharedFreeStateNation && l.nation == kSharedFreeStateNation &&
                            relation_of(current, kSharedFreeStateNation) == RELATION_FREE_STATE;
        if (l.nation == current || shared) return leader;
    }
    return -1;
}

int find_unassigned_leader(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int leader : unit_info.used_indices()) {
        const COUNTER& l = unit_info[leader];
        if (!is_leader(leader) || l.nation != nation || l.area < 0 || l.leader_link != -1) continue;
        // The leader's own link already says free; this clears any unit that still names it.
        detach_leader(leader);
        return leader;
    }
    return -1;
}

int rejoin_leader(int leader)
{
    // Looked up before the move, because the move breaks the link this search relies on.
    const int unit = find_unit_commanded_by(leader);
    if (unit < 0) return unit;
    const COUNTER& u = unit_info[unit];
    if (unit_info[leader].area == u.area && unit_info[leader].slot == u.slot) return unit;
    // Moving a leader alone frees it; it comes back to its unit in command.
    if (move_leader(leader, u.area, u.slot) != 1) return 0;
    link(unit, leader);
    mark_unit_changed(unit);
    return unit;
}

void fix_leader_links(int nation)
{
    for (int leader : unit_info.used_indices()) {
        COUNTER& l = unit_info[leader];
        if (!is_leader(leader) || l.nation != nation || l.area < 0 || l.leader_link != kLeaderLinkCommanding) continue;
        const int unit = find_unit_commanded_by(leader);
        // With no unit naming the leader, detach_leader would find nothing to reset, so the mark
        // is cleared directly.
        if (unit < 0) l.leader_link = -1;
        else if (unit_info[unit].area < 0) detach_leader(leader);
    }
}

void return_leaders_from_exile()
{
    for (int leader : unit_info.used_indices()) {
        COUNTER& l = unit_info[leader];
        if (!is_leader(leader)) continue;
        const bool pooled = l.area == LOCATION_FORCE_POOL;
        const bool exiled = l.area == LOCATION_EXILE && get_political_status_zone(l.nation) == 0;
        if (!pooled && !exiled) continue;
        l.area = LOCATION_UNPLACED;
        mark_unit_changed(leader);
    }
}

int has_admiral_at_location(int unit)
{
    if (!unit_info.used(unit)) return 0;
    const COUNTER& u = unit_info[unit];
    // The slot serves as an index into the area's boxes below, so units off the map or outside the
    // box range leave here.
    if (!ainfo.valid_index(u.area) || u.slot < 0 || u.slot >= AREALOC_BOX_COUNT) return 0;
    const AINFO& a = ainfo[u.area];
    int count = 0;
    bool admiral = false;
    for (int i = 0; i < kFirstLeaderBoxEntries; ++i) {
        const int other = a.loc_units[u.slot][i];
        if (other == unit || !unit_info.used(other) || unit_info[other].nation != u.nation) continue;
        ++count;
        if (is_leader(other) && is_admiral(unit_info[other])) admiral = true;
    }
    // An admiral with one other unit of its nation gives a count of 2 and passes; with two others
    // the count is 3 and the answer 0.
    return admiral && count <= 2 && a.port == PORT_NONE ? 1 : 0;
}

// Works in two passes: the first settles on one leader, a later match replacing an earlier one,
// and the second looks through that leader's box for a protector.
int find_unprotected_enemy_leader(int nation, int area)
{
    if (!ainfo.valid_index(area)) return -1;
    int leader = -1;
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].area == area && is_leader(unit) && at_war(unit_info[unit].nation, nation)) leader = unit;
    if (leader < 0) return -1;
    const int box = unit_info[leader].slot;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // Only a fighting unit protects a leader: leaders, the one asked
        // for among them, never do.
        if (u.area != area || u.slot != box || is_leader(unit) || !at_war(u.nation, nation)) continue;
        if (u.movement != 0 || has_land_factors(u)) return -1;
    }
    return leader;
}

int attach_leader_order(int unit, int leader)
{
    // A refusal adds no marks here, though detach_leader may already have released and marked
    // other units.
    if (attach_leader(unit, leader) == 0) return 0;
    mark_unit_changed(unit);
    mark_unit_changed(leader);
    return 1;
}

}  // namespace ardensk
