#include "combat/battle_loss_passes.h"

#include <algorithm>
#include <vector>

#include "combat/battle_loss_allocation.h"
#include "combat/combat_step_machine.h"
#include "combat/round_groups.h"
#include "model/areas/area_unit_sums.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/battle_records.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// What the scan does after a unit: go on with the next unit, or begin the
// nation's units again from the lowest.
enum class ScanNext { next_unit, restart };

struct LossRun {
    int area = -1;
    int slot = -1;
    int side = 0;
    int nation = -1;       ///< the side's nation, whose field foot guards its cavalry
    LossAllocation kind = LossAllocation::battle_window;
    bool pursuit = false;  ///< losses cost blocks and count as pursuit losses
    int row = -1;          ///< the day's row of the casualty table, -1 none
    int round = -1;        ///< the round entry land losses go to, -1 none
    int owed = 0;          ///< losses still to place
    int light_share = 0;   ///< of them, what light ships must take
    int type = FACTOR_MILITIA;
};

int factors(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_current]; }

bool turkey_or_austria(int nation) { return nation == MAJOR_TURKEY || nation == MAJOR_AUSTRIA; }

// Factors one loss costs.
int loss_cost(const LossRun& run, int type)
{
    if (!run.pursuit) return 1;
    if (type == FACTOR_MILITIA) return 6;
    if (type == FACTOR_GUARD || type == FACTOR_INFANTRY || type == FACTOR_ARTILLERY) return 3;
    return 1;
}

void record_loss(const LossRun& run, int type, int count)
{
    combat_block.combat_loss_table[type] += count;
    if (run.pursuit) {
        combat_block.side_eliminated_factors[run.side][type] += count;
        return;
    }
    // Ship losses stand in the day's first round.
    const int round = type >= FACTOR_FIRST_SHIP ? 0 : run.round;
    if (run.row >= 0 && round >= 0 && round < kRoundsPerDay)
        combat_block.day_casualties[run.row][run.side][round][type] += count;
}

// The unit pays `losses` of the owed losses with factors of the type.
void take(LossRun& run, int unit, int type, int losses)
{
    const int count = losses * loss_cost(run, type);
    std::int8_t& current = unit_info[unit].factors[type][COUNTER::factor_current];
    current = static_cast<std::int8_t>(current - count);
    mark_unit_changed(unit);
    record_loss(run, type, count);
    run.owed -= losses;
}

// The common way of paying with one type: everything owed at once when the
// unit holds enough; in pursuit one block when it holds one; otherwise one
// factor, after which the scan begins again (cavalry always pays so).
ScanNext pay(LossRun& run, int unit, int type)
{
    const int have = factors(unit, type);
    const int cost = loss_cost(run, type);
    if (have >= cost * run.owed) {
        take(run, unit, type, run.owed);
        return ScanNext::next_unit;
    }
    if (run.pursuit && type != FACTOR_CAVALRY) {
        if (have >= cost) take(run, unit, type, 1);
        return ScanNext::next_unit;
    }
    if (have <= 0) return ScanNext::next_unit;
    take(run, unit, type, 1);
    return ScanNext::restart;
}

// A type of which the unit must give up all before the next type comes:
// militia, guard, artillery and the ship types. True when the scan goes
// on with this unit's later steps (the type moved on); `next` says what
// happens otherwise.
bool pay_until_gone(LossRun& run, int unit, int type, int then, ScanNext& next)
{
    next = pay(run, unit, type);
    if (factors(unit, type) <= 0) run.type = then;
    return next == ScanNext::next_unit && run.owed > 0 && run.type == then;
}

ScanNext pay_infantry(LossRun& run, int unit, bool& goes_on)
{
    goes_on = false;
    const int have = factors(unit, FACTOR_INFANTRY);
    if (have >= loss_cost(run, FACTOR_INFANTRY) * run.owed) {
        take(run, unit, FACTOR_INFANTRY, run.owed);
        return ScanNext::next_unit;
    }
    if (run.pursuit) {
        if (have >= loss_cost(run, FACTOR_INFANTRY)) take(run, unit, FACTOR_INFANTRY, 1);
    } else if (have >= 2) {
        take(run, unit, FACTOR_INFANTRY, have);
        run.type = FACTOR_GUARD;
        return ScanNext::restart;
    } else if (have == 1) {
        take(run, unit, FACTOR_INFANTRY, 1);
        return ScanNext::restart;
    }
    if (factors(unit, FACTOR_INFANTRY) > 0) return ScanNext::next_unit;
    run.type = FACTOR_GUARD;
    goes_on = true;
    return ScanNext::next_unit;
}

