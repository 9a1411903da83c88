/*
 * Tells how far a side may commit its guard, and charges the cost of a commitment to the side's
 * units. guard_commitment_level gives the answer from the battle type, the nation and the guard
 * rule of the units. commit_guard does not ask for that level again, so its caller must pass a
 * commitment the side may make. It works on the shared combat_block, lowering the side's strengths
 * together with the factors.
 */
#include "combat/guard.h"

#include <cstdio>

#include "model/lookups/lookups_combat_mods.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/rules_library.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

int side_guards(int area, int slot, int side)
{
    return get_battle_factor_count(area, slot, side, FACTOR_GUARD, 0) +
           get_battle_factor_count(area, slot, side, FACTOR_GUARD, 1);
}

int current_guard(int unit) { return unit_info[unit].factors[FACTOR_GUARD][COUNTER::factor_current]; }

// The guard rule of a unit's nation, its lender's for a loaned unit.
int unit_guard_rule(int unit)
{
    const COUNTER& u = unit_info[unit];
    return nation_special_rule(u.lender != -1 ? u.lender : u.nation, SPECIAL_RULE_COMBAT);
}

// Calls visit(unit) for the units of the side's main group holding guard
// factors, in unit order.
template <typename Visit>
void each_guard_unit(const BATTLE& b, int side, Visit visit)
{
    // The bound on unit keeps the index inside the battle's per-side unit table.
    for (int unit : unit_info.used_indices())
        if (unit < kUnitCount && b.units[side][unit] != -1 && current_guard(unit) > 0) visit(unit);
}

}  // namespace

int guard_commitment_level(int area, int slot, int side)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side) || !is_guard_commitment_on()) return 0;
    if (b->type == BATTLE_TYPE_SIEGE || b->type == BATTLE_TYPE_GARRISON_ATTACK || b->type == BATTLE_TYPE_TRIVIAL)
        return 0;
    const int nation = side == 0 ? b->attacker : b->defender;
    if (nation == MAJOR_GREAT_BRITAIN || nation == MAJOR_SPAIN) return 0;
    tally_battle_side_factors(area, slot);
    const int guards = side_guards(area, slot, side);
    int rule = 0;
    // Each visit overwrites the rule, so the last guard unit in unit order decides for the whole
    // side. Without such a unit the rule stays 0 and no commitment is offered.
    each_guard_unit(*b, side, [&](int unit) { rule = unit_guard_rule(unit); });
    if (rule == 1 && guards > 0) return 1;
    if (rule == 2 && guards >= 1) return 2;
    return 0;
}

std::string commit_guard(int area, int slot, int side, int commitment)
{
    const BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !valid_side(side)) return {};
    const int guards = side_guards(area, slot, side);
    int cost = tb_commit_guard(commitment, side);
    combat_block.guard_commitment[side] = commitment;
    combat_block.guard_remaining[side] = guards - cost;
    // The cost cannot exceed the guard present: 3 guards at a cost of 2 leave 1, while 2 guards at
    // a cost of 4 pay 2 and leave 0.
    if (combat_block.guard_remaining[side] < 1) {
        cost = guards;
        combat_block.guard_remaining[side] = 0;
    }

    const int nation = side == 0 ? b->attacker : b->defender;
    // The text is made before the payment, because the loop below counts cost down and the label
    // must show the full amount.
    char text[256];
    if (std::snprintf(text, sizeof text, "%s %s / %s %d %s", nation_name_of(nation),
                      label_text(156).c_str(), label_text(109).c_str(), cost, label_text(110).c_str()) < 0)
        text[0] = '\0';

    each_guard_unit(*b, side, [&](int unit) {
        if (unit_guard_rule(unit) < 1) return;
        // The first unit is drained before the next one pays: with a cost of 3, units holding 2
        // and 4 end at 0 and 3.
        while (cost > 0 && current_guard(unit) > 0) {
            --unit_info[unit].factors[FACTOR_GUARD][COUNTER::factor_current];
            --combat_block.fire_strength[side];
            --combat_block.land_strength[side];
            --cost;
            mark_unit_changed(unit);
            tally_battle_side_factors(area, slot);
        }
    });
    return text;
}

}  // namespace ardensk
