/*
 * Settles what a finished battle leaves behind: captured units and leaders, the loser's depots,
 * and units without factors. The beaten side and the captor are worked out from the battle record,
 * helped by the retreat and evasion flags of the shared combat block, and the other functions
 * build on those two answers. Each function then walks the unit table by index, acts on the units
 * listed for a side, sends them to the force pool or to captivity, and marks them changed. Leaders
 * are handled apart from the units they command, because they can be captured, sent out for a
 * while or attached to another unit.
 */
#include "combat/capture.h"

#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "model/units/unit_record.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_step_context.h"
#include "rules/movement/reset_unit_to_pool.h"
#include "rules/movement/unit_moves.h"
#include "rules/questions/questions.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// Label lines the capture messages are built from.
constexpr int kLabelCapturedBy = 82;
constexpr int kLabelCapturedBy2 = 51;
constexpr int kLabelLost = 164;
// A leader overrun in a withdrawal is back after this many turns.
constexpr int kOverrunMonths = 1;

// Both tests are needed: a unit can stay listed in the battle after its counter was deleted, as
// happens to an emptied garrison.
bool listed(const BATTLE& b, int side, int unit) { return b.units[side][unit] != -1 && unit_info[unit].in_use(); }

// The nation that holds a captured leader of `side`: the winner while a
// major power (or a valid free state) fights on the other side, else the
// minor that fought there alone.
int leader_captor(int a, int s, int side, int winner)
{
    const int minor = get_side_minor_nation(a, s, 1 - side);
    if (minor == -1 || free_state_status(minor) == 1) return winner;
    return minor;
}

void capture_leader(int leader, int captor, int shown_nation)
{
    // The move to the pool comes first because the two lines after it overwrite the leader's
    // place: area then says captured and slot holds the captor's nation, not a box. The nation
    // named in the headline is passed separately and can differ from the captor.
    move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    unit_info[leader].area = LOCATION_CAPTURED;
    unit_info[leader].slot = captor;
    mark_unit_changed(leader);
    add_headline(format_text("%s Has Been Captured By %s", unit_info[leader].name, nation_name_of(shown_nation)));
}

// A free leader of the beaten side: unattached, or commanding a unit that is
// still there but has nothing left.
bool leader_is_free(int leader)
{
    const int link = unit_info[leader].leader_link;
    if (link == -1) return true;
    if (link != kLeaderLinkCommanding) return false;
    const int unit = find_unit_commanded_by(leader);
    // unit_is_empty gives -1 for a unit that still has something, so any other result means empty.
    return unit != -1 && unit_is_empty(unit) != -1;
}

bool unit_needs_leader(int unit)
{
    return unit_kind(unit) != UNIT_KIND_LEADER && unit_has_current_factors(unit) && unit_info[unit].leader_link == -1;
}

}  // namespace

void add_captured_headline(const char* name, int captor)
{
    add_headline(format_text("%s %s %s %s", name, label_text(kLabelCapturedBy).c_str(),
                             label_text(kLabelCapturedBy2).c_str(), nation_name_of(captor)));
}

void add_lost_unit_headline(int unit)
{
    add_headline(format_text("%s %s %s", nation_name_of(unit_info[unit].nation), unit_info[unit].name,
                             label_text(kLabelLost).c_str()));
}

int battle_loser_side(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return -1;
    const BATTLE& b = battles[area][slot];
    // The flags are tested before the winner, so a retreat or evasion settles the loser even when
    // no winner is recorded. They belong to the one shared combat block and are not kept by area
    // and slot, so the answer fits only the battle that block currently describes.
    if (combat_block.attacker_retreated != 0) return 0;
    if (combat_block.evaded != 0) return 1;
    if (b.winner == kBattleNoWinner) return -1;
    return b.winner == b.attacker ? 1 : 0;
}

int battle_captor(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return -1;
    const BATTLE& b = battles[area][slot];
    return b.winner == kBattleNoWinner ? b.defender : b.winner;
}

void capture_after_battle(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    const int captor = battle_captor(area, slot);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit)) continue;
        const int kind = unit_kind(unit);
        // Fleets and garrisons are left untouched here, and leaders wait for capture_side_leaders
        // at the end. Depots are not excluded and are captured like the other units.
        if (kind == UNIT_KIND_FLEET || kind == UNIT_KIND_LEADER || kind == UNIT_KIND_GARRISON) continue;
        if (unit_has_current_factors(unit)) {
            capture_unit_factors(unit, captor);
            add_captured_headline(unit_info[unit].name, captor);
        } else {
            add_lost_unit_headline(unit);
        }
        // Done after the factors are handed over, and for lost units as well, so both kinds end in
        // the force pool.
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
    }
    capture_side_leaders(area, slot, side);
}

void capture_side_leaders(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    const int winner = b.winner == kBattleNoWinner ? battle_captor(area, slot) : b.winner;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit) || unit_kind(unit) != UNIT_KIND_LEADER) continue;
        capture_leader(unit, leader_captor(area, slot, side, winner), winner);
    }
}

