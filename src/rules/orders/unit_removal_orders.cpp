/*
 * Carries out a nation's order to take one unit off the map. Control passes a row of gates, each
 * able to end the order with an error line: ownership and phase, the map-action check, then the
 * questions put to the nation. A depot in the builds phase branches off early and is emptied where
 * it stands; feudal and insurrection units in land movement stand down. Other units give up their
 * factors if they must and then leave their box. The questions come before the writes because
 * nothing here takes a change back.
 */
#include "rules/orders/unit_removal_orders.h"

#include <string>

#include "model/areas/area_scan.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "platform/window_seam.h"
#include "rules/areas/area_control.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/orders/map_action_checks.h"
#include "rules/orders/unit_orders.h"
#include "rules/questions/questions.h"
#include "rules/units/leaders.h"
#include "rules/units/unassign_leader.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

// Zero is a real error line, so "no refusal" has to be -1; a plain truth test on a result would
// let an unused unit through.
constexpr int kErrorNoUnit = 0;
constexpr int kErrorNotOwned = 24;
constexpr int kErrorEnemyFacing = 33;
constexpr int kErrorNotThisUnit = 46;
constexpr int kErrorStillHasFactors = 23;
constexpr int kJanuary = 0;

bool special(int unit, int type) { return unit_has_special_type(unit, type) != 0; }

// The used test comes first so that a unit whose nation is not in use counts as not newly
// controlled and its record is not read.
bool newly_controlled(const COUNTER& u) { return nation_info.used(u.nation) && nation_info[u.nation].newly_controlled == 1; }

// The error line that keeps the unit on the map in this phase; -1 none.
int removal_refusal(int unit, int nation)
{
    const COUNTER& u = unit_info[unit];
    if (!area_scan::belongs_to(unit_info[unit], nation)) return kErrorNotOwned;
    // A city box under siege can be left by sea: the refusal falls away when the area has a port
    // and no blockade lies on it.
    if (unit_in_besieged_city_box(unit) && (ainfo[u.area].port == 0 || ainfo[u.area].portblockade != 0))
        return kErrorEnemyFacing;
    const int phase = current_phase_type();
    const bool feudal = special(unit, SPECIAL_FEUDAL);
    const bool insurrection = special(unit, SPECIAL_INSURRECTION);
    const bool irregular = special(unit, SPECIAL_COSSACK) || special(unit, SPECIAL_FREIKORPS);
    // The phase tests run in order and the first match decides. A feudal unit in the economic
    // phase is refused here, before the exception for Cossacks and Freikorps below is looked at.
    if (feudal && phase != PHASE_LAND_MOVE && phase != PHASE_SETUP) return kErrorNotThisUnit;
    if (phase == PHASE_ECONOMIC && !irregular) return kErrorNotThisUnit;
    if (phase == PHASE_LAND_MOVE && !feudal && !insurrection) return kErrorNotThisUnit;
    if (phase == PHASE_BUILDS && (feudal || insurrection || special(unit, SPECIAL_COSSACK) ||
                                  special(unit, SPECIAL_GUERRILLA)))
        return kErrorNotThisUnit;
    return -1;
}

// Empties the current infantry and militia factors and leaves the other factor types alone.
// Nothing is credited to the force pool, unlike the hand-back in give_up_factors.
void clear_garrison_factors(int unit)
{
    COUNTER& u = unit_info[unit];
    u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 0;
    mark_unit_changed(unit);
}

bool confirm(int nation, const std::string& question, const std::string& prompt)
{
    // An answer other than ANSWER_YES counts as declined.
    return ask_yes_no(nation, question, prompt) == ANSWER_YES;
}

