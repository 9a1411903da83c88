/*
 * Decides on which minors a computer major declares war. ai_minor_dow first passes three gates in
 * order, money, capital and general mood, and a failed gate ends the phase with no declaration. It
 * then walks a random list of minors: ai_minor_dow_target_open judges whether a minor can be
 * reached, and two dice plus modifiers must come to kMinorDowNeed. One MinorDowSea is carried
 * through the whole loop and mirrored into the nation's amphib_embark_area, so a crossing chosen
 * for one minor limits the ones after it.
 */
#include "ai/diplomacy/minor_dow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ai/diplomacy/dow_withdrawals.h"
#include "ai/diplomacy/minor_dow_targets.h"
#include "ai/diplomacy/nation_setup.h"
#include "ai/knowledge/diplomatic_evaluation.h"
#include "ai/knowledge/fixed_lists.h"
#include "games/player_record.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/economy/nation_area_searches.h"
#include "rules/economy/province_sums.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/strength_percent.h"
#include "rules/supply/supply_cost.h"

namespace ardensk {

namespace {

constexpr int kMonthReserveFactor[12] = {5, 3, 1, 3, 2, 1, 3, 2, 1, 4, 3, 2};
// Compared with the base after a negative base has been halved toward zero: a raw sum of -21
// becomes -10 and goes on, -22 becomes -11 and ends the phase.
constexpr int kLowestBase = -10;

const char* name_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

bool winter()
{
    return current_season() == SEASON_WINTER;
}

// The money stop: true when the nation may go on.
bool money_allows(int nation)
{
    // Checked ahead of the 1805 exception below, so an empty purse stops France and Turkey too.
    const int money = nation_info[nation].money;
    if (money <= 0) {
        debug_log(bounded_text("%s Is Bankrupt! NO MINOR DOWs!", name_of(nation)));
        return false;
    }
    const int reserve = ai_dow_money_reserve(nation, true);
    if (money >= reserve) return true;
    debug_log(bounded_text("%s Is Broke! ESC $%d > Money $%d NO MINOR DOWs!", name_of(nation), reserve, money));
    // France, and Turkey while it leaves nation 40 alone, open the game
    // whatever their purse.
    const bool opening = game_state.year == k1805 &&
                         (nation == MAJOR_FRANCE || (nation == MAJOR_TURKEY && !at_war(MAJOR_TURKEY, 40)));
    return opening;
}

// The political zone's part of the base; false when the capital is
// compromised and nothing is declared.
bool zone_modifier(int nation, int& modifier)
{
    // Adds to the caller's modifier. Zone and political points are judged separately and both may
    // count: 22 points in a quarter-end month, in a zone above 1, give -3 - 6 = -9.
    const NATION& n = nation_info[nation];
    if (is_quarter_end_month(game_state.month)) modifier -= 3;
    const int zone = get_zone(nation);
    if (zone == 0) {
        modifier -= 9;
        debug_log(bounded_text("%s Is In Fiasco Zone! (Mod = %d)", n.name, modifier));
    } else if (zone == 1) {
        modifier -= 6;
        debug_log(bounded_text("%s Is In Instability Zone! (Mod = %d)", n.name, modifier));
    }
    const int capital = n.capital_area;
    if (!ainfo.used(capital) || ainfo[capital].siege != 0 || ainfo[capital].city_controller != nation) {
        debug_log(bounded_text("%s Capital Compromised. NO MINOR DOWs!", n.name));
        return false;
    }
    if (n.pp == 23 || n.pp == 24) {
        modifier -= 3;
        debug_log(bounded_text("%s Is Close To Instability Zone! (Mod = %d)", n.name, modifier));
    } else if (n.pp == 21 || n.pp == 22) {
        modifier -= 6;
        debug_log(bounded_text("%s Is Too Close To Instability Zone! (Mod = %d)", n.name, modifier));
    } else if (n.pp >= 30) {
        modifier += 3;
        debug_log(bounded_text("%s Is Dominant And Aggressive! (Mod = %d)", n.name, modifier));
    }
    return true;
}

// Starts from the level's modifier and adds for threats. A Hard France with two major enemies gets
// 1 - 6 + 2 = -3, and one major with an invasion base against it lifts this to 0. The log line
// comes before these later additions and shows only the first part.
int war_modifier(int nation)
{
    const int enemies = count_major_enemies(nation);
    int modifier = ai_dow_seat_war_modifier(nation, enemies);
    if (nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN) modifier += 2;
    debug_log(bounded_text("%s Is In %d Wars With MPs (Mod = %d)", name_of(nation), enemies, modifier));
    for (int major = 0; major < kMajorPowerCount; ++major) {
        if (major == nation) continue;
        if (ai_nation[major].invasion_base[nation] > 0 || relation_of(nation, major) == RELATION_DOW_PENDING)
            modifier += 3;
    }
    if (nation == MAJOR_RUSSIA && at_war(MAJOR_RUSSIA, MAJOR_FRANCE) && !at_war(MAJOR_PRUSSIA, MAJOR_FRANCE) &&
        !at_war(MAJOR_AUSTRIA, MAJOR_FRANCE))
        modifier += 3;
    return modifier;
}

// Each leader off duty costs 1, land strength above 20 and above 40 percent gives 1 each, winter
// takes 3: one leader out, 45 percent and winter make -1 + 2 - 3 = -2. Naval strength is logged
// but changes nothing.
int forces_modifier(int nation)
{
    const char* name = name_of(nation);
    int modifier = 0;
    const int out = count_leaders_off_duty(nation);
    modifier -= out;
    if (out > 0) debug_log(bounded_text("%s Has %d Leaders Out! (Mod = %d)", name, out, modifier));
    const int land = land_strength_percent(nation, 0);
    if (land > 20) ++modifier;
    if (land > 40) ++modifier;
    debug_log(bounded_text("%s Land Force Is At %d Percent Capacity! (Mod = %d)", name, land, modifier));
    debug_log(bounded_text("%s Naval Force Is At %d Percent Capacity!", name, land_strength_percent(nation, 1)));
    set_amphibious_embark_area(nation, -1);  // no invasion by sea chosen yet this phase
    if (winter()) {
        debug_log("Winter! (Mod = -3)");
        modifier -= 3;
    }
    return modifier;
}

// The minors in a random order: each drawn to a free place of the list.
std::vector<int> random_minor_order()
{
    // There are as many places as nations, so a redraw can always find a free one. Majors get no
    // place and leave gaps; reading stops at the first gap, so minors drawn beyond it sit out this
    // phase.
    std::vector<int> order(kNationCount, -1);
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (nation_info[nation].kind == NATION_KIND_MAJOR) continue;
        int place = random(kNationCount);
        while (order[place] != -1) place = random(kNationCount);
        order[place] = nation;
    }
    std::vector<int> minors;
    for (int nation : order) {
        if (nation == -1) break;  // the list ends at its first empty place
        minors.push_back(nation);
    }
    return minors;
}

// Great Britain's and France's own reasons for or against a minor.
int strategy_terms(int nation, int minor)
{
    // The tests exclude one another, so the result is -4, 0 or 4. In 1805 strategy 1 favours minor
    // 33 and shuns 38 and 39, strategy 2 the reverse.
    const int strategy = ai_nation[nation].grand_strategy;
    const int year = game_state.year;
    int d = 0;
    if (nation == MAJOR_GREAT_BRITAIN) {
        const bool opening = year == k1805;
        if (strategy == 1 && minor == 33 && opening) d += 4;
        if (strategy == 1 && minor == 35 && opening && is_computer_player(MAJOR_RUSSIA) != 1) d += 4;
        if (strategy != 1 && minor == 33 && year > k1805 && sum_field_infantry_militia(nation, 80) > 10 &&
            nation_has_fleet_in_area(nation, 80) == 1)
            d += 4;
        if (strategy == 2 && minor == 7 && opening && is_computer_player(MAJOR_SPAIN) != 1) d += 4;
        if (strategy == 1 && (minor == 7 || minor == 38 || minor == 39) && opening) d -= 4;
        if (strategy == 2 && (minor == 38 || minor == 39) && opening) d += 4;
        if (strategy == 2 && (minor == 33 || minor == 35) && opening) d -= 4;
    }
    if (nation == MAJOR_FRANCE && get_zone(nation) >= 2 &&
        (minor == 8 || minor == 9 || minor == 48 || minor == 49 || minor == 54))
        d += 4;
    return d;
}

// The steps add up: an income of 1 gives 0, 3 gives 1, 5 gives 2, and 6 or more gives 3.
int income_modifier(int income)
{
    return (income >= 2 ? 1 : 0) + (income >= 4 ? 1 : 0) + (income >= 6 ? 1 : 0);
}

bool capital_in_near_danger(int nation)
{
    // Only the sign of the result and the number of turns matter here; a danger two or more turns
    // away does not count.
    int turns = 0, area = 0, factors = 0;
    return ai_capital_danger(nation, turns, area, factors) >= 0 && turns < 2;
}

void declare(int nation, int minor)
{
    const NATION& n = nation_info[nation];
    // The old relation is read before it is overwritten, since the pending code depends on it.
    const int relation = relation_of(nation, minor);
    if (relation == RELATION_INFLUENCED)
        debug_log(bounded_text("%s Is Influenced With %s. Downgrading!", n.name, name_of(minor)));
    set_relation_toward(nation, minor, ai_dow_pending_code(relation));
    debug_log(bounded_text("%s DECLARES WAR On %s", n.name, name_of(minor)));
    if (ai_nation[nation].invasion_base[minor] > 0) ai_nation[nation].invasion_base[minor] = -1;
}

// Spain prepares its war on nation 7 from the frontier fortress.
void prepare_against_portugal(int nation, int minor)
{
    // Called after a failed roll only. The result is stored even when it is no usable base; a base
    // on land lets land_route_holds count the troops standing there when the minor is weighed
    // again.
    if (nation != MAJOR_SPAIN || minor != 7 || game_state.year != k1805) return;
    const int base = frontier_fortress(MAJOR_SPAIN, 7);
    ai_nation[MAJOR_SPAIN].invasion_base[7] = base;
    if (base <= 0) return;
    debug_log(bounded_text("%s Preparing For War With %s", name_of(nation), name_of(minor)));
    debug_log(bounded_text("%s Is Invasion Base", area_name_of(base)));
}

// The fleet's area of the invasion by sea chosen so far, for the naval
// planner.
void keep_embarkation(int nation, const MinorDowSea& sea)
{
    if (nation_info[nation].amphib_embark_area == sea.embark_area) return;
    set_amphibious_embark_area(nation, sea.embark_area);
}

}  // namespace

