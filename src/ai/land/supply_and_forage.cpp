/*
 * Runs a nation's supply in two separate steps: one works out the cost and has the supply paid,
 * the other lets corps forage one by one. Each foraging corps is first filtered by its supply
 * state, then either succeeds outright, is left alone beside a supply source, or rolls. Success
 * and failure each write a headline, and a corps that fails with no strength left ends in the
 * force pool.
 */
#include "ai/land/supply_and_forage.h"

#include <string>

#include "model/areas/area_scan.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/supply_payment.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/forage.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/supply_cost.h"

namespace ardensk {

namespace {

// A forage value that beats the modifiers by this much needs no roll.
constexpr int kSureForageMargin = 6;

bool settled_supply(int state) { return state == 2 || state == 3 || state == 4; }

// A regular corps on the map, of the nation or of one of its free states,
// that has neither foraged nor been fed yet.
bool forages_for(int nation, int unit)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != nation && relation_of(u.nation, nation) != RELATION_FREE_STATE) return false;
    if (!unit_is_kind(unit, UNIT_KIND_CORPS) || area_scan::is_special(unit)) return false;
    return u.area >= 0 && !settled_supply(u.supply_state);
}

void forage_succeeded(int unit)
{
    add_headline(bounded_text("%s %s Forage Successful", nation_name_of(unit_info[unit].nation),
                              get_unit_display_name(unit)));
    end_unit_forage(unit, 2);
}

void forage_failed(int unit, int area, int loss)
{
    COUNTER& u = unit_info[unit];
    const std::string nation = nation_name_of(u.nation);
    const std::string name = get_unit_display_name(unit);
    const char* area_name = ainfo[area].name;
    add_headline(bounded_text("%s %s Failed Forage At %s, Lost %d Factors", nation.c_str(), name.c_str(), area_name,
                              loss));
    // A result of -1 means the corps still has strength. It survives only if the forage has not
    // already put it in the pool.
    if (unit_has_no_strength(unit) == -1 && u.area != LOCATION_FORCE_POOL) {
        end_unit_forage(unit, 3);
        return;
    }
    add_headline(bounded_text("%s %s Eliminated At %s Due To Failed Forage", nation.c_str(), name.c_str(), area_name));
    // The forage's losses may have sent it to the pool already.
    if (u.area != LOCATION_FORCE_POOL) (void)move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    // Runs on both paths, so a corps the forage had already removed ends with the same place as
    // one moved here.
    set_unit_place(unit, LOCATION_FORCE_POOL, -1);
}

void forage_corps(int nation, int unit)
{
    ForageModifiers mods;
    (void)get_forage_numbers(unit, 1, mods);
    // With modifiers adding up to 1, a value of 7 succeeds at once and 6 does not. This comes
    // before the supply source test, so such a corps forages even where a source exists.
    if (get_best_forage_value(unit) >= mods.sum() + kSureForageMargin) {
        forage_succeeded(unit);
        return;
    }
    // Kept from before the roll: forage_unit may move the corps to the pool, and the failure
    // headlines still have to name where it stood.
    const int area = unit_info[unit].area;
    if (find_supply_source_for_area(nation, area) > 0) return;
    int roll = 0;
    int loss = 0;
    const int result = forage_unit(unit, 1, roll, loss);
    // Any result other than 0 or 1 passes without a headline or a change made here.
    if (result == 0) forage_failed(unit, area, loss);
    if (result == 1) forage_succeeded(unit);
}

}  // namespace

void ai_execute_supply(int nation)
{
    if (!nation_info.used(nation)) return;
    // A reference, not a copy, so the last log line shows the treasury as forage_nation left it.
    const NATION& n = nation_info[nation];
    debug_log(bounded_text("<EXECUTING SUPPLY> %s", n.name));
    const int cost = compute_supply_cost(nation);
    debug_log(bounded_text("<SUPPLY COST> %d <%s MONEY> %d", cost, n.name, n.money));
    forage_nation(nation);
    debug_log(bounded_text("<%s MONEY AFTER SUPPLY> %d", n.name, n.money));
}

void ai_forage(int nation)
{
    if (!nation_info.used(nation)) return;
    for (int unit : unit_info.used_indices())
        if (forages_for(nation, unit)) forage_corps(nation, unit);
}

}  // namespace ardensk