// A feudal, insurrection or Freikorps unit stands down in land movement,
// its leader with it.
int stand_down(int unit, int nation)
{
    const char* question = "Stand Down Feudal Unit. Unit Can Be Placed Next Month.";
    if (special(unit, SPECIAL_INSURRECTION)) question = "Stand Down Insurrection Unit.";
    if (special(unit, SPECIAL_FREIKORPS)) question = "Stand Down Freikorps Unit.";
    if (!confirm(nation, question, "Proceed?")) return kOrderUnchanged;
    // The link may name no unit in use, so it is tested before the leader's kind is read.
    const int leader = unit_info[unit].leader_link;
    if (unit_info.used(leader) && unit_kind(leader) == UNIT_KIND_LEADER) {
        // This second question is asked before anything moves, so declining it leaves both the
        // unit and its leader where they were.
        if (!confirm(nation, bounded_text("%s Will Also Be Removed!", get_unit_display_name(leader)), "Proceed?"))
            return kOrderUnchanged;
        move_leader(leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
        unassign_leader(unit);
    }
    move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    return kUnitStoodDown;
}

// A unit that still has factors: demobilised (a garrison in a builds
// phase) or handed back to the pool factor by factor (setup, or a newly
// controlled nation). kOrderDone when it may go on, else the refusal.
int give_up_factors(int unit, int nation)
{
    COUNTER& u = unit_info[unit];
    const int phase = current_phase_type();
    const bool newly = newly_controlled(u);
    // A newly controlled nation's garrison skips this branch even in the builds phase, and its
    // factors go back to the pool below instead of being lost.
    if (unit_kind(unit) == UNIT_KIND_GARRISON && phase == PHASE_BUILDS && !newly) {
        // The garrison stays: its own refusal, never the answer as a line.
        if (!confirm(nation, bounded_text("Demobilize %s Garrison", get_unit_display_name(unit)), "Proceed?"))
            return kErrorStillHasFactors;
        clear_garrison_factors(unit);
        return kOrderDone;
    }
    // Feudal, Cossack, Freikorps and guerrilla units have no factors to hand back: with strength
    // left they end at the refusal below.
    const bool plain = !special(unit, SPECIAL_FEUDAL) && !special(unit, SPECIAL_COSSACK) &&
                       !special(unit, SPECIAL_FREIKORPS) && !special(unit, SPECIAL_GUERRILLA);
    if ((phase == PHASE_SETUP || newly) && plain) {
        for (int type = 0; type < FACTOR_TYPE_COUNT; ++type) {
            // The factors go to the pool of the unit's own nation, not that of the acting one, and
            // must be added before the next line clears them. A unit with 4 infantry adds 4 to the
            // pool and then holds 0.
            if (u.factors[type][COUNTER::factor_current] > 0) force_pool_add(u.nation, 0, type, u.factors[type][COUNTER::factor_current]);
            u.factors[type][COUNTER::factor_current] = 0;
        }
        return kOrderDone;
    }
    return kErrorStillHasFactors;
}

// Where a removed unit goes, and the control of the area it leaves.
int take_off_map(int unit, bool special_removal)
{
    COUNTER& u = unit_info[unit];
    // The area is kept aside because u.area is overwritten before the area is marked and its
    // control resolved.
    const int area = u.area;
    const bool leader = unit_kind(unit) == UNIT_KIND_LEADER;
    if (leader) detach_leader(unit);
    if (remove_from_area(area, u.slot, unit) == -1) return kUnitNotInItsBox;
    const bool always_pool = special(unit, SPECIAL_GUERRILLA) || special(unit, SPECIAL_INSURRECTION) ||
                             special(unit, SPECIAL_FREIKORPS);
    int place = LOCATION_FORCE_POOL;
    // The branches pick the destination, which starts as the force pool. A feudal, insurrection or
    // Cossack unit keeps that default outside January, even in setup; in January it falls through
    // to the tests that apply to every other unit.
    if (special_removal && game_state.month != kJanuary) {
        unassign_leader(unit);
    } else if (current_phase_type() == PHASE_SETUP || newly_controlled(u)) {
        place = LOCATION_UNPLACED;
    } else if (leader) {
        // A leader that is neither in setup nor of a newly controlled nation ends here with its
        // own result, before the steps that settle area control.
        u.area = LOCATION_FORCE_POOL;
        u.slot = LOCATION_FORCE_POOL;
        mark_unit_changed(unit);
        return kLeaderWentToPool;
    } else {
        unassign_leader(unit);
    }
    // This overrides the setup branch: a guerrilla without strength removed in setup is first
    // given LOCATION_UNPLACED and then sent to the pool after all.
    if (always_pool) place = LOCATION_FORCE_POOL;
    u.area = place;
    u.slot = place;
    mark_unit_changed(unit);
    mark_area_changed(area);
    // Control is resolved after the unit has left, so the unit no longer counts as standing there.
    // The message buffer is read only afterwards, and an empty one adds no headline.
    resolve_area_control(area);
    if (message_buffer[0] != 0) add_headline(message_buffer);
    // Deleting the counter comes last because the steps above still read and write the unit's
    // record.
    if (unit_kind(unit) == UNIT_KIND_GARRISON) delete_unit_counter(unit);
    return kUnitTakenOffMap;
}

}  // namespace

int remove_unit_to_pool(int unit, int nation, int area)
{
    if (!unit_info.used(unit)) return kErrorNoUnit;
    mark_unit_changed(unit);
    if (const int refusal = removal_refusal(unit, nation); refusal != -1) return refusal;
    const bool special_removal =
        special(unit, SPECIAL_FEUDAL) || special(unit, SPECIAL_INSURRECTION) || special(unit, SPECIAL_COSSACK);
    const int phase = current_phase_type();
    // This branch returns before the map-action check and take_off_map, so the depot keeps its
    // place and loses just its garrison factors. One without such factors is refused.
    if (unit_kind(unit) == UNIT_KIND_DEPOT && phase == PHASE_BUILDS) {
        if (!unit_has_garrison_factors(unit)) return kErrorNotThisUnit;
        if (!confirm(nation, bounded_text("Demobilize %s Depot", get_unit_display_name(unit)), "Proceed?"))
            return kOrderUnchanged;
        clear_garrison_factors(unit);
        return kOrderDone;
    }
    const int check = check_map_action_on(special_removal ? kMapActionRemoveSpecialToPool : kMapActionRemoveToPool,
                                          nation, nation, unit, area);
    // The "still has factors" line is let through because give_up_factors settles that case later,
    // once the nation has agreed.
    if (check != -1 && check != kErrorStillHasFactors) return check;
    if (phase == PHASE_LAND_MOVE && (special(unit, SPECIAL_FEUDAL) || special(unit, SPECIAL_INSURRECTION) ||
                                     special(unit, SPECIAL_FREIKORPS)))
        return stand_down(unit, nation);
    std::string question = bounded_text("Remove %s.", get_unit_display_name(unit));
    if (phase == PHASE_SETUP)
        question = "Remove Unit. (Unit Can Still Be Placed.)";
    else if (unit_kind(unit) == UNIT_KIND_LEADER)
        question = "After Removal, You Will Be Able To Place This Unit Next Month!";
    // Here only ANSWER_NO stops the order, whereas confirm goes on only with ANSWER_YES.
    if (ask_yes_no(nation, question, "Proceed With Removal?") == ANSWER_NO) return kOrderUnchanged;
    // A result of -1 means the unit still has strength. Special removals skip this step, so a
    // Cossack with factors goes straight to take_off_map.
    if (!special_removal && unit_has_no_strength(unit) == -1) {
        if (const int given_up = give_up_factors(unit, nation); given_up != kOrderDone) return given_up;
    }
    return take_off_map(unit, special_removal);
}

}  // namespace ardensk
