/*
 * Decides whether a fleet stack entering a sea area is intercepted, and brings intercepting fleets
 * over from a neighbouring area. try_interception calls roll_interception for the entered area and
 * then for its neighbours, stopping at the first success. roll_interception goes through the fleet
 * boxes of one area, drops those that may not act or whose orders hold them back, and rolls for
 * the others. The nation it leaves in InterceptionRoll then selects the fleets that move.
 */
#include "combat/interception.h"

#include <cstdio>
#include <vector>

#include "combat/naval_evasion.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/geography.h"
#include "model/context/developer_dice_switches.h"
#include "model/headlines/headline_log.h"
#include "model/queries/carrier_queries.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/loans.h"
#include "model/units/unit_queries.h"
#include "rules/areas/area_control.h"
#include "rules/diplomacy/war_declarations.h"
#include "rules/movement/carriers.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

// The order matters: boxes roll in this sequence and the first success ends the rolling.
constexpr int kFleetBoxes[] = {AREALOC_PORT, AREALOC_BLOCKADE, 7, 8, 9, 10, 11};

bool port_blockaded(int area) { return ainfo[area].port != 0 && ainfo[area].portblockade != 0; }

int ship_strength(int nation, int area)
{
    // A heavy ship factor counts as two light ones, so 3 heavy and 4 light make 10.
    return 2 * sum_fleet_factor_type(nation, area, FACTOR_HEAVY_SHIPS) +
           sum_fleet_factor_type(nation, area, FACTOR_LIGHT_SHIPS);
}

void deliver(int mover, int interceptor, const char* text)
{
    // Only when both sides are computer players does the text go to the headlines; otherwise it is
    // shown as a message.
    if (both_computer_players(mover, interceptor) != 0)
        add_headline(text);
    else
        show_game_message(game_state.current_nation, text, false);
}

// The box holds interceptors that may act against the stack at all.
bool may_intercept(int mover, int target, int from, int box, int n, bool enemy_cargo)
{
    // Enemy cargo lifts both this bar and the need for a war or a hostile unit below. The port and
    // battle tests after them hold in either case.
    if (find_unit_lent_by_non_enemy(mover, target) != -1 && !enemy_cargo) return false;
    if (!at_war(n, mover) && find_hostile_unit_in_area(n, target) == -1 && !enemy_cargo) return false;
    if (box == AREALOC_PORT && port_blockaded(from)) return false;
    return location_free_of_battle(from, box) == 1;
}

}  // namespace

