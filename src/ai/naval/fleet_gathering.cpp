#include "ai/naval/fleet_gathering.h"

#include <vector>

#include "ai/moves/unit_moves.h"
#include "ai/naval/gathering_choice.h"
#include "combat/battle_creation.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/path_buffer.h"
#include "model/areas/port_blockades.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_rule_queries.h"
#include "rules/movement/execute_move_path.h"
#include "rules/movement/move_paths.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kSortie = 3;  ///< COUNTER.standing_orders of a computer fleet that is to fight at its target

bool has_port(int area) { return ainfo[area].port != PORT_NONE; }
bool blockaded_port(int area) { return has_port(area) && ainfo[area].portblockade == 1; }

// A fleet of the nation, or of a free state of it in good standing.
bool own_or_free_state_fleet(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (unit_kind(unit) != UNIT_KIND_FLEET) return false;
    return u.nation == nation || (controlling_power(u.nation) == nation && free_state_status(u.nation) >= 0);
}

// A fleet given the target while the gathering from one source is tried,
// with what it held before, so that it is released as it was.
struct HeldFleet {
    int unit;
    int order_area;
    int movement_points;
    int standing_orders;
};

HeldFleet as_it_stands(int unit)
{
    const COUNTER& u = unit_info[unit];
    return {unit, u.intercept_mode, u.movement_points, u.standing_orders};
}

// The nation's fleets of the area that a gathering may draw on: none
// where a battle is pending, unless the computer is to break out of a
// blockaded port there.
int source_fleets(int nation, int area)
{
    if (ainfo[area].battle_pending == 1 && !(is_computer_player(nation) == 1 && blockaded_port(area))) return 0;
    return count_nation_fleets_in_area(nation, area);
}

// Fleets already off the target's port count toward the strength while
// they fight its blockade or watch the crossing there. True when they alone
// give the strength wanted.
bool fleets_at_target(FleetGathering& g, std::vector<HeldFleet>& held)
{
    const int s = g.sea;
    if (!blockaded_port(s) && find_sea_link_to_enemy_neighbour(g.nation, s) == -1) return false;
    if (blockade_box_naval_strength(g.nation, s) == 0) return false;
    for (int unit : unit_info.used_indices()) {
        COUNTER& u = unit_info[unit];
        if (u.area != s || u.slot != AREALOC_BLOCKADE || !own_or_free_state_fleet(g.nation, unit)) continue;
        if (u.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] > 0 && g.wanted < 2) continue;
        held.push_back(as_it_stands(unit));
        u.intercept_mode = s;
        u.movement_points = 0;
        g.gathered += gathering_fleet_strength(u);
        if (g.wanted >= 0 && g.gathered >= g.wanted) return true;
    }
    return false;
}

// The free fleets blockading a port in the source area stand off to the
// first sea beside it that no enemy holds, out of the blockade box. At sea
// that box is a fleet box like the others, and its fleets stay.
void stand_off_blockaders(const FleetGathering& g)
{
    const int k = g.source;
    if (!has_port(k)) return;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.area != k || u.slot != AREALOC_BLOCKADE || !own_or_free_state_fleet(g.nation, unit)) continue;
        if (u.intercept_mode != -1 || u.movement_points != u.movement || u.movement_points <= 0) continue;
        for (int neighbour : ainfo[k].neighbours) {
            if (!ainfo.valid_index(neighbour) || neighbour == k || ainfo[neighbour].is_sea != 1) continue;
            if (enemy_naval_strength(g.nation, neighbour) != 0) continue;
            move_unit(unit, neighbour, AREALOC_PORT);
            break;
        }
    }
}

// Takes the fleet into the stack toward the target, along the route the
// tests left in the path buffer.
void take_fleet(FleetGathering& g, int unit, bool sortie)
{
    COUNTER& u = unit_info[unit];
    u.intercept_mode = g.sea;
    move_stack_formed = 1;
    if (sortie && is_computer_player(g.nation) == 1) u.standing_orders = kSortie;
    add_to_move_stack(unit);
    g.gathered += gathering_fleet_strength(u);
    // The route goes on from where the fleet stands this phase.
    if (path_step_of_area(unit) == -1) clear_move_path(unit);
    unit_orders_from_path(unit);
    copy_path_to_stack(unit);
}

// Moves the stack at its slowest member's pace; a computer's stack goes
// by the computer's own move toward that member's order area.
void move_gathered_stack()
{
    int slowest = -1;
    stack_movement_left(slowest, 0);
    if (!unit_info.used(slowest)) return;
    // The map's end of the move matters to a player's move only.
    MoveMapEnd unshown;
    if (execute_move_path(slowest, unit_info[slowest].intercept_mode, unshown) == MovePathResult::computer_moves) {
        const COUNTER& s = unit_info[slowest];
        ai_move_unit(s.nation, slowest, s.intercept_mode);
    }
}

void release(std::vector<HeldFleet>& held)
{
    for (const HeldFleet& h : held) {
        unit_info[h.unit].intercept_mode = h.order_area;
        unit_info[h.unit].movement_points = static_cast<std::int8_t>(h.movement_points);
        unit_info[h.unit].standing_orders = static_cast<std::int8_t>(h.standing_orders);
    }
    held.clear();
}