int ai_dow_seat_war_modifier(int nation, int enemies)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_HARD_AI: return 1 - 3 * enemies;
    case PLAYER_TYPE_MED_AI: return -3 * enemies;
    case PLAYER_TYPE_EASY_AI: return -3 * enemies - 1;
    default: return 0;
    }
}

// Example: a supply cost of 9 is halved to 4 in winter, 6 corps on land raise it to 6, and a month
// factor of 5 makes the reserve 30. An invalid nation gives 0, and a month outside 0 to 11 uses
// January's factor, the highest.
int ai_dow_money_reserve(int nation, bool minor_routine)
{
    if (!nation_info.valid_index(nation)) return 0;
    int esc = compute_supply_cost(nation);
    if (winter()) esc /= 2;
    if (minor_routine || winter()) esc = std::max(esc, count_corps_on_land(nation));
    return esc * kMonthReserveFactor[game_state.month >= 0 && game_state.month < 12 ? game_state.month : 0];
}

int ai_minor_dow(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    const std::string dashes = "- - - - - - - - - - - - - - - - - -";
    debug_log(dashes);
    debug_log(bounded_text("AI MINOR DoW for %s", name_of(nation)));
    debug_log(dashes);
    if (!money_allows(nation)) return 0;
    int zone = 0;
    if (!zone_modifier(nation, zone)) return 0;
    int base = zone + war_modifier(nation) + forces_modifier(nation);
    if (base < 0) base /= 2;
    if (base < kLowestBase) {
        debug_log(bounded_text("%s Exiting Minor DOWs", name_of(nation)));
        return 0;
    }
    // Done before the loop because filtered_out drops minors by ai_nation.borders.
    ai_update_borders(nation);
    ai_clear_unit_orders(nation);

    int declared = 0;
    MinorDowSea sea;  // the one sea crossing of the phase
    for (int minor : random_minor_order()) {
        int d = 0;
        const bool open = ai_minor_dow_target_open(nation, minor, sea, d);
        keep_embarkation(nation, sea);
        if (!open) continue;
        // Example with base -3, income 4 (+2), diplomacy 1 and nothing else counting: the modifier
        // is 0, so a roll of 9 nets 9 and succeeds. The same values for the next minor carry -6
        // for that declaration, and 9 nets 3, a failure.
        const int roll = roll_d6() + roll_d6();
        const int income = nation_income(minor, false);
        d += income_modifier(income);
        int dip = get_minor_diplomacy_mod(nation, minor) + minor_in_sphere(nation, minor);
        if (capital_in_near_danger(nation)) dip -= 6;
        // Winter counts twice: here for the single minor and in forces_modifier as part of the
        // base.
        if (winter()) d -= 3;
        d += dip - 6 * declared;
        d += strategy_terms(nation, minor);
        debug_log(bounded_text("%s Income = %d. Mod = %d Base_Mod = %d", name_of(minor), income, d, base));
        d += base;
        const int net = roll + d;
        if (net < kMinorDowNeed) {
            debug_log(bounded_text("%s DOW %s Need:%d Roll:%d Mod:%d Net:%d FAILED!", name_of(nation), name_of(minor),
                                   kMinorDowNeed, roll, d, net));
            prepare_against_portugal(nation, minor);
            // A failed minor gives back the crossing only if it was chosen for that minor; a later
            // one in the list may then go by sea.
            sea.drop(minor);
            keep_embarkation(nation, sea);
            continue;
        }
        debug_log(bounded_text("%s DOW %s Need:%d Roll:%d Mod:%d Net:%d GOOD!", name_of(nation), name_of(minor),
                               kMinorDowNeed, roll, d, net));
        // Legality is asked after the roll, and a refused war is neither counted nor charged to
        // later minors.
        if (ai_dow_legality(nation, minor) == -1) {
            debug_log("DOW Illegal!");
            sea.drop(minor);
            keep_embarkation(nation, sea);
            continue;
        }
        ++declared;
        declare(nation, minor);
    }
    // Clears the targets once more, so that none set on the nation's placed units during the loop
    // remains on return.
    ai_clear_unit_orders(nation);
    return declared;
}

}  // namespace ardensk
