/*
 * Computes the fixed numbers behind a computer major's decision for war on another major: a signed
 * stance, the share of land forces to commit, and modifiers for the year, the pair's ties and
 * early calls to war. Each public function reads the game year, the nation tables and the
 * relations and returns a plain value, and no line here assigns to that shared state. The
 * functions can be asked in any order, since the one link among them is the stance consulting the
 * table of standoffish pairs. Stance and modifiers are sums in which a larger number leans toward
 * war.
 */
#include "ai/diplomacy/major_dow_terms.h"


#include "ai/knowledge/fixed_lists.h"
#include "games/player_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/ai_informal_peace.h"

namespace ardensk {

namespace {

bool human(int nation)
{
    return is_computer_player(nation) != 1;
}

// Reads the relation from a's side alone, so swapping the arguments can change the answer;
// allied_either_way accepts the record of either side.
bool allied(int a, int b)
{
    return relation_of(a, b) == RELATION_ALLIED;
}

bool allied_either_way(int a, int b)
{
    return allied(a, b) || allied(b, a);
}

int land(int nation)
{
    return sum_forces(nation, 0);
}

int strategy(int nation)
{
    return ai_nation[nation].grand_strategy;
}

const char* name_of(int nation)
{
    return nation_info[nation].name;
}

// One step further from 0 (or toward it) for a level that plays a person.
int level_shift(int nation, int target, int s)
{
    // The level that counts is the nation's own, while the target merely has to be human. A hard
    // level turns 3 into 4 and -3 into -4, an easy one turns them into 2 and -2. A stance of 0 has
    // no sign to follow and stays 0.
    if (!human(target) || s == 0) return s;
    const int away = s > 0 ? 1 : -1;
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_HARD_AI: return s + away;
    case PLAYER_TYPE_EASY_AI: return s - away;
    default: return s;
    }
}

// France's share against one of Prussia and Austria, with `other` the
// second of the two.
double german_share(int target, int other)
{
    const bool spain = at_war(MAJOR_FRANCE, MAJOR_SPAIN);
    const bool rival = at_war(MAJOR_FRANCE, other);
    // The comparison is strict, so equal land forces count as not smaller and lead to the lower
    // share of 0.3.
    const bool smaller = land(target) < land(other);
    if (!spain && !rival) return 0.9;
    if (spain && !rival) return 0.7;
    // Here France is already at war with the other German power. The weaker of the two draws the
    // larger share, 0.6 against 0.3, and a Spanish war as well cuts the 0.6 to 0.4.
    if (!spain) return smaller ? 0.6 : 0.3;
    return smaller ? 0.4 : 0.3;
}

double french_share(int target)
{
    switch (target) {
    case MAJOR_SPAIN:
        return at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_RUSSIA) ||
                       at_war(MAJOR_FRANCE, MAJOR_AUSTRIA)
                   ? 0.2
                   : 0.33;
    case MAJOR_PRUSSIA: return german_share(MAJOR_PRUSSIA, MAJOR_AUSTRIA);
    case MAJOR_AUSTRIA: return german_share(MAJOR_AUSTRIA, MAJOR_PRUSSIA);
    case MAJOR_RUSSIA:
        // A war with either German power leaves nothing for Russia; without one the share is 0.75.
        return at_war(MAJOR_FRANCE, MAJOR_PRUSSIA) || at_war(MAJOR_FRANCE, MAJOR_AUSTRIA) ? 0.0 : 0.75;
    case MAJOR_TURKEY: return 0.25;
    default: return 0.0;
    }
}

// Russia's and Austria's shares: Turkey and France weigh on each other.
double eastern_share(int nation, int target, double turkey_at_war, double turkey_at_peace)
{
    // The two callers pass their own pair of shares for Turkey, because Russia commits 0.25 and
    // Austria 0.33 while fighting France; the other shares are common to both.
    if (target == MAJOR_TURKEY) return at_war(nation, MAJOR_FRANCE) ? turkey_at_war : turkey_at_peace;
    if (target == MAJOR_FRANCE) return at_war(nation, MAJOR_TURKEY) ? 0.75 : 0.9;
    return 0.33;
}

}  // namespace

