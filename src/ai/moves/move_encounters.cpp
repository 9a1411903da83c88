// What a computer move meets in the areas it enters: interception at sea
// and the forced run out of a blockaded port, with their battles (fought
// by the computer when both sides are its, else in the battle window), and
// on land captures, insurrection corps, sieges and unprotected depots.
#include "ai/moves/move_encounters.h"

#include <string>

#include "combat/battle_creation.h"
#include "combat/battle_lists.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/computer_battle.h"
#include "combat/interception.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/areas/sieges.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_host.h"
#include "model/session/sounds.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/areas/port_searches.h"
#include "rules/areas/siege_moves.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/move_battles.h"
#include "rules/movement/move_step_rules.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_halts.h"
#include "rules/movement/unit_moves.h"
#include "rules/orders/city_orders.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {

constexpr int kForcePool = -5;
constexpr int kUsedEnemyDepot = 4;

enum class SiegeStart { refused, no_city_box, begun };

SiegeStart siege_start(int nation, int unit, int area)
{
    if (check_area_entry_rules(unit, area) < 1) return SiegeStart::refused;
    const COUNTER& u = unit_info[unit];
    if (u.area != area || controlling_power(u.nation) != nation) return SiegeStart::refused;
    if (unit_kind(unit) != UNIT_KIND_CORPS) return SiegeStart::refused;
    if (sum_enemy_land_factors_in_area(nation, area) != 0 || count_enemy_corps_in_area(nation, area) != 0)
        return SiegeStart::refused;
    if (sum_enemy_city_factors(nation, area) <= 0) return SiegeStart::refused;
    const int held = enemy_city_box(nation, area);
    if (held == -1) return SiegeStart::no_city_box;
    begin_siege(unit, area, held == AREALOC_CITY_FIRST ? AREALOC_CITY_OPPOSING : AREALOC_CITY_FIRST);
    return SiegeStart::begun;
}

// Fights the prepared battle of the area's slot 0 in the battle window; in
// e-mail play a defender with nothing to decide has its seat lent to the
// computer for the battle (its seat record is left as it is).
void fight_in_window(int area)
{
    BATTLE& b = battles[area][0];
    const SeatLoan loan(defender_seat_lent_for_battle(area, 0) ? b.defender : -1);
    b.day = 1;
    b.round = 0;
    fight_prepared_battle(area, 0);
}

// The battle's record after the window: the slot while it stands, else the
// copy the conclusion kept.
const BATTLE& fought_battle(int area)
{
    return battles[area][0].in_use() ? battles[area][0] : last_battle;
}

AiStepOutcome intercepted(AiMoveWalk& walk, int next, int interceptor, int from_area)
{
    bring_interceptors_to(next, interceptor, from_area);
    int lender = -1;
    int owner = -1;
    move_stack_owner(lender, owner);
    if (lender != -1) walk.nation = lender;
    if (!prepare_interception_battle(next, interceptor, walk.nation)) return AiStepOutcome::end;
    if (both_computer_players(game_state.current_nation, interceptor) == 2) {
        ai_resolve_battle(walk.nation, next, 0);
        return AiStepOutcome::go_on;
    }
    // The interceptors have left their area: it is drawn without them.
    game_host().redraw_area_counters(from_area);
    play_sound(SOUND_NAVAL_BATTLE_INTRO);
    battles[next][0].attacker = interceptor;
    battles[next][0].defender = walk.nation;
    fight_in_window(next);
    const BATTLE& b = fought_battle(next);
    post_battle_retreats(next, 0, b.winner == b.attacker ? 1 : 0);
    ainfo[next].battle_pending = 0;
    return AiStepOutcome::end;
}

