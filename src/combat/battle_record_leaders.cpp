/*
 * Works out a side's leaders from the units listed for a battle and decides whether the defender
 * can be left out of it. For the commander, leader_candidates gathers leaders in scan order, the
 * battle window has the first say, and outranks then settles the rest pair by pair, so scan order
 * matters on ties. The defender test runs from cheap checks on the record to a scan of the units
 * around the area. Results are unit indices or 1, with -1 for none or no, and the battle record is
 * not changed.
 */
#include "combat/battle_record_leaders.h"

#include <cstring>
#include <vector>

#include "model/areas/geography.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"

namespace ardensk {
namespace {

constexpr int kRandomLeaderLimit = 30;

// The leader the battle window shows in the side's leader control, -1 none.
int leader_shown_in_window(int side, const std::vector<int>& candidates)
{
    // Without this screen no leader counts as shown, and the caller falls back on seniority.
    const SCREEN* screen = screens.find(game_context.combat.battle_screen);
    if (screen == nullptr) return -1;
    const char* control = side == 0 ? "Aleader" : "Dleader";
    // The scan does not stop at a hit, so if several candidates are shown, the last one in scan
    // order is returned.
    int shown = -1;
    for (int leader : candidates) {
        for (int c = 0; c < 100; ++c) {
            // The bound is the size of the stored name, so a name that fills its array without a
            // terminator is not read past its end.
            if (std::strncmp(screen->control_name[c], control, sizeof screen->control_name[c]) != 0) continue;
            for (const auto& layer : screen->control_unit)
                if (layer[c] == leader) shown = leader;
        }
    }
    return shown;
}

// True when the candidate takes the command from the current choice.
bool outranks(int candidate, int choice)
{
    if (choice == -1) return true;
    const COUNTER& c = unit_info[candidate];
    const COUNTER& d = unit_info[choice];
    if (c.seniority != d.seniority) return c.seniority < d.seniority;
    // Example: at equal seniority, ratings of 4 and 3 sum to 7 and beat 5 and 1 with 6.
    const int c_sum = c.strategic_rating + c.tactical_rating;
    const int d_sum = d.strategic_rating + d.tactical_rating;
    if (c_sum != d_sum) return c_sum > d_sum;
    return c.tmr > 0;
}

// Listed leaders and the leaders attached to listed units, in scan order.
std::vector<int> leader_candidates(int area, int slot, int side)
{
    // A leader that is both listed and attached is entered twice, so its last place can decide a
    // tie.
    std::vector<int> candidates;
    for (int unit : listed_units(area, slot, side)) {
        if (unit_is_kind(unit, UNIT_KIND_LEADER)) candidates.push_back(unit);
        const int link = unit_info[unit].leader_link;
        if (link != -1 && link != kLeaderLinkCommanding && unit_is_kind(link, UNIT_KIND_LEADER))
            candidates.push_back(link);
    }
    return candidates;
}

int count_side_units_of_kind(int area, int slot, int side, int kind)
{
    int count = 0;
    for (int unit : listed_units(area, slot, side))
        if (unit_is_kind(unit, kind)) ++count;
    return count;
}

bool can_reinforce(int unit, const BATTLE& b)
{
    const COUNTER& u = unit_info[unit];
    if (u.battle_state != 0 || u.movement_points <= 0) return false;
    // One troop type below FACTOR_FIRST_SHIP with current strength is enough; ship factors alone
    // do not qualify a unit.
    bool land_factors = false;
    for (int t = 0; t < FACTOR_FIRST_SHIP; ++t)
        if (u.factors[t][COUNTER::factor_current] > 0) land_factors = true;
    if (!land_factors) return false;
    const int relation = relation_of(u.nation, b.defender);
    if (u.nation != b.defender && relation != RELATION_ALLIED && relation != RELATION_FREE_STATE) return false;
    if (!at_war(u.nation, b.attacker)) return false;
    // A lent unit also needs its lender at war with the attacker; a negative lender means it is
    // not on loan.
    return u.lender < 0 || at_war(u.lender, b.attacker);
}

// True when a unit in a neighbouring area could come to the defender's aid.
bool defender_could_be_reinforced(int area, const BATTLE& b)
{
    for (int unit : unit_info.used_indices()) {
        const int from = unit_info[unit].area;
        // The used check has to precede the reads of ainfo[from] further down.
        if (from == area || !ainfo.used(from)) continue;
        const int border = border_type(from, area);
        if (border == -1 || border == BORDER_STRAIT) continue;
        if (ainfo[from].battle_pending != 0) continue;
        // Units in sea areas are left out during the land combat phase but still count in other
        // phases.
        if (current_phase_type() == PHASE_LAND_COMBAT && ainfo[from].is_sea != 0) continue;
        if (can_reinforce(unit, b)) return true;
    }
    return false;
}

}  // namespace

int get_battle_side_leader(int area, int slot, int side)
{
    const std::vector<int> candidates = leader_candidates(area, slot, side);
    const int shown = leader_shown_in_window(side, candidates);
    if (shown != -1) return shown;
    int choice = -1;
    for (int leader : candidates)
        if (outranks(leader, choice)) choice = leader;
    return choice;
}

int pick_random_side_leader(int area, int slot, int side)
{
    std::vector<int> leaders;
    for (int unit : listed_units(area, slot, side))
        if (unit_is_kind(unit, UNIT_KIND_LEADER) && static_cast<int>(leaders.size()) < kRandomLeaderLimit)
            leaders.push_back(unit);
    // The list size is the bound given to random, so an empty list must leave first.
    if (leaders.empty()) return -1;
    return leaders[random(static_cast<int>(leaders.size()))];
}

int battle_needs_no_defender_input(int area, int slot)
{
    const BATTLE* b = find_battle_const(area, slot);
    // A missing battle gives the same -1 as a battle that needs the defender; callers cannot tell
    // the two apart.
    if (b == nullptr) return -1;
    const int mode = game_state.play_mode;
    if ((mode == 3 || mode == 4) && is_computer_player(b->defender) == 1) return 1;
    if (is_naval_battle_type(b->type)) return 1;
    if (b->type == BATTLE_TYPE_GARRISON_ATTACK || b->type == BATTLE_TYPE_TRIVIAL) return 1;
    const int garrisons = count_side_units_of_kind(area, slot, 1, UNIT_KIND_GARRISON);
    const int corps = count_side_units_of_kind(area, slot, 1, UNIT_KIND_CORPS);
    if (garrisons > 0 && corps == 0) return 1;
    // Only a single corps without a garrison goes on from here. Two corps, a corps with a
    // garrison, or neither kind return -1.
    if (corps != 1 || garrisons != 0) return -1;
    if (b->type == BATTLE_TYPE_SIEGE) return 1;
    // Checked last because it scans the units in use; a possible helper next door leaves the
    // defender a decision.
    if (b->type == BATTLE_TYPE_FIELD && !defender_could_be_reinforced(area, *b)) return 1;
    return -1;
}

}  // namespace ardensk