bool ai_standoffish_pair(int nation, int target)
{
    // Each pair is listed once and the loop tests it in both orders, so a new pair needs a single
    // row.
    static constexpr int kPairs[][2] = {
        {MAJOR_FRANCE, MAJOR_TURKEY},        {MAJOR_GREAT_BRITAIN, MAJOR_TURKEY}, {MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA},
        {MAJOR_SPAIN, MAJOR_PRUSSIA},        {MAJOR_SPAIN, MAJOR_RUSSIA},         {MAJOR_SPAIN, MAJOR_AUSTRIA},
        {MAJOR_PRUSSIA, MAJOR_TURKEY},       {MAJOR_RUSSIA, MAJOR_AUSTRIA},
    };
    for (const auto& pair : kPairs)
        if ((pair[0] == nation && pair[1] == target) || (pair[1] == nation && pair[0] == target)) return true;
    return false;
}

int ai_major_dow_stance(int nation, int target)
{
    const int year = game_state.year;
    // The three terms are added first and then negated, so a sum of 5 starts the stance at -5.
    int s = -(get_major_alliance_mod(nation, target) + sphere_minors_held_by(nation, target) +
              ai_common_enemies_mod(nation, target));
    // This replaces the sum above instead of adding to it. Coming before the level shift, it lets
    // a hard France start at 5 and an easy one at 3 against a human Austria.
    if (nation == MAJOR_FRANCE && target == MAJOR_AUSTRIA && year < 1807) s = 4;
    // The shift must precede the penalties below, since its direction follows the sign of the
    // stance: 2 on a hard level becomes 3 and then -3 after a penalty of 6, whereas shifting last
    // would give -5.
    s = level_shift(nation, target, s);
    if (nation == MAJOR_RUSSIA && target == MAJOR_FRANCE && strategy(MAJOR_RUSSIA) == 1) ++s;
    if (nation == MAJOR_RUSSIA && target == MAJOR_GREAT_BRITAIN && strategy(MAJOR_RUSSIA) == 2) ++s;
    if (ai_standoffish_pair(nation, target)) {
        s -= 6;
        debug_log(bounded_text("%s - %s Std Stance %d", name_of(nation), name_of(target), s));
    }
    if (year == k1805) {
        // Months count from 0. For France the return of month + 1 makes the net change -2 in month
        // 6 and +3 in month 11, so an unshifted 4 toward Austria ends the year at 7.
        s -= 9;
        // France grows bolder as the first year goes on.
        if (nation == MAJOR_FRANCE && game_state.month >= 6) s += game_state.month + 1;
        debug_log(bounded_text("%s Early Game Penalty, Stance: %d", name_of(nation), s));
    }
    if (year == 1806 && is_one_of(nation, {MAJOR_PRUSSIA, MAJOR_AUSTRIA})) {
        s -= 6;
        debug_log(bounded_text("%s 1806 Penalty, Stance: %d", name_of(nation), s));
    }
    const bool short_against_turkey =
        is_one_of(nation, {MAJOR_RUSSIA, MAJOR_AUSTRIA}) && target == MAJOR_TURKEY && land(nation) < 100;
    const bool turkey_short =
        nation == MAJOR_TURKEY && is_one_of(target, {MAJOR_RUSSIA, MAJOR_AUSTRIA}) && land(MAJOR_TURKEY) < 50;
    // The two cases need different nations, so at most one 6 is taken off. Both limits are strict:
    // Russia or Austria with exactly 100, or Turkey with exactly 50, escapes the penalty.
    if (short_against_turkey || turkey_short) {
        s -= 6;
        debug_log(bounded_text("%s Insufficient Forces, Stance: %d", name_of(nation), s));
    }
    return s;
}