// Opens the naval battle at the target that the attack asks for: against
// an enemy fleet at sea, and against the blockade of a port. A pending
// mark is left only for a battle that could be set up.
void open_battles(const FleetGathering& g)
{
    const int s = g.sea;
    const auto open = [s](int attacker, int defender, int type) {
        const std::uint8_t before = ainfo[s].battle_pending;
        ainfo[s].battle_pending = 1;
        if (setup_battle(s, attacker, defender, type) == 0) ainfo[s].battle_pending = before;
    };
    const int enemy = find_enemy_fleet_at_sea(g.nation, s);
    if (enemy != -1 && count_nation_fleets_in_area(g.nation, s) > 0 && !has_port(s))
        open(g.nation, enemy, BATTLE_TYPE_NAVAL);
    if (!has_port(s)) return;
    const int blockader = find_port_blockader_at_war(g.nation, s);
    if (blockader != -1) open(g.nation, blockader, BATTLE_TYPE_PORT_ATTACK);
}

int finish(const FleetGathering& g)
{
    if (g.attack == 1 && g.gathered > 0) open_battles(g);
    return g.gathered;
}

FleetGathering start(int nation, int sea_area, int wanted, int attack, int mode, int transport)
{
    return FleetGathering{.nation = nation,
                          .target = sea_area,
                          .sea = sea_area,
                          .wanted = wanted,
                          .attack = attack,
                          .mode = mode,
                          .transport = transport,
                          .enemy_heavy = enemy_heavy_ships_at(nation, sea_area)};
}

// The gathering from one source area: true when its fleets sailed (or the
// fleets already at the target were enough), false when none sailed.
bool gather_from_source(FleetGathering& g, bool& done)
{
    std::vector<HeldFleet> held;
    clear_move_stack();
    if (fleets_at_target(g, held)) {
        done = true;
        return true;
    }
    stand_off_blockaders(g);
    // With no strength named the first fleet taken is enough.
    bool formed = false;
    const auto reached = [&] { return g.wanted < 0 ? formed : g.gathered >= g.wanted; };
    for (int unit : unit_info.used_indices()) {
        const HeldFleet before = as_it_stands(unit);
        if (one_source_choice(g, unit) != FleetChoice::take) {
            // A fleet found at the target itself waits there, held like the rest.
            if (unit_info[unit].intercept_mode != before.order_area) held.push_back(before);
            continue;
        }
        held.push_back(before);
        take_fleet(g, unit, g.attack == 1);
        formed = true;
        if (reached()) break;
    }
    if (!reached()) {
        release(held);
        g.gathered = 0;
        return false;
    }
    // A strength of 0 is reached before any fleet is taken: the scan goes
    // on to the next source until one sends a stack.
    if (!formed) return false;
    move_gathered_stack();
    return true;
}

}  // namespace

int ai_gather_fleets(int nation, int sea_area, int wanted, int attack, int mode, int transport)
{
    if (!nation_info.valid_index(nation) || !ainfo.valid_index(sea_area)) return 0;
    FleetGathering g = start(nation, sea_area, wanted, attack, mode, transport);
    int fleets[kAreaCount];
    for (int k = 0; k < kAreaCount; ++k) fleets[k] = ainfo.used(k) ? source_fleets(nation, k) : 0;
    for (int k = 0; k < kAreaCount; ++k) {
        if (fleets[k] <= 0 || (blockaded_port(k) && enemy_naval_strength(nation, k) > 0)) continue;
        g.source = k;
        bool done = false;
        if (gather_from_source(g, done)) {
            if (done) return g.gathered;
            break;
        }
    }
    return finish(g);
}

int ai_gather_fleets_for_mission(int nation, int sea_area, int wanted, int attack, int mode, int transport)
{
    if (sea_area == -1 || sea_area == 0 || !ainfo.valid_index(sea_area) || !nation_info.valid_index(nation)) return -1;
    if (!is_major_power(nation) && ainfo[sea_area].nation != nation) return -1;
    FleetGathering g = start(nation, sea_area, wanted, attack, mode, transport);
    int fleets[kAreaCount];
    for (int k = 0; k < kAreaCount; ++k) fleets[k] = ainfo.used(k) ? source_fleets(nation, k) : 0;
    const bool channel_watched =
        nation == MAJOR_GREAT_BRITAIN && find_sea_link_to_enemy_neighbour(MAJOR_GREAT_BRITAIN, 121) != -1;
    for (int k = 0; k < kAreaCount; ++k) {
        if (fleets[k] <= 0 || (k == 12 && channel_watched)) continue;
        g.source = k;
        clear_move_stack();
        bool formed = false;
        for (int unit : unit_info.used_indices()) {
            g.sea = g.target;
            const FleetChoice choice = mission_choice(g, unit);
            if (choice == FleetChoice::end_source) break;
            if (choice != FleetChoice::take) continue;
            take_fleet(g, unit, false);
            formed = true;
            if (g.wanted >= 0 && g.gathered >= g.wanted) break;
        }
        if (formed) move_gathered_stack();
        // With no strength named every fleet that passes sails.
        if (g.wanted >= 0 && g.gathered >= g.wanted) break;
    }
    return finish(g);
}

}  // namespace ardensk
