// The table of rules that pass a corps over in the searches for an
// operation. Each rule is a small predicate over the candidate; the
// numbers are the rules' own, so that the log and the tests can name them.
#include "ai/land/corps_search_rules.h"

#include <initializer_list>

#include "ai/knowledge/unit_odds.h"
#include "games/player_record.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/queries/calendar.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_queries.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/province_record.h"
#include "rules/supply/area_supply.h"

namespace ardensk {

using area_scan::belongs_to;
using area_scan::is_special;

namespace {

constexpr int kFirstCampaignYear = k1813;  // from this year France's far fronts are given up

// What every rule looks at: the call, the search and the unit in its area.
struct Candidate {
    // Held by reference, so a rule sees the orders and taken marks as they stand now. Although
    // const, it still lets rule 16 store the supply source, which is a mutable field.
    const CorpsOperation& op;
    CorpsSearch search;
    int unit;
    const COUNTER& u;
    int un;  // the unit's nation
    int ua;  // its area
    int a;   // the owner of its area
};

bool one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

int year() { return game_state.year; }
bool france_at_war(int nation) { return at_war(MAJOR_FRANCE, nation); }
// Goals 7 to 10, both ends included. Rules 13 to 16 apply to no other goal, and rule 17 is
// stricter for these.
bool offensive_goal(int goal) { return goal >= 7 && goal <= 10; }
int from_paris(int area) { return area_distance(area, capital_area_of(MAJOR_FRANCE)); }

// The target lies deeper than the enemy capital, seen from Paris.
bool beyond_capital(const Candidate& c, int capital_of, int margin)
{
    // The comparison is strict: with the enemy capital 900 from Paris and a margin of 100, a
    // target at 1000 is not beyond it and one at 1001 is.
    return from_paris(c.op.target) > from_paris(capital_area_of(capital_of)) + margin;
}

// The enemy land factors at the target; the second search adds the city's
// for the attacks of goals 8 and 10.
int enemy_at_target(const Candidate& c)
{
    int e = sum_enemy_land_factors_in_area(c.op.nation, c.op.target);
    if (c.search == CORPS_SEARCH_SECOND && (c.op.goal == 8 || c.op.goal == 10))
        e += sum_enemy_city_factors(c.op.nation, c.op.target);
    return e;
}

bool r1_major_in_first_search(const Candidate& c) { return c.search == CORPS_SEARCH_FIRST && is_major_power(c.un); }

bool r2_spain_late(const Candidate& c)
{
    return france_at_war(MAJOR_SPAIN) && c.op.owner == MAJOR_SPAIN && beyond_capital(c, MAJOR_SPAIN, 0) &&
           france_side(c.u) && year() > 1812;
}

bool r3_prussia_late(const Candidate& c)
{
    // Targets in Poland are measured against Prussia's capital as well, so the same depth limit
    // covers both owners.
    return france_at_war(MAJOR_PRUSSIA) && one_of(c.op.owner, {MAJOR_PRUSSIA, kPoland}) &&
           beyond_capital(c, MAJOR_PRUSSIA, 100) && france_side(c.u) && year() > 1812;
}

bool r4_prussian_fortresses_late(const Candidate& c)
{
    // Unlike rules 2, 3 and 5, this one has no test of depth or owner: the two areas are closed by
    // number.
    return france_at_war(MAJOR_PRUSSIA) && one_of(c.op.target, {146, 776}) && france_side(c.u) &&
           year() >= kFirstCampaignYear;
}

bool r5_austria_late(const Candidate& c)
{
    return france_at_war(MAJOR_AUSTRIA) && c.op.owner == MAJOR_AUSTRIA && beyond_capital(c, MAJOR_AUSTRIA, 100) &&
           france_side(c.u) && year() > 1812;
}

// Portugal's corps stay home while Spain is fought over.
bool r6_portugal_home(const Candidate& c)
{
    const NATION& france = nation_info[MAJOR_FRANCE];
    // Applies to targets on France's own ground. An enforced peace between France and Spain counts
    // like a war here, but enemy corps must still stand in Spain's homeland.
    return year() <= kFirstCampaignYear && c.op.owner == MAJOR_FRANCE && france_at_war(MAJOR_GREAT_BRITAIN) &&
           (france_at_war(MAJOR_SPAIN) || france.enforced_peace[MAJOR_SPAIN] > 0) && c.un == kPortugal &&
           one_of(controlling_power(kPortugal), {MAJOR_GREAT_BRITAIN, MAJOR_SPAIN}) &&
           count_enemy_corps_in_homeland(MAJOR_SPAIN) != 0;
}

bool r7_britain_denmark(const Candidate& c)
{
    return c.search == CORPS_SEARCH_SECOND && c.un == MAJOR_GREAT_BRITAIN && c.op.owner == kDenmark &&
           france_at_war(MAJOR_PRUSSIA) && france_at_war(MAJOR_RUSSIA);
}

bool r8_russia_needs_passage(const Candidate& c)
{
    if (c.op.nation != MAJOR_FRANCE || c.op.owner != MAJOR_RUSSIA || !france_side(c.u)) return false;
    // Passage needs both neighbours: each must be at peace with France and have access at exactly
    // 2. If one of the four tests fails, France's side sends nobody to Russian ground.
    const bool passage = !france_at_war(MAJOR_PRUSSIA) && !france_at_war(MAJOR_AUSTRIA) &&
                         nation_info[MAJOR_PRUSSIA].access[MAJOR_FRANCE] == 2 &&
                         nation_info[MAJOR_AUSTRIA].access[MAJOR_FRANCE] == 2;
    return !passage;
}

bool r9_alone_in_enemy_minor(const Candidate& c)
{
    // A corps already on the ground of the target's owner is exempt, and so is one with odds of 3
    // or more.
    return get_unit_area_if_enemy(c.unit) >= 0 && c.a != c.op.owner && ai_unit_odds(c.op.nation, c.unit) <= 2;
}

bool r10_ordered_or_taken(const Candidate& c)
{
    // The taken mark also covers corps whose route was tried and failed. Without it the search
    // would try the same route again for every further corps it orders.
    return !corps_order_free(c.u) || c.op.taken[static_cast<std::size_t>(c.unit)];
}

bool r11_goal_12_line_corps_near(const Candidate& c)
{
    // A distance of exactly 1000 is still near enough.
    return c.op.goal == 12 && (holds_guard_or_artillery(c.u) || pure_cavalry(c.u) ||
                               area_distance(c.ua, c.op.target) > 1000);
}

// France's advance on Russia keeps to the chosen road: the second road
// leads by area 272, the first (and any other value, which no draw stores)
// by area 311.
bool r12_off_the_russian_road(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    // Either is enough: the orders are France's, or the corps is on France's side.
    if (op.nation != MAJOR_FRANCE && !france_side(c.u)) return false;
    const int t = op.target;
    const int province = ainfo[t].province;
    const bool russian = op.owner == MAJOR_RUSSIA ||
                         (province_info.valid_index(province) && province_info[province].controller == MAJOR_RUSSIA);
    if (!russian || !france_at_war(MAJOR_RUSSIA)) return false;
    const int e = enemy_at_target(c);
    // The rule goes on only for a city with enemy factors in it or an enemy force of 1 or 2. An
    // undefended target, or a force of 3 or more without city defenders, is left to the other
    // rules.
    if (sum_enemy_city_factors(op.nation, t) <= 0 && e != 1 && e != 2) return false;
    // Once own factors stand in the field at the target, further corps may join them whatever the
    // road.
    if (sum_own_field_land_factors(op.nation, t) != 0) return false;
    const int road = nation_info[MAJOR_FRANCE].ai_campaign_target == 1 ? 272 : 311;
    const long double k = c.search == CORPS_SEARCH_FIRST ? 1.2L : 1.1L;
    // Compares the way to the road area through the target with the direct way, stretched by k.
    // With 500 direct and 580 through the target, the first search lets the corps go (600 is not
    // below 580), but the second passes it over (550 is).
    return k * area_distance(c.ua, road) < area_distance(c.ua, t) + area_distance(t, road);
}

bool r13_target_too_strong(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    if (!offensive_goal(op.goal)) return false;
    // Measured by the factors asked, not by the raised need; the wider type keeps the products
    // below from overflowing.
    const long long f = op.factors;
    const bool strong_capital = capital_area_of(op.owner) >= 4 && (is_major_power(op.owner) || op.owner == kPoland);
    // The second search weighs what stands at the target itself and ends here. With 10 factors
    // asked, the corps is passed over above 60 enemy factors for a strong capital's owner and
    // above 40 otherwise.
    if (c.search == CORPS_SEARCH_SECOND) return enemy_at_target(c) > (strong_capital ? 6 : 4) * f;
    // Reached in the first search alone, since the second has already returned.
    if (op.nation == MAJOR_GREAT_BRITAIN && op.target == 154 && year() > 1812) return false;
    const int x = ai_friendly_factors_in_range(op.nation, op.target);
    if (is_major_power(op.owner) && capital_area_of(op.owner) == op.target && x > 6 * f) return true;
    const int occupant = find_enemy_occupant(op.nation, op.target);
    const bool french = occupant == MAJOR_FRANCE ||
                        (occupant >= 0 && !is_major_power(occupant) && controlling_power(occupant) == MAJOR_FRANCE);
    // The first search weighs the factors in range of the target. With 10 asked and 35 in range, a
    // target occupied by France or a minor it controls is refused, while one with another occupant
    // is not.
    return x > (french ? 3 : 4) * f;
}

bool r14_coalition_holds_east(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    if (!offensive_goal(op.goal) || op.nation == MAJOR_FRANCE || !at_war(op.nation, MAJOR_FRANCE) ||
        !at_war(MAJOR_RUSSIA, MAJOR_FRANCE) || op.owner == MAJOR_RUSSIA)
        return false;
    const bool first = c.search == CORPS_SEARCH_FIRST;
    // The first search casts the wider net: a corps 700 from area 147 and more than 800 from 169,
    // with a target 400 from area 107, is passed over there but not in the second search, where
    // 700 is outside 650.
    const int near_unit = first ? 800 : 650;
    const int near_target = first ? 500 : 475;
    const bool unit_east = area_distance(c.ua, 147) < near_unit || area_distance(c.ua, 169) < near_unit;
    // A nation whose coalition_superior is 1 is exempt from the rule.
    return unit_east && area_distance(op.target, 107) < near_target &&
           nation_info[op.nation].coalition_superior != 1;
}

bool r15_coalition_spares_773_775(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    if (!offensive_goal(op.goal) || year() > kFirstCampaignYear || !one_of(op.target, {773, 775})) return false;
    if (!one_of(op.nation, {MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA}) || !at_war(op.nation, MAJOR_FRANCE)) return false;
    if (c.un != op.nation && controlling_power(c.un) != op.nation) return false;
    // The ban on the two targets is lifted when both tests hold: France does not control the city
    // of area 411, and the controller of the city of area 410 is not under France. One failing
    // keeps it in force.
    return !(ainfo[411].city_controller != MAJOR_FRANCE &&
             controlling_power(ainfo[410].city_controller) != MAJOR_FRANCE);
}

bool r16_cannot_live_there(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    if (!offensive_goal(op.goal)) return false;
    // Forage, adjusted for the situation, must reach 3, or 4 in winter. A forage of 4 in a great
    // power's land with enemies present falls to 2; a hard computer player gets 1 back, which is
    // enough except in winter.
    int f = ainfo[op.target].forage;
    if (ai_minor_allowed(op.nation, op.owner) > 0 && at_war(op.nation, op.owner)) --f;
    if (is_major_power(op.owner)) --f;
    if (sum_enemy_land_factors_in_area(op.nation, op.target) > 0) --f;
    if (seat_player_type(op.nation) == PLAYER_TYPE_HARD_AI) ++f;
    bool allowed = current_season() == SEASON_WINTER ? f >= 4 : f >= 3;
    // Danish coastal ground is an exception: a corps there with a friendly depot to be found may
    // go to another Danish coastal target whatever the forage.
    if (area_has_sea_neighbour(c.ua) && area_has_sea_neighbour(op.target) &&
        find_friendly_depot_area(c.ua, op.nation) != -1 && c.a == kDenmark && op.owner == kDenmark)
        allowed = true;
    if (allowed) return false;
    // Poor forage is forgiven when the target has a supply source. The source is sought at the
    // first need and kept for the call; -2 means not sought and -1 none found, so a failed search
    // is not repeated either.
    if (op.supply_source == CorpsOperation::kSupplySourceNotSought)
        op.supply_source = find_supply_source_for_area(op.nation, op.target);
    return op.supply_source == -1;
}

bool r17_cavalry_cannot_take_it(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    if (!pure_cavalry(c.u)) return false;
    // Cavalry may still join own factors already in the field before a held city, as long as the
    // goal is not an offensive one.
    const bool city = sum_enemy_city_factors(op.nation, op.target) > 0 &&
                      sum_own_field_land_factors(op.nation, op.target) == 0;
    return city || offensive_goal(op.goal);
}

bool r18_lent_against_lender(const Candidate& c)
{
    const int lender = c.u.lender;
    if (lender == -1 || c.un == 76 || c.un == 77) return false;
    const CorpsOperation& op = c.op;
    // The occupant is looked up only when an enemy corps is there, so an empty target does not
    // depend on what that lookup returns.
    const bool enemy_there = count_enemy_corps_in_area(op.nation, op.target) != 0;
    const bool cleared = !enemy_there || at_war(lender, find_enemy_occupant(op.nation, op.target));
    // A lent corps goes only if its lender is at war with the target's owner, with its controller
    // and with any enemy occupant found; one of them at peace with the lender is enough to keep it
    // back.
    return !(cleared && at_war(lender, op.owner) && at_war(lender, ainfo[op.target].controller));
}

bool r19_minor_invaded(const Candidate& c)
{
    // Goals below 6 and targets on the minor's own ground are not affected.
    if (!is_minor_country(c.un) || c.op.goal < 6 || c.op.owner == c.un) return false;
    const int capital = capital_area_of(c.un);
    // The index is checked first, so a minor without a capital on the map is judged by the enemy
    // corps in its homeland alone.
    const bool besieged = ainfo.valid_index(capital) && ainfo[capital].siege == 1;
    return besieged || count_enemy_corps_in_homeland(c.un) >= 1;
}

bool r20_minor_capital_threatened(const Candidate& c)
{
    if (!is_minor_country(c.un)) return false;
    const int capital = capital_area_of(c.un);
    const int threat = ai_friendly_factors_in_range(c.un, capital);
    // The zero test must stay ahead of the division below. Goals from 5 up and orders to the
    // capital itself are let through.
    if (threat == 0 || c.op.goal >= 5 || c.op.target == capital) return false;
    // Against a threat of 4, a defence of 11 is below three to one and keeps the corps back, while
    // 12 is enough. A capital with no own land factors in its city keeps it back at any ratio.
    return defender_strength(c.un) / threat < 3 || sum_own_city_land_factors(c.un, capital) == 0;
}

bool r21_france_side_denmark(const Candidate& c)
{
    // Corps already on Danish ground may still be used, and the first search ignores this rule.
    return c.search == CORPS_SEARCH_SECOND && france_side(c.u) && c.op.owner == kDenmark && c.a != kDenmark &&
           (france_at_war(MAJOR_PRUSSIA) || france_at_war(MAJOR_AUSTRIA));
}

bool r22_heavy_or_special(const Candidate& c)
{
    // The heavy test goes by maximum factors and applies to the second search; special units are
    // passed over in both.
    return (c.search == CORPS_SEARCH_SECOND && heavy_corps(c.u)) || is_special(c.unit);
}

bool r23_falling_minor_capital(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    // Corps standing in the capital that is about to fall stay there instead of being drawn off to
    // another target.
    return is_minor_country(op.owner) && at_war(op.nation, op.owner) &&
           nation_info[op.owner].status == NATION_STATUS_CAPITAL_FALLING_1 && c.ua == capital_area_of(op.owner);
}

bool r24_standing_on_granted_ground(const Candidate& c)
{
    // The area's owner may be no valid nation, so it is checked before it serves as an index.
    return nation_info.valid_index(c.a) && nation_info[c.op.nation].access[c.a] >= 2;
}

bool r25_near_enemy_capital_beyond(const Candidate& c)
{
    const CorpsOperation& op = c.op;
    const int enemy_capital = capital_area_of(op.owner);
    const int home = capital_area_of(op.nation);
    return is_major_power(op.owner) && at_war(op.nation, op.owner) && at_war(op.owner, op.nation) &&
           area_distance(c.ua, enemy_capital) < 800 &&
           area_distance(op.target, home) > area_distance(enemy_capital, home) + 100;
}

bool r26_turkish_vassal(const Candidate& c)
{
    // Enemy land factors at the target lift the rule.
    return c.op.nation == MAJOR_TURKEY && c.un == 42 && one_of(c.op.target, {513, 522}) &&
           sum_enemy_land_factors_in_area(MAJOR_TURKEY, c.op.target) == 0;
}

bool r28_britain_and_iberia_apart(const Candidate& c)
{
    const int a = c.a;
    const int tn = c.op.owner;
    // Goes by the ground the corps stands on, not by its nation: a British corps already on the
    // continent may march to continental targets, but one in Britain may not. Spanish ground is
    // cut off from Turkish and Russian ground in both directions.
    return (a == MAJOR_GREAT_BRITAIN) != (tn == MAJOR_GREAT_BRITAIN) ||
           (a == MAJOR_SPAIN && one_of(tn, {MAJOR_TURKEY, MAJOR_RUSSIA})) ||
           (one_of(a, {MAJOR_TURKEY, MAJOR_RUSSIA}) && tn == MAJOR_SPAIN);
}

bool r29_ottoman_minors_local(const Candidate& c)
{
    // Corps already on the ground of the target's owner are exempt, as are orders given by Spain
    // or Turkey.
    return !one_of(c.op.nation, {MAJOR_SPAIN, MAJOR_TURKEY}) && one_of(c.op.owner, {11, 12, 37, 38, 39, 40, 41, 42}) &&
           c.a != c.op.owner;
}

bool r30_eastern_minors_local(const Candidate& c)
{
    // Works like rule 29, with Russia and nation 35 as the exempt givers of orders.
    return !one_of(c.op.nation, {MAJOR_RUSSIA, 35}) && one_of(c.op.owner, {34, 35, 36}) && c.a != c.op.owner;
}

struct Rule {
    // Kept apart from the place in the table, because 27 is tested before the table and leaves a
    // gap in the numbers.
    int number;
    bool (*passes_over)(const Candidate&);
};

// The first match gives the number returned, so the order decides which rule is reported, not
// whether the corps is passed over.
constexpr Rule kRules[] = {
    {1, r1_major_in_first_search},   {2, r2_spain_late},
    {3, r3_prussia_late},            {4, r4_prussian_fortresses_late},
    {5, r5_austria_late},            {6, r6_portugal_home},
    {7, r7_britain_denmark},         {8, r8_russia_needs_passage},
    {9, r9_alone_in_enemy_minor},    {10, r10_ordered_or_taken},
    {11, r11_goal_12_line_corps_near}, {12, r12_off_the_russian_road},
    {13, r13_target_too_strong},     {14, r14_coalition_holds_east},
    {15, r15_coalition_spares_773_775}, {16, r16_cannot_live_there},
    {17, r17_cavalry_cannot_take_it}, {18, r18_lent_against_lender},
    {19, r19_minor_invaded},         {20, r20_minor_capital_threatened},
    {21, r21_france_side_denmark},   {22, r22_heavy_or_special},
    {23, r23_falling_minor_capital}, {24, r24_standing_on_granted_ground},
    {25, r25_near_enemy_capital_beyond}, {26, r26_turkish_vassal},
    {28, r28_britain_and_iberia_apart}, {29, r29_ottoman_minors_local},
    {30, r30_eastern_minors_local},
};

// Rule 27: a corps of the nation (or of one it controls) on the map; the
// other rules read its area and so come after it.
bool own_corps_on_map(const COUNTER& u, int unit, int nation)
{
    // The area is checked before anything else; corps_rejection_rule uses it as an index into
    // ainfo right after this test.
    return ainfo.valid_index(u.area) && belongs_to(u, nation) && unit_is_kind(unit, UNIT_KIND_CORPS);
}

}  // namespace

// A result of 0 lets next_corps go on to try the route. An invalid unit index gives 27, like a
// corps that is off the map or not the nation's.
int corps_rejection_rule(const CorpsOperation& op, CorpsSearch search, int unit)
{
    if (!unit_info.valid_index(unit)) return 27;
    const COUNTER& u = unit_info[unit];
    if (!own_corps_on_map(u, unit, op.nation)) return 27;
    // Built only after rule 27, since it reads the owner of the unit's area. The values must
    // follow the order of Candidate's fields.
    const Candidate c{op, search, unit, u, u.nation, u.area, ainfo[u.area].nation};
    for (const Rule& rule : kRules)
        if (rule.passes_over(c)) return rule.number;
    return 0;
}

}  // namespace ardensk