double ai_war_commitment_fraction(int nation, int target)
{
    // Without this guard a nation weighed against itself would fall through to a general share,
    // such as Prussia's 0.33.
    if (nation == target) return 0.0;
    const bool late = game_state.year > 1812;
    switch (nation) {
    case MAJOR_FRANCE: return french_share(target);
    case MAJOR_GREAT_BRITAIN:
    case MAJOR_SPAIN:
        if (target == MAJOR_FRANCE) return late ? 0.75 : 0.5;
        return nation == MAJOR_SPAIN && target == MAJOR_GREAT_BRITAIN ? 0.0 : 0.33;
    case MAJOR_PRUSSIA:
        if (target == MAJOR_FRANCE) return late ? 0.9 : 0.75;
        return target == MAJOR_GREAT_BRITAIN ? 0.0 : 0.33;
    case MAJOR_TURKEY:
        // Russia and Austria compete for Turkey's forces: 0.75 goes to one when the other is at
        // peace with Turkey, 0.5 when it is not.
        if (target == MAJOR_RUSSIA) return at_war(MAJOR_TURKEY, MAJOR_AUSTRIA) ? 0.5 : 0.75;
        if (target == MAJOR_AUSTRIA) return at_war(MAJOR_TURKEY, MAJOR_RUSSIA) ? 0.5 : 0.75;
        return target == MAJOR_GREAT_BRITAIN ? 0.0 : 0.33;
    case MAJOR_RUSSIA:
        // Great Britain is settled here because eastern_share would give it the general 0.33.
        if (target == MAJOR_GREAT_BRITAIN) return 0.0;
        return eastern_share(nation, target, 0.25, 0.5);
    case MAJOR_AUSTRIA:
        if (target == MAJOR_GREAT_BRITAIN) return 0.0;
        return eastern_share(nation, target, 0.33, 0.5);
    default: return 0.0;
    }
}

int ai_major_dow_year_terms(int nation, int target)
{
    const int year = game_state.year;
    const bool german = is_one_of(target, {MAJOR_PRUSSIA, MAJOR_AUSTRIA});
    int d = 0;
    // Starts with 1813. The 6 for French field forces at either capital is added once even if both
    // are occupied, so the total here is 9 or 15.
    if (is_one_of(nation, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}) && target == MAJOR_FRANCE && year > 1812) {
        d += 9;
        const int berlin = nation_info[MAJOR_PRUSSIA].capital_area;
        const int vienna = nation_info[MAJOR_AUSTRIA].capital_area;
        if (sum_own_field_land_factors(MAJOR_FRANCE, berlin) > 0 || sum_own_field_land_factors(MAJOR_FRANCE, vienna) > 0)
            d += 6;
    }
    // The year 1812 itself falls between this term and the one above, and brings neither.
    if (is_one_of(nation, {MAJOR_PRUSSIA, MAJOR_AUSTRIA}) && target == MAJOR_FRANCE && year < 1812) d -= 2;
    if (nation == MAJOR_FRANCE && german) {
        const int other = target == MAJOR_PRUSSIA ? MAJOR_AUSTRIA : MAJOR_PRUSSIA;
        // The three deductions before 1806 add up to -4 at worst. Russia's alliance is read from
        // Russia's side alone, and a war being prepared against the other German power weighs the
        // same as one being fought.
        if (year < 1806) {
            if (allied_either_way(MAJOR_PRUSSIA, MAJOR_AUSTRIA)) --d;
            if (allied(MAJOR_RUSSIA, target)) --d;
            if (at_war_either_way(MAJOR_FRANCE, other) || ai_nation[MAJOR_FRANCE].invasion_base[other] > 0) d -= 2;
        }
        if (year == 1806 && nation_info[MAJOR_FRANCE].enforced_peace[other] > 0) d += 4;
        if (year > 1806) d += 6;
    }
    if (nation == MAJOR_FRANCE && is_one_of(target, {MAJOR_SPAIN, MAJOR_RUSSIA})) {
        const NATION& france = nation_info[MAJOR_FRANCE];
        // The east is open when France's relations with both Prussia and Austria are other than
        // neutral and its access to each is at least 3. One failing condition of the four costs
        // the whole 4.
        const bool east_open = relation_of(MAJOR_FRANCE, MAJOR_PRUSSIA) != RELATION_NEUTRAL &&
                               relation_of(MAJOR_FRANCE, MAJOR_AUSTRIA) != RELATION_NEUTRAL &&
                               france.access[MAJOR_PRUSSIA] >= 3 && france.access[MAJOR_AUSTRIA] >= 3;
        if (!east_open) d -= 4;
        if (nation_info[target].special_counter == 0) --d;
    }
    if (has_royal_marriage(nation, target) != 0) --d;
    // Turkey's and Austria's plans are numbered differently: plan 1 holds Turkey back by 2 and
    // plan 2 urges it on by 1, while for Austria these are plans 0 and 1.
    if (nation == MAJOR_TURKEY && target == MAJOR_AUSTRIA) d += strategy(MAJOR_TURKEY) == 1 ? -2 : strategy(MAJOR_TURKEY) == 2 ? 1 : 0;
    if (nation == MAJOR_AUSTRIA && target == MAJOR_TURKEY) d += strategy(MAJOR_AUSTRIA) == 0 ? -2 : strategy(MAJOR_AUSTRIA) == 1 ? 1 : 0;
    if (is_one_of(nation, {MAJOR_RUSSIA, MAJOR_AUSTRIA}) && target == MAJOR_TURKEY && at_war(MAJOR_FRANCE, MAJOR_RUSSIA) &&
        year > 1811)
        d -= 4;
    return d;
}