// Works in three passes: mark the free leaders and leaderless units, pair them, then deal with
// leaders still commanding an emptied unit. Marking first keeps the choice independent of the
// links that the pairing changes.
void reassign_loser_leaders(int area, int slot)
{
    const int loser = battle_loser_side(area, slot);
    if (loser == -1) return;
    const BATTLE& b = battles[area][slot];
    const int captor = battle_captor(area, slot);
    bool free_leader[kUnitCount] = {};
    bool needy[kUnitCount] = {};
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, loser, unit)) continue;
        if (unit_kind(unit) == UNIT_KIND_LEADER) free_leader[unit] = leader_is_free(unit);
        else needy[unit] = unit_needs_leader(unit);
    }
    for (int leader = 0; leader < kUnitCount; ++leader) {
        if (!free_leader[leader]) continue;
        // Pairs go by index: with free leaders 3 and 9 and needy units 5 and 7, leader 3 is
        // offered to 5 first, and if 5 takes him, leader 9 is offered to 7. A refusal moves on to
        // the next needy unit.
        for (int unit = 0; unit < kUnitCount; ++unit) {
            if (!needy[unit]) continue;
            detach_leader(leader);
            if (attach_leader(unit, leader) != 1) continue;
            free_leader[leader] = false;
            needy[unit] = false;
            break;
        }
    }
    for (int leader = 0; leader < kUnitCount; ++leader) {
        if (!free_leader[leader] || unit_info[leader].leader_link != kLeaderLinkCommanding) continue;
        detach_leader(leader);
        if (unit_info[leader].nation == captor) {
            move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            // The area field carries the turn of return: on turn 5 it becomes
            // LOCATION_AVAILABLE_BASE - 6. It must be written after move_leader, which has just
            // placed the leader in the pool.
            unit_info[leader].area = LOCATION_AVAILABLE_BASE - (game_state.turn + kOverrunMonths);
            mark_unit_changed(leader);
            add_headline(format_text("%s Overrun In Withdraw. Out For 1 Month!", unit_info[leader].name));
        } else {
            capture_leader(leader, leader_captor(area, slot, loser, captor), captor);
        }
    }
}

void destroy_loser_depots(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    const BATTLE& b = battles[area][slot];
    if (b.winner == kBattleNoWinner) return;
    // An attacker beaten off by a garrison keeps its depots.
    if (b.type == BATTLE_TYPE_GARRISON_ATTACK && b.winner == b.defender) return;
    const int loser_side = b.winner == b.attacker ? 1 : 0;
    const int loser = battle_side_nation(b, loser_side);
    const int box = get_side_first_unit_box(area, slot, loser_side);
    // All units are searched, not just the listed ones, so a depot that took no part in the battle
    // is destroyed too if it stands in the same box. Depots of the loser's controlling power count
    // as the loser's.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_is_kind(unit, UNIT_KIND_DEPOT)) continue;
        const COUNTER& d = unit_info[unit];
        if (d.area != area || d.slot != box) continue;
        if (d.nation != loser && d.nation != controlling_power(loser)) continue;
        for (auto& f : unit_info[unit].factors) f[COUNTER::factor_current] = 0;
        move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        mark_unit_changed(unit);
    }
}

void combat_remove_dead_units_from_battle(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return;
    // Comes before the sweep because the depots' box is found through the loser's first unit, and
    // the sweep may take that unit off the map.
    destroy_loser_depots(area, slot);
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, 0, unit) && !listed(b, 1, unit)) continue;
        // A negative area means the unit is already off the map, and -1 from unit_is_empty means
        // it still has factors. Both are left alone, as are depots.
        if (unit_info[unit].area < 0 || unit_kind(unit) == UNIT_KIND_DEPOT || unit_is_empty(unit) == -1) continue;
        const int leader = unit_info[unit].leader_link;
        // On a unit, leader_link holds the index of its leader, so the leader is released and put
        // in the pool before the unit goes.
        if (leader >= 0 && unit_is_kind(leader, UNIT_KIND_LEADER)) {
            detach_leader(leader);
            move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        }
        int removed = 0;
        if (unit_kind(unit) == UNIT_KIND_GARRISON) {
            removed = move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            if (removed == 1) {
                // The garrison is reset before its counter is deleted, since afterwards the index
                // no longer stands for a unit in use.
                reset_unit_to_pool(unit);
                delete_unit_counter(unit);
            }
        } else {
            removed = move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        }
        // One failed move ends the whole sweep: units removed so far stay removed, and those with
        // higher indexes are not looked at.
        if (removed != 1) {
            show_game_message(-1, "UNABLE TO REMOVE UNIT [combat_remove_dead_units_from_battle]", true);
            return;
        }
        mark_unit_changed(unit);
    }
}

int attach_leader_to_side_unit(int area, int slot, int side, int leader)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1) || !unit_is_kind(leader, UNIT_KIND_LEADER))
        return -1;
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!listed(b, side, unit)) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_LEADER || kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT) continue;
        const int link = unit_info[unit].leader_link;
        // A link to this same leader is accepted, so a unit he already leads can be chosen again.
        if (!unit_has_current_factors(unit) || (link != -1 && link != leader)) continue;
        const COUNTER& u = unit_info[unit];
        // The leader is brought to the unit's area and box before attaching. If the unit refuses
        // him he is not moved back, and the search goes on from there.
        if (unit_info[leader].area != u.area || unit_info[leader].slot != u.slot) move_leader(leader, u.area, u.slot);
        if (attach_leader(unit, leader) == 1) return unit;
    }
    return -1;
}

}  // namespace ardensk