ScanNext pay_cavalry(LossRun& run, int unit)
{
    if (combat_block.cavalry_loss_due[run.side] != 0 && factors(unit, FACTOR_CAVALRY) > 0) {
        take(run, unit, FACTOR_CAVALRY, 1);
        combat_block.cavalry_loss_due[run.side] = 0;
        return ScanNext::restart;
    }
    // Cavalry stands back while the nation still has foot in the field.
    if (sum_field_infantry_militia(run.nation, run.area) == 0 && pay(run, unit, FACTOR_CAVALRY) == ScanNext::restart)
        return ScanNext::restart;
    run.type = FACTOR_MILITIA;
    return ScanNext::next_unit;
}

ScanNext pay_light_ships(LossRun& run, int unit)
{
    const int have = factors(unit, FACTOR_LIGHT_SHIPS);
    if (run.light_share > 0 && have > 0) {
        if (have < run.light_share) {
            take(run, unit, FACTOR_LIGHT_SHIPS, 1);
            --run.light_share;
            return ScanNext::restart;
        }
        take(run, unit, FACTOR_LIGHT_SHIPS, std::min(run.light_share, run.owed));
        run.light_share = 0;
    }
    run.type = FACTOR_HEAVY_SHIPS;
    return ScanNext::next_unit;
}

// One unit through the troop-type steps in their order; each step runs
// only while its type is the current one, and a step may hand on to the
// next within the same unit.
ScanNext pay_unit(LossRun& run, int unit)
{
    ScanNext next = ScanNext::next_unit;
    if (run.type == FACTOR_MILITIA && !pay_until_gone(run, unit, FACTOR_MILITIA, FACTOR_INFANTRY, next)) return next;
    if (run.type == FACTOR_INFANTRY && turkey_or_austria(unit_info[unit].nation) &&
        (unit_has_special_type(unit, SPECIAL_FEUDAL) || unit_has_special_type(unit, SPECIAL_INSURRECTION)) &&
        factors(unit, FACTOR_INFANTRY) > 0) {
        // Feudal and insurrection levies give their infantry up as militia do.
        next = pay(run, unit, FACTOR_INFANTRY);
        if (next == ScanNext::restart || run.owed <= 0 || factors(unit, FACTOR_INFANTRY) > 0) return next;
    }
    if (run.type == FACTOR_INFANTRY) {
        bool goes_on = false;
        next = pay_infantry(run, unit, goes_on);
        if (!goes_on) return next;
    }
    if (run.type == FACTOR_GUARD && !pay_until_gone(run, unit, FACTOR_GUARD, FACTOR_ARTILLERY, next)) return next;
    if (run.type == FACTOR_ARTILLERY && !pay_until_gone(run, unit, FACTOR_ARTILLERY, FACTOR_CAVALRY, next))
        return next;
    if (run.type == FACTOR_CAVALRY && (next = pay_cavalry(run, unit)) == ScanNext::restart) return next;
    if (run.owed <= 0) return ScanNext::next_unit;
    if (run.type == FACTOR_LIGHT_SHIPS && (next = pay_light_ships(run, unit)) == ScanNext::restart) return next;
    if (run.owed <= 0) return ScanNext::next_unit;
    if (run.type == FACTOR_HEAVY_SHIPS && !pay_until_gone(run, unit, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS, next))
        return next;
    if (run.type == FACTOR_TRANSPORTS) pay_until_gone(run, unit, FACTOR_TRANSPORTS, FACTOR_LIGHT_SHIPS, next);
    return next;
}

// The type of the next pass, by the last unit the pass examined.
int next_pass_type(const LossRun& run, int last_unit)
{
    const bool militia_left = last_unit != -1 && factors(last_unit, FACTOR_MILITIA) > 0;
    const bool levies = last_unit != -1 && turkey_or_austria(unit_info[last_unit].nation);
    const bool window = run.kind == LossAllocation::battle_window;
    const bool back_to_militia = militia_left && !(window && run.pursuit);
    switch (run.type) {
    case FACTOR_GUARD: return back_to_militia ? FACTOR_MILITIA : (levies ? FACTOR_CAVALRY : FACTOR_ARTILLERY);
    case FACTOR_INFANTRY: return back_to_militia ? FACTOR_MILITIA : FACTOR_GUARD;
    case FACTOR_MILITIA: return levies ? FACTOR_ARTILLERY : FACTOR_INFANTRY;
    case FACTOR_ARTILLERY:
        if (back_to_militia) return FACTOR_MILITIA;
        return levies && (!window || run.pursuit) ? FACTOR_INFANTRY : FACTOR_CAVALRY;
    case FACTOR_CAVALRY: return FACTOR_LIGHT_SHIPS;
    case FACTOR_LIGHT_SHIPS: return FACTOR_HEAVY_SHIPS;
    case FACTOR_HEAVY_SHIPS: return FACTOR_TRANSPORTS;
    default: return FACTOR_MILITIA;
    }
}