int ai_early_war_calls(int nation, int target)
{
    // A human aggressor at war with its victim calls these majors to fight
    // it: {aggressor, victim, the majors called}.
    struct Call {
        int aggressor;
        int victim;
        int called[3];  // -1 fills
    };
    static const Call kCalls[] = {
        {MAJOR_FRANCE, MAJOR_PRUSSIA, {MAJOR_RUSSIA, MAJOR_AUSTRIA, -1}},
        {MAJOR_FRANCE, MAJOR_AUSTRIA, {MAJOR_PRUSSIA, MAJOR_RUSSIA, -1}},
        {MAJOR_FRANCE, MAJOR_SPAIN, {MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA}},
        {MAJOR_GREAT_BRITAIN, 35, {MAJOR_RUSSIA, -1, -1}},
        {MAJOR_TURKEY, MAJOR_AUSTRIA, {MAJOR_RUSSIA, -1, -1}},
        {MAJOR_RUSSIA, MAJOR_PRUSSIA, {MAJOR_AUSTRIA, -1, -1}},
        {MAJOR_RUSSIA, 33, {MAJOR_GREAT_BRITAIN, -1, -1}},
        {MAJOR_RUSSIA, 40, {MAJOR_GREAT_BRITAIN, -1, -1}},
        {MAJOR_AUSTRIA, MAJOR_TURKEY, {MAJOR_RUSSIA, -1, -1}},
    };
    const int year = game_state.year;
    int d = 0;
    if (year == k1805 && game_state.month < 3) {
        for (const Call& call : kCalls) {
            // The -1 fills match no valid nation, so rows may name fewer than three majors.
            const bool called = call.called[0] == nation || call.called[1] == nation || call.called[2] == nation;
            if (call.aggressor != target || !called || !human(target)) continue;
            if (!at_war(call.aggressor, call.victim)) continue;
            // This call lapses while France controls nation 35, even though the war with it still
            // stands.
            if (call.victim == 35 && controlling_power(35) == MAJOR_FRANCE) continue;
            // Calls accumulate. Russia facing a human France at war with Prussia, Austria and
            // Spain matches three rows and gets 30.
            d += 10;
        }
    }
    // Either war is enough and both together still give 5, so Russia is also drawn in by a Turkish
    // war with Austria.
    if ((year == 1812 || year == 1813) && target == MAJOR_TURKEY && is_one_of(nation, {MAJOR_RUSSIA, MAJOR_AUSTRIA}) &&
        human(MAJOR_TURKEY) && (at_war(MAJOR_TURKEY, MAJOR_RUSSIA) || at_war(MAJOR_TURKEY, MAJOR_AUSTRIA)))
        d += 5;
    return d;
}

}  // namespace ardensk