// The stack leaves a port whose blockaders are at war with it: it runs
// the blockade in a battle, or sails on freely when they have no ships.
AiStepOutcome run_blockade(AiMoveWalk& walk, int next)
{
    const int start = walk.start_area;
    if (enemy_naval_strength(walk.nation, start) == 0) {
        ainfo[start].battle_pending = 0;
        return AiStepOutcome::next_step;
    }
    ainfo[start].battle_pending = 1;
    walk.destination = AREA_FIND_CLOSEST_FRIENDLY_PORT(walk.nation, start);
    const COUNTER& lead = unit_info[walk.unit];
    setup_interception_battle(start, -1, walk.unit, 1, lead.area, lead.slot, walk.destination, AREALOC_PORT);
    BATTLE& b = battles[start][0];
    b.type = BATTLE_TYPE_INTERCEPTION;
    if (both_computer_players(b.attacker, b.defender) == 2) {
        ai_resolve_battle(game_state.current_nation, start, 0);
        return AiStepOutcome::end;
    }
    play_sound(SOUND_NAVAL_BATTLE_INTRO);
    const int defender = b.defender;
    fight_in_window(start);
    if (is_computer_player(defender) == 1 && battles[start][0].in_use()) conclude_battle(start, 0);
    // The map after the battle: the port and the sea the run was bound for.
    game_host().redraw_map();
    game_host().redraw_area_counters(start);
    game_host().redraw_area_counters(next);
    return AiStepOutcome::end;
}

void capture_unprotected_leader(int nation, int area)
{
    const int leader = find_unprotected_enemy_leader(nation, area);
    // Moving it to the force pool takes it off its area's list as well.
    if (unit_info.used(leader)) move_leader(leader, kForcePool, kForcePool);
}

bool raises_insurrection(int unit, int area)
{
    COUNTER& m = unit_info[unit];
    const int home = ainfo[area].nation;
    if (home == m.nation || !is_major_power(home)) return false;
    if (!at_war(home, m.nation) || m.land_flag == 0) return false;
    if (release_reserves_on_entry(m.nation, home, area) != 1) return false;
    m.move_flag = 1;
    m.movement_points = 0;
    mark_unit_changed(unit);
    add_headline(bounded_text("%s Insurrection Corps Raised!", nation_name_of(home)));
    return true;
}

void relieve_siege(int unit, int area, int step)
{
    COUNTER& m = unit_info[unit];
    lift_siege_for_battle(area);
    m.movement_points = 0;
    m.move_flag = 1;
    m.moved_area = area;
    m.moved_slot = m.move_slots[step];
    mark_unit_changed(unit);
    clear_battle(area, 0);
    ainfo[area].battle_pending = 1;
    mark_area_changed(area);
}

bool destroy_unprotected_depot(int unit, int area)
{
    COUNTER& m = unit_info[unit];
    const int depot = find_unprotected_enemy_depot(m.nation, area);
    if (!unit_info.used(depot)) return false;
    destroy_captured_depot(depot, unit, game_state.current_nation);
    m.movement_points = 0;
    m.move_flag = 1;
    m.supply_state = kUsedEnemyDepot;
    return true;
}

}  // namespace

bool ai_begin_siege(int nation, int unit, int area)
{
    if (!unit_info.used(unit) || !ainfo.valid_index(area)) return false;
    return siege_start(nation, unit, area) == SiegeStart::begun;
}

AiStepOutcome ai_naval_step(AiMoveWalk& walk, int next)
{
    int interceptor = -1;
    int from_area = -1;
    if (try_interception(next, interceptor, from_area) != -1) {
        const AiStepOutcome outcome = intercepted(walk, next, interceptor, from_area);
        if (outcome != AiStepOutcome::go_on) return outcome;
    }
    const int start = walk.start_area;
    if (move_stack_formed != 0 && ainfo.valid_index(start) && ainfo[start].portblockade == 1 &&
        find_port_blockader_at_war(walk.nation, start) != -1)
        return run_blockade(walk, next);
    for (int member : move_stack)
        if (unit_info.used(member)) move_unit(member, next, AREALOC_PORT);
    walk.last_box = AREALOC_PORT;
    return AiStepOutcome::next_step;
}

AiStepOutcome ai_land_step(AiMoveWalk& walk, int next)
{
    const int mover = walk.last_moved;
    capture_unprotected_leader(unit_info[mover].nation, next);
    if (raises_insurrection(mover, next)) return AiStepOutcome::end;
    if (update_siege_on_entry(mover, next) != 0) {
        relieve_siege(mover, next, walk.step);
        return AiStepOutcome::next_step;
    }
    if (next == walk.destination && siege_start(walk.nation, mover, next) == SiegeStart::no_city_box)
        return AiStepOutcome::next_step;
    destroy_unprotected_depot(mover, next);
    return AiStepOutcome::next_step;
}

}  // namespace ardensk
