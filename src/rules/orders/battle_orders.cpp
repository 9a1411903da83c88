/*
 * Carries out the orders that start, load or finish battles: port and naval attacks, attacks on
 * neutral carriers, awaited battle files and assaults on besieged cities. The assault takes the
 * longest path: it finds the besieger, brings engaged units up to the city, runs its checks, and
 * in the land combat phase lets the assault roll lead to a continued siege, a surrender or a
 * battle. Most orders return an outcome code or a success flag. Area, unit and battle tables are
 * shared with the combat code and changed in place.
 */
#include "rules/orders/battle_orders.h"

#include "combat/battle_creation.h"
#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "combat/battle_record.h"
#include "combat/battle_start.h"
#include "combat/battle_window_steps.h"
#include "combat/city_assault.h"
#include "combat/phase_battles.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_queries.h"
#include "rules/diplomacy/cessions.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/movement/unit_halts.h"
#include "rules/movement/unit_moves.h"
#include "rules/orders/order_outcomes.h"

namespace ardensk {

namespace {

// assault_besieged_city returns these in place of an order outcome; the first check that fails
// decides which.
constexpr int kErrorNotEngaged = 29;
constexpr int kErrorNoBesiegers = 92;
constexpr int kErrorForaged = 74;
constexpr int kErrorAlreadyAssaulted = 91;
constexpr int kErrorNothingToAssault = 90;
constexpr int kGarrisonSurrenders[] = {7, 12};  // the garrison orders that give up the city

// The battle of the area's slot 0 becomes the assault on its city and is
// fought in the battle window; a won assault brings the attacker's city
// box units out into the field.
void fight_assault_battle(int area)
{
    // Order matters: old combat state goes first, then the area is marked and its battles are
    // created, and only then does slot 0 hold the battle that is turned into the assault.
    reset_combat_state();
    mark_battle_areas(area);
    create_phase_battles(current_phase_type(), area);
    BATTLE& b = battles[area][0];
    b.day = 1;
    b.round = 0;
    b.type = BATTLE_TYPE_GARRISON_ATTACK;
    // The loan lasts until the function returns and so covers the battle; -1 is passed when the
    // defender's seat is not lent.
    const SeatLoan loan(defender_seat_lent_for_battle(area, 0) ? b.defender : -1);
    fight_prepared_battle(area, 0);
    // The second test matters when winner and attacker are both -1: they would be equal although
    // nobody won.
    if (b.winner != b.attacker || b.winner < 0) return;
    for (int i : unit_info.used_indices()) {
        COUNTER& u = unit_info[i];
        if (u.area != area) continue;
        // Each city box empties into the field box of the same side, so the two groups do not mix.
        if (u.slot == AREALOC_CITY_OPPOSING) {
            move_unit(i, area, AREALOC_FIELD_OPPOSING);
            mark_unit_changed(i);
        } else if (u.slot == AREALOC_CITY_FIRST) {
            move_unit(i, area, AREALOC_FIELD_FIRST);
            mark_unit_changed(i);
        }
    }
}

bool besiegers_engaged(int area, int field_first, int field_opposing)
{
    return (field_opposing > 0 && location_has_engaged_unit(area, AREALOC_FIELD_OPPOSING)) ||
           (field_first > 0 && location_has_engaged_unit(area, AREALOC_FIELD_FIRST));
}

// Whether the city of the area holds something the besieger may assault.
bool city_holds_enemy(int besieger, int area, int unit)
{
    const AINFO& a = ainfo[area];
    // A city held by a minor is judged by the power that controls the minor.
    const int holder = is_major_power(a.city_controller) ? a.city_controller : controlling_power(a.city_controller);
    if (count_nation_units_in_box(holder, area, AREALOC_CITY_OPPOSING) != 0 ||
        count_nation_units_in_box(holder, area, AREALOC_CITY_FIRST) != 0)
        return true;
    const int garrison = find_nation_garrison_in_area(-1, area);
    // Once a garrison is found, war with its nation alone decides. The enemy factors seen by the
    // chosen unit are asked only when there is no garrison.
    if (unit_info.used(garrison)) return at_war(besieger, unit_info[garrison].nation);
    return unit_info.used(unit) && sum_enemy_city_factors(unit_info[unit].nation, area) >= 1;
}

// The breach, the surrender, or the siege going on after the assault roll.
void resolve_assault(int nation, int area)
{
    AINFO& a = ainfo[area];
    int result = assault_city(nation, area);
    // The assault has already been rolled and has had its effects; the developer switch replaces
    // only the result.
    if (developer_switches_active() && developer_dice_switches().auto_breach) result = ASSAULT_BREACHED;
    if (result != ASSAULT_BREACHED) {
        // Without a breach the pending battle is dropped and the area stays under siege.
        a.battle_pending = 0;
        a.siege = 1;
        clear_battle(area, 0);
        return;
    }
    // The garrison's orders come first: if they give up the city, no battle is fought.
    if (!surrender_by_garrison_orders(area, nation)) fight_assault_battle(area);
}

}  // namespace

bool surrender_by_garrison_orders(int area, int nation)
{
    const int orders = get_garrison_orders(area);
    if (orders != kGarrisonSurrenders[0] && orders != kGarrisonSurrenders[1]) return false;
    area_surrenders(area, nation);
    return true;
}

int port_attack_defender(int attacker, int area)
{
    // An enemy nation in the port box comes first. Failing that, a unit lent by an enemy makes its
    // lender the defender; -1 when there is neither.
    const int defender = find_enemy_nation_in_box(attacker, area, AREALOC_PORT);
    if (defender != -1) return defender;
    const int lent = find_unit_lent_by_enemy(attacker, area);
    return lent != -1 ? unit_info[lent].lender : -1;
}

int attack_port(int attacker, int defender, int area, int attacking_unit)
{
    // Lent units go back to their enemy owners before the battle is set up, so they do not stand
    // on the attacker's side in it.
    return_units_lent_by_enemies(attacker, area);
    return setup_port_attack_battle(area, attacker, defender, attacking_unit) == 0 ? kOrderPortAttackNotCreated : kOrderDone;
}

bool start_naval_attack(int nation, int enemy, int area, int slot)
{
    // The units are halted only once the battle exists; a failed setup leaves their movement
    // untouched.
    if (setup_battle(area, nation, enemy, BATTLE_TYPE_NAVAL) == 0) return false;
    halt_units_at(nation, area, slot, 1, 1);
    return true;
}

bool attack_neutral_carrier(int attacker, int carrier, int nation, int area)
{
    // War is declared before the battle is set up, and the declaration stands even when the setup
    // fails.
    execute_dow(attacker, carrier);
    return setup_battle(area, nation, carrier, BATTLE_TYPE_NAVAL) != 0;
}

int take_awaited_battle_result(int area, int slot, const std::string& path)
{
    // The chosen file is taken only when it is the awaited battle's.
    if (load_chosen_battle_file(area, slot, path, 0) != 1) return kOrderBattleFileNotLoaded;
    // Read after the load, which brings in the state of the battle. One that has not reached its
    // last step is not concluded.
    if (combat_step != kCombatStepOver || find_battle(area, slot) == nullptr) return kOrderBattleNotConcluded;
    conclude_battle(area, slot);
    return kOrderDone;
}

void start_pending_battle(int nation, int area, int slot)
{
    // Cleared so that start_battle does not take over a resumed mark left from an earlier battle.
    combat_block.resumed = 0;
    start_battle(nation, area, slot);
}

int assault_besieged_city(int nation, int area, int unit)
{
    // The opposing field box has precedence; the first field box is asked only when that one has
    // no majority nation.
    int besieger = box_majority_nation(area, AREALOC_FIELD_OPPOSING);
    if (besieger == -1) besieger = box_majority_nation(area, AREALOC_FIELD_FIRST);
    if (besieger == -1 || (!is_major_power(besieger) && controlling_power(besieger) != nation)) return kOrderUnchanged;
    if (!city_holds_enemy(besieger, area, unit)) return kErrorNothingToAssault;

    // Counts and the engaged flag are taken before the move below, which empties field boxes. Read
    // afterwards, they could miss the besiegers now standing at the city.
    const int field_opposing = count_nation_units_in_box(besieger, area, AREALOC_FIELD_OPPOSING);
    const int field_first = count_nation_units_in_box(besieger, area, AREALOC_FIELD_FIRST);
    const bool engaged = besiegers_engaged(area, field_first, field_opposing);
    if (engaged) {
        // Engaged besiegers go up to the walls before anything else is judged.
        if (field_opposing > 0 && !location_has_foraged_unit(area, AREALOC_FIELD_OPPOSING))
            move_units_between(-1, area, AREALOC_FIELD_OPPOSING, area, AREALOC_CITY_OPPOSING);
        if (field_first > 0 && !location_has_foraged_unit(area, AREALOC_FIELD_FIRST))
            move_units_between(-1, area, AREALOC_FIELD_FIRST, area, AREALOC_CITY_FIRST);
    }
    AINFO& a = ainfo[area];
    if (!engaged) return kErrorNotEngaged;
    if (field_opposing == 0 && field_first == 0) return kErrorNoBesiegers;
    // Foraged units kept their box in the field, and one such box refuses the assault, although
    // the other box may already have gone up to the city.
    if (location_has_foraged_unit(area, AREALOC_FIELD_OPPOSING) || location_has_foraged_unit(area, AREALOC_FIELD_FIRST))
        return kErrorForaged;
    if (a.siege_battle_done) return kErrorAlreadyAssaulted;
    // The city boxes are examined after the move, because the besiegers now stand there facing the
    // enemy.
    if (!enemy_faces_box(besieger, area, AREALOC_CITY_OPPOSING, 0) && !enemy_faces_box(besieger, area, AREALOC_CITY_FIRST, 0) &&
        sum_enemy_city_factors(nation, area) == 0)
        return kErrorNothingToAssault;

    // Set before the roll and whatever its result, so a repeated order ends at the check above.
    // Outside the land combat phase the order is still reported as done, but nothing is rolled.
    a.siege_battle_done = 1;
    mark_area_changed(area);
    if (current_phase_type() == PHASE_LAND_COMBAT) resolve_assault(nation, area);
    return kOrderDone;
}

}  // namespace ardensk