// The side's fighting units but leaders, by nation in descending number,
// each nation's in ascending unit order.
std::vector<std::vector<int>> units_by_nation(const LossRun& run)
{
    std::vector<std::vector<int>> groups(kNationCount);
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_info.used(unit) || unit_is_kind(unit, UNIT_KIND_LEADER)) continue;
        if (is_unit_in_battle_side(run.area, run.slot, run.side, unit) != 1) continue;
        const int nation = unit_info[unit].nation;
        if (nation >= 0 && nation < kNationCount) groups[nation].push_back(unit);
    }
    std::reverse(groups.begin(), groups.end());
    std::erase_if(groups, [](const std::vector<int>& g) { return g.empty(); });
    return groups;
}

// One pass; the last unit examined, -1 none.
int run_pass(LossRun& run, const std::vector<std::vector<int>>& groups)
{
    int last = -1;
    for (const std::vector<int>& units : groups) {
        for (std::size_t i = 0; i < units.size() && run.owed > 0;) {
            last = units[i];
            i = pay_unit(run, units[i]) == ScanNext::restart ? 0 : i + 1;
        }
        if (run.owed <= 0) break;
    }
    return last;
}

int first_type(const BATTLE& b, const LossRun& run)
{
    if (is_naval_battle_type(b.type) || b.type == 11) return FACTOR_LIGHT_SHIPS;
    if (combat_block.cavalry_loss_due[run.side] != 0 && find_side_unit_with_cavalry(run.area, run.slot, run.side) != -1)
        return FACTOR_CAVALRY;
    return FACTOR_MILITIA;
}

// Losses the passes left although units could still take them: the type
// order of a pass can circle without reaching a type the side holds (for
// Turkey and Austria militia hands on to artillery, artillery to cavalry,
// cavalry back to militia). They are taken in troop order, a loss at a
// time, by the same costs and the same reserve of cavalry.
void sweep_remaining_losses(LossRun& run, const std::vector<std::vector<int>>& groups)
{
    constexpr int kOrder[] = {FACTOR_MILITIA,   FACTOR_INFANTRY,    FACTOR_GUARD,      FACTOR_ARTILLERY,
                              FACTOR_CAVALRY,   FACTOR_LIGHT_SHIPS, FACTOR_HEAVY_SHIPS, FACTOR_TRANSPORTS};
    for (const std::vector<int>& units : groups) {
        for (const int unit : units) {
            for (const int type : kOrder) {
                if (type == FACTOR_CAVALRY && sum_field_infantry_militia(run.nation, run.area) > 0) continue;
                while (run.owed > 0 && factors(unit, type) >= loss_cost(run, type)) take(run, unit, type, 1);
            }
        }
    }
}

void retally(int area, int slot)
{
    tally_battle_side_factors(area, slot);
    sum_side_land_strengths(area, slot);
}

}  // namespace

void allocate_side_losses(int area, int slot, int side, LossAllocation kind)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return;
    LossRun run;
    run.area = area;
    run.slot = slot;
    run.side = side;
    run.nation = battle_side_nation(*b, side);
    run.kind = kind;
    const bool window = kind == LossAllocation::battle_window;
    const bool pursuit_step = combat_step >= STEP_ATTACKER_PURSUIT && combat_step <= STEP_DEFENDER_PURSUED;
    run.pursuit = b->round == 4 || (window && pursuit_step);
    run.row = battle_day_row(*b);
    run.round = window ? b->round - 1 : b->round;
    if (run.row >= 0 && run.round >= 0 && run.round < kRoundsPerDay)
        for (std::int32_t& entry : combat_block.day_casualties[run.row][side][run.round]) entry = 0;

    clear_combat_loss_table();
    run.owed = std::max(combat_block.losses_owed[side], 0);
    run.light_share = std::max(combat_block.light_ship_losses_allowed[side], 0);
    run.type = first_type(*b, run);
    const std::vector<std::vector<int>> groups = units_by_nation(run);
    for (int pass = 0; pass < kMostLossPasses && run.owed > 0; ++pass) {
        const int last = run_pass(run, groups);
        if (run.owed > 0) run.type = next_pass_type(run, last);
    }
    if (run.owed > 0) sweep_remaining_losses(run, groups);
    combat_block.losses_owed[side] = 0;
    retally(area, slot);
    // Losses nobody could take are dropped and the window's steps stay.
    if (run.owed > 0) return;
    if (window && run.pursuit) {
        if (combat_step == STEP_ATTACKER_PURSUED) combat_step = STEP_ATTACKER_DONE;
        else if (combat_step == STEP_DEFENDER_PURSUED) combat_step = STEP_DEFENDER_DONE;
    }
}

}  // namespace ardensk
