/*
 * Moves spare infantry and militia factors from a garrison to a corps. The transfer first refuses
 * with -1 when the units, their acting nations, the area or the supply do not fit, or when the
 * garrison is below its minimum. Only then does it work out how many factors can go and shift them
 * one at a time. Because each shift changes the unit records, every step reads the counts afresh.
 * A result of 0 means the pair was acceptable but nothing could be spared or taken.
 */
#include "ai/economy/transfer_factors.h"

#include <algorithm>
#include <string>

#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/fleet_refit.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/supply/unit_in_supply.h"
#include "rules/units/factor_shifts.h"

namespace ardensk {

namespace {

int current(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current];
}

int maximum(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_maximum];
}

bool is_capital_of(int nation, int area)
{
    return nation_info.valid_index(nation) && nation_info[nation].capital_area == area;
}

// A port whose side keeps fleets there or builds ships in it.
bool busy_port(int area)
{
    const AINFO& a = ainfo[area];
    if (a.port == PORT_NONE) return false;
    return count_nation_fleets_in_area(a.nation, area) != 0 || port_ship_build_state(area) != 0;
}

// These minimums only decide refusal and lie below the amounts kept back by amount_to_spare. A
// major's capital holding 12 passes here, yet 12 - 15 clamps to 0, so the transfer returns 0 and
// not -1.
bool garrison_too_small(const COUNTER& g, const COUNTER& r, int acting, int held)
{
    const bool major = is_major_power(acting);
    if (is_capital_of(g.nation, g.area) && major && held < 11) return true;
    if (is_capital_of(acting, g.area) && !major && held < 6) return true;
    if (busy_port(g.area) && held < 6) return true;
    // A garrison of a single kind is refused when the corps is full of that kind, as no factor
    // could move. A mixed garrison skips both tests.
    const bool infantry_only = current(g, FACTOR_INFANTRY) > 0 && current(g, FACTOR_MILITIA) == 0;
    const bool militia_only = current(g, FACTOR_MILITIA) > 0 && current(g, FACTOR_INFANTRY) == 0;
    if (infantry_only && maximum(r, FACTOR_INFANTRY) == current(r, FACTOR_INFANTRY)) return true;
    if (militia_only && maximum(r, FACTOR_MILITIA) == current(r, FACTOR_MILITIA)) return true;
    return held < 2;
}

// What the garrison can spare: the later rule that applies wins.
int amount_to_spare(const COUNTER& g, int acting, int held, int room)
{
    // Room can be negative, and std::clamp needs an upper bound no lower than its lower one, hence
    // the inner max.
    const auto clamp = [room](int n) { return std::clamp(n, 0, std::max(0, room)); };
    int amount = 0;
    if (is_capital_of(acting, g.area)) {
        if (is_major_power(acting)) amount = guerrilla_target_enemy(acting) == -1 ? clamp(held - 15) : 0;
        else amount = clamp(held - 10);
    }
    // This replaces the capital's figure: a major's capital with 18 factors that is also a busy
    // port spares 13, not 3, if the room allows.
    if (busy_port(g.area)) amount = clamp(held - 5);
    return amount;
}

// One factor of the type from the garrison to the corps, while the
// garrison holds one and the corps has room for it.
bool move_one(int garrison, int corps, int type)
{
    if (current(unit_info[garrison], type) <= 0 || current(unit_info[corps], type) >= maximum(unit_info[corps], type))
        return false;
    shift_current_factor(garrison, corps, type);
    return true;
}

}  // namespace

int ai_acting_nation(int unit)
{
    if (!unit_info.used(unit)) return -1;
    const COUNTER& u = unit_info[unit];
    // A loan counts only for units of a creatable nation; a lent unit of another kind of nation
    // still acts for its own.
    const bool lent_by_creatable = nation_info.valid_index(u.nation) &&
                                   nation_info[u.nation].kind == NATION_KIND_CREATABLE && u.lender != -1;
    return lent_by_creatable ? u.lender : u.nation;
}

int ai_transfer_factors(int garrison, int corps)
{
    if (!unit_info.used(garrison) || !unit_info.used(corps)) return -1;
    const COUNTER& g = unit_info[garrison];
    const COUNTER& r = unit_info[corps];
    const int acting = ai_acting_nation(garrison);
    if (acting != ai_acting_nation(corps) || unit_kind(garrison) != UNIT_KIND_GARRISON) return -1;
    if (!ainfo.valid_index(g.area) || ainfo[g.area].siege != 0 || unit_in_supply(corps) < 0) return -1;
    const int held = current(g, FACTOR_INFANTRY) + current(g, FACTOR_MILITIA);
    // Militia in the corps uses up infantry room: a maximum of 10 with 6 infantry and 3 militia
    // leaves room for 1.
    const int room = maximum(r, FACTOR_INFANTRY) - current(r, FACTOR_INFANTRY) - current(r, FACTOR_MILITIA);
    if (garrison_too_small(g, r, acting, held)) return -1;
    int amount = amount_to_spare(g, acting, held, room);
    int moved = 0;
    // Infantry and militia take turns, infantry first, so an amount of 5 goes as 3 and 2 when both
    // kinds last. If one kind runs out the other carries on, and a round that moves nothing ends
    // the loop short of the amount.
    while (amount > 0) {
        bool any = false;
        if (move_one(garrison, corps, FACTOR_INFANTRY)) {
            any = true;
            ++moved;
            --amount;
        }
        if (amount > 0 && move_one(garrison, corps, FACTOR_MILITIA)) {
            any = true;
            ++moved;
            --amount;
        }
        if (!any) break;
    }
    if (moved == 0) return 0;
    // The display name lives in one buffer: the garrison's is copied first.
    const std::string from = get_unit_display_name(garrison);
    debug_log(bounded_text("%d Factors Transferred From %s To", moved, from.c_str()) + " " + get_unit_display_name(corps));
    return moved;
}

}  // namespace ardensk
