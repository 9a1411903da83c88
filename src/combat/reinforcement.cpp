/*
 * Settles which units beside a battle may march to its aid, by rolling against their strategic
 * ratings and recording the outcome in the shared unit_marks. For each neighbouring area,
 * roll_reinforcement first tests the border and then lets either a leader roll for the area or
 * each eligible unit roll for itself. Both ways draw from the side's spare dice, so the order of
 * neighbours and units decides who gets which die. The marks must be rolled before a pick among
 * marked corps means anything; the picks themselves move nobody.
 */
#include "combat/reinforcement.h"

#include <cstdio>

#include "model/areas/area_finders.h"
#include "model/areas/area_scan.h"
#include "model/areas/geography.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/units/mark_lists.h"
#include "model/units/unit_names.h"
#include "rules/questions/questions.h"
#include "rules/units/unit_marks.h"

namespace ardensk {

namespace {

int listed_units(const BATTLE& b, int side)
{
    int n = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) n += b.units[side][unit] != -1 ? 1 : 0;
    return n;
}

// Tells every player one roll; true on success.
bool tell_roll(int unit, int neighbour, int modifier, int die)
{
    // The penalty lowers the rating, not the die: a rating of 3 across a difficult border becomes
    // 2, so a die of 2 succeeds and a 3 fails.
    const int rating = unit_info[unit].strategic_rating - modifier;
    const bool success = rating >= die;
    char text[512];
    if (std::snprintf(text, sizeof text, "%s In %s Attempting Reinforcement\nSR %d(%d) ROLL %d %s",
                      get_unit_display_name(unit), ainfo[neighbour].name, rating, -modifier, die,
                      success ? "SUCCESS!" : "FAILURE!") < 0)
        text[0] = '\0';
    show_game_message(-1, text, false);
    return success;
}

// The first 30 corps standing in the area (see pick_random_corps_in_area),
// of the marked units only when `marked_only`, drawn at random.
int pick_corps(int area, bool marked_only)
{
    int candidates[kBattleListRoom];
    int count = 0;
    area_scan::each_unit_in(area, [&](int unit, const COUNTER&) {
        const int kind = unit_kind(unit);
        if (count >= kBattleListRoom || kind == UNIT_KIND_FLEET || kind == UNIT_KIND_GARRISON ||
            kind == UNIT_KIND_DEPOT || kind == UNIT_KIND_LEADER || area_scan::is_special(unit))
            return;
        // Tested before the unit is stored, so unmarked corps use up none of the 30 places.
        if (marked_only && unit_marks[static_cast<std::size_t>(unit)] != 1) return;
        candidates[count++] = unit;
    });
    // The empty case is settled first, so no draw is made from zero candidates.
    return count == 0 ? -1 : candidates[random(count)];
}

}  // namespace

bool reinforcement_neighbour_usable(int neighbour, int border)
{
    // The used() test must stay first: it turns away -1 before the later lines index ainfo with
    // it.
    if (!ainfo.used(neighbour) || border < 0 || border == BORDER_STRAIT) return false;
    if (ainfo[neighbour].battle_pending != 0) return false;
    return !(current_phase_type() == PHASE_LAND_COMBAT && ainfo[neighbour].is_sea != 0);
}

int reinforcement_march_penalty(int neighbour, int border)
{
    const int terrain = ainfo[neighbour].terrain;
    return border == BORDER_DIFFICULT || terrain == TERRAIN_MOUNTAINS || terrain == TERRAIN_MARSH ||
                   terrain == TERRAIN_FOREST
               ? 1
               : 0;
}

int reinforcement_die(int side)
{
    const int die = next_spare_die(side);
    // A die of 0 succeeds for any adjusted rating of 0 or more; a rating of 0 less a penalty of 1
    // still fails.
    return developer_switches_active() && developer_dice_switches().always_reinforce ? 0 : die;
}

int reinforcement_enemy(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return -1;
    const int enemy = get_side_minor_nation(area, slot, 1 - side);
    return enemy != -1 ? enemy : (side == 0 ? b->defender : b->attacker);
}

bool may_reinforce(const COUNTER& u, int own, int enemy)
{
    if (u.battle_state != 0 || u.movement == 0 || area_scan::land_factors(u) < 1) return false;
    const int relation = relation_of(u.nation, own);
    if (u.nation != own && relation != RELATION_ALLIED && relation != RELATION_FREE_STATE) return false;
    if (!at_war(u.nation, enemy)) return false;
    return u.lender == -1 || at_war(u.lender, enemy);
}

int next_spare_die(int side)
{
    if (!valid_side(side)) return roll_d6();
    std::int32_t& cursor = battle_dice.spare_cursor[side];
    if (cursor < 0 || cursor >= 100) return roll_d6();
    // Both sides share one array, side 1 starting at index 100: its cursor 99 reads entry 199 and
    // moves to 100, after which fresh dice are rolled.
    return battle_dice.spare_dice[side * 100 + cursor++];
}

void roll_reinforcement(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side) || !ainfo.used(area)) return;
    const int own = side == 0 ? b->attacker : b->defender;
    const int enemy = reinforcement_enemy(area, slot, side);
    // With 27 units listed, 3 places are left.
    const int room = kBattleListRoom - listed_units(*b, side);
    clear_unit_marks();

    for (int k = 0; k < 20; ++k) {
        const int neighbour = ainfo[area].neighbours[k];
        const int border = ainfo[area].border_types[k];
        if (!reinforcement_neighbour_usable(neighbour, border)) continue;
        const int modifier = reinforcement_march_penalty(neighbour, border);
        int leader = find_senior_leader_in_area(own, neighbour, 1);
        // A leader not at war with the enemy, or already engaged, does not roll for the area; its
        // units then roll singly below.
        if (leader != -1 && !at_war(enemy, unit_info[leader].nation)) leader = -1;
        if (leader != -1 && unit_info[leader].battle_state == 0) {
            if (tell_roll(leader, neighbour, modifier, reinforcement_die(side)))
                mark_friendly_units_at(own, neighbour, 1, enemy, room);
            continue;
        }
        // Counted anew for each neighbour, so room limits the marks of one area, not their sum
        // over all areas.
        int joined = 0;
        area_scan::each_unit_in(neighbour, [&](int unit, const COUNTER& u) {
            // Checked before the roll, so units that may not come, or find no room, use up no
            // spare die.
            if (joined >= room || !may_reinforce(u, own, enemy)) return;
            const bool success = tell_roll(unit, neighbour, modifier, reinforcement_die(side));
            unit_marks[unit] = success ? 1 : 0;
            joined += success ? 1 : 0;
        });
    }
}

int pick_random_corps_in_area(int area) { return pick_corps(area, false); }

// bring_reinforcement clears a unit's mark before trying the move, so a later pick does not draw a
// unit whose move was refused.
int pick_random_marked_corps_in_area(int area) { return pick_corps(area, true); }

}  // namespace ardensk