// The result is cleared on entry and filled at each roll, so after a return of -1 it may still
// hold the last failed attempt.
int roll_interception(int mover, int target, int from, InterceptionRoll& out)
{
    out = InterceptionRoll{};
    if (!ainfo.used(target) || !ainfo.used(from)) return -1;
    const bool from_neighbour = from != target;
    // A neighbour with a port reaches the target only over a port link; one without a port is not
    // held to this.
    if (from_neighbour && ainfo[from].port != 0 && border_type(from, target) != BORDER_PORT_LINK) return -1;
    // Fleets shut in a blockaded port never intercept.
    if (port_blockaded(from)) return -1;

    const int mover_strength = ship_strength(mover, target);
    // Kept across the boxes of one call, so boxes that act only if matched add up: against a mover
    // of 10, a first box adding 6 stays put, and a second adding 5 acts at 11.
    int matched_strength = 0;
    for (int box : kFleetBoxes) {
        if (ainfo[from].loc_top[box] == -1) continue;
        const int n = box_majority_nation(from, box);
        if (n == -1 || n == mover) continue;
        const int cargo_nation = find_enemy_cargo_nation(mover, n, target);
        const bool enemy_cargo = cargo_nation != -1;
        if (!may_intercept(mover, target, from, box, n, enemy_cargo)) continue;

        int order = 0, evasion = 0;
        get_interception_need(from, box, order, evasion);
        // A box whose highest mode is 0 acts only within its own area.
        if (box_intercept_mode(from, box) == 0 && from_neighbour) continue;
        bool acts = false;
        if (order == INTERCEPT_IF_MATCHED) {
            matched_strength += ship_strength(n, from);
            acts = matched_strength >= mover_strength;
        } else if (order == INTERCEPT_NOT_UNLADEN_FOE) {
            // Enemy cargo is reason enough to act. Without it the box holds back only from a stack
            // it is at war with that has no carrier.
            acts = enemy_cargo || !(at_war(mover, n) && find_carrier_in_move_stack(mover, target) == -1);
        } else if (order == INTERCEPT_ALWAYS) {
            acts = true;
        }
        if (!acts) continue;

        int need = from_neighbour ? 2 : 4;
        const int modifier = find_leader_of_nation_in_area(from, n) != -1 ? -1 : 0;
        // Subtracting the -1 of a leader raises the need by one. The die must be below it, so a
        // neighbour succeeds on a 1, or on 1 and 2 with a leader; the target's own fleets succeed
        // on 1 to 3, or 1 to 4.
        need -= modifier;
        const int rolled = random(6) + 1;
        // The developer switch puts the die at 0, which is below either need. The result keeps the
        // number really rolled, while the messages show the 0.
        const int die = developer_switches_active() && developer_dice_switches().always_intercept ? 0 : rolled;
        out = InterceptionRoll{from, n, rolled, modifier};
        const char* need_text = from_neighbour ? "Need (0 or 1)" : "Need (0, 1, 2 or 3)";
        char text[512];
        if (die < need) {
            // War is declared before the interception is reported, and not for a box acting under
            // the matched order.
            if (enemy_cargo && (order == INTERCEPT_NOT_UNLADEN_FOE || order == INTERCEPT_ALWAYS)) {
                if (std::snprintf(text, sizeof text, "%s Is Carrying %s Forces\n%s Auto-DOW On %s. %s -3 PP",
                                  nation_name_of(mover), nation_name_of(cargo_nation), nation_name_of(n), nation_name_of(mover),
                                  nation_name_of(n)) < 0)
                    text[0] = '\0';
                show_game_message(-1, text, true);
                execute_dow(n, mover);
            }
            if (std::snprintf(text, sizeof text, "%s Intercepted From %s!\n%s Roll(%d), Mod(%d): Total(%d)",
                              nation_name_of(mover), ainfo[from].name, need_text, die, modifier, die + modifier) < 0)
                text[0] = '\0';
            ainfo[from].battle_pending = 1;
            deliver(mover, n, text);
            return n;
        }
        if (std::snprintf(text, sizeof text, "%s Interception Attempt From %s To %s!\n%s Roll(%d), Mod(%d): Total(%d)",
                          nation_name_of(n), ainfo[from].name, ainfo[target].name, need_text, die, modifier,
                          die + modifier) < 0)
            text[0] = '\0';
        deliver(mover, n, text);
    }
    battle_dice.rolled = 0;
    return -1;
}

int try_interception(int area, int& intercepting_nation, int& from_area)
{
    intercepting_nation = -1;
    from_area = -1;
    if (!ainfo.used(area) || ainfo[area].is_sea == 0 || ainfo[area].battle_pending != 0) return -1;
    int lender = -1, owner = -1;
    const int mover = move_stack_owner(lender, owner);
    InterceptionRoll roll;
    // Interceptors already in the entered area stay in their boxes, so no fleet is moved on this
    // path.
    if (roll_interception(mover, area, area, roll) != -1) {
        intercepting_nation = roll.nation;
        from_area = area;
        return intercepting_nation;
    }
    for (int neighbour : ainfo[area].neighbours) {
        if (!ainfo.used(neighbour) || roll_interception(mover, area, neighbour, roll) == -1) continue;
        // The fleets are listed first and moved afterwards, because moving them would change the
        // area while it is being walked.
        std::vector<int> fleets;
        // Fleets are taken from the whole neighbour, not just from the box that rolled, if they
        // belong to its nation, have standing orders and an intercept mode of -1.
        area_scan::each_unit_in(neighbour, [&](int unit, const COUNTER& u) {
            if (unit_kind(unit) == UNIT_KIND_FLEET && area_scan::belongs_to(u, roll.nation) && u.standing_orders > 0 &&
                u.intercept_mode == -1)
                fleets.push_back(unit);
        });
        for (int fleet : fleets) {
            move_unit(fleet, area, AREALOC_BLOCKADE);
            // With the target as its mode, the fleet no longer passes the test for -1 above and is
            // not picked again while the mode stands.
            unit_info[fleet].intercept_mode = area;
            mark_unit_changed(fleet);
        }
        intercepting_nation = roll.nation;
        from_area = neighbour;
        return intercepting_nation;
    }
    return -1;
}

}  // namespace ardensk
