// The help a computer nation receives from its computer-played major
// allies in its diplomacy phase, without a dialog: access, loaned corps,
// the defence of its capital, money from France or Great Britain, and the
// provinces of the ally it holds handed back.
#include <cstddef>
#include <initializer_list>

#include "ai/answers/ai_peace_answers.h"
#include "ai/diplomacy/diplomacy_steps.h"
#include "ai/diplomacy/minor_dow.h"
#include "ai/economy/placement_areas.h"
#include "ai/knowledge/nation_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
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
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/diplomacy/cessions.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/economic_orders.h"
#include "rules/orders/unit_orders.h"
#include "rules/supply/unit_supply.h"

namespace ardensk {

namespace {

// Compared with a strict greater-than in corps_to_lend, so a corps exactly 500 from the main army
// can still be lent.
constexpr int kLoanDistance = 500;
constexpr int kProvinceWarsaw = kSouthPrussia;
constexpr int kProvinceWestGalicia = 90;
// Both uses ask for more than this number: at 21 political points the test fails, at 22 it holds.
constexpr int kDominantPoints = 21;

const char* name_of(int nation) { return nation_name_of(nation); }

bool allied(int a, int b) { return relation_of(a, b) == RELATION_ALLIED; }

bool both_at_war_with(int a, int b, int enemy) { return at_war(a, enemy) && at_war(b, enemy); }

bool share_war_on_france_or_britain(int a, int b)
{
    return both_at_war_with(a, b, MAJOR_FRANCE) || both_at_war_with(a, b, MAJOR_GREAT_BRITAIN);
}

// The callee takes the owner first and answers with a nation code, so the arguments swap places
// here. The result is true only when that code is this very nation.
bool corps_in_territory_of(int nation, int owner) { return enemy_corps_in_territory(owner, nation) == nation; }

// The ally helps while its own capital is safe for two turns and its
// government stands.
bool ally_may_help(int nation, int ally)
{
    if (ally == nation || !is_major_power(ally) || relation_of(ally, nation) != RELATION_ALLIED) return false;
    if (is_computer_player(ally) != 1) return false;
    // ai_capital_danger fills these through references. Only the turns are used here; area and
    // factors are passed because the call demands them.
    int turns = -1;
    int area = -1;
    int factors = -1;
    // A result of -1 lets the ally pass whatever the turns say. Otherwise danger in 0 or 1 turns
    // refuses, and danger in 2 turns still allows help.
    if (ai_capital_danger(ally, turns, area, factors) != -1 && turns < 2) return false;
    return get_zone(ally) >= 2;
}

bool allied_with_a_person(int nation)
{
    // Runs over every nation record in use, minors included, and stops at the first ally that no
    // computer plays.
    for (int other : nation_info.used_indices())
        if (other != nation && allied(nation, other) && is_computer_player(other) == 0) return true;
    return false;
}

// Gives the modifier that help_from passes to the dice steps, where it is added to the roll, so a
// higher value makes help likelier.
int willingness(int nation, int ally)
{
    int m = get_major_alliance_mod(nation, ally);
    const int enemy = get_traditional_enemy(ally);
    // The two concerns share one deduction. With an alliance worth 2, an alliance with the
    // traditional enemy and a person among the ally's allies, the result is 1, not 0; if the ally
    // also leads, it is 2 again. The test for a negative enemy keeps a missing one out of the
    // relation lookup.
    if ((enemy >= 0 && allied(nation, enemy)) || allied_with_a_person(ally)) m -= 1;
    if (leading_major_power() == ally) m += 1;
    return m;
}

void ask_for_access(int nation, int ally)
{
    // Access is kept on the record of the nation that grants it, indexed by the one that receives
    // it. Leaving early when it is already 1 keeps the headline from appearing again each time.
    if (relation_of(nation, ally) != RELATION_ALLIED || nation_info[ally].access[nation] == 1) return;
    grant_access(ally, nation);
    add_headline(bounded_text("%s Receives Access Granted By %s", name_of(nation), name_of(ally)));
}

// A corps the ally can spare: a plain line corps, not led, near the
// receiver's main army and where an enemy threatens it.
bool corps_to_lend(int unit, int ally, int main)
{
    const COUNTER& u = unit_info[unit];
    if (u.nation != ally || u.lender != -1 || !unit_is_kind(unit, UNIT_KIND_CORPS) || u.leader_link != -1) return false;
    // The maximum factors are tested, not the current ones, so a corps that could hold guard or
    // artillery is kept back even when it has none left.
    if (u.factors[FACTOR_GUARD][COUNTER::factor_maximum] != 0) return false;
    if (u.factors[FACTOR_ARTILLERY][COUNTER::factor_maximum] != 0) return false;
    for (int special : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})
        if (unit_has_special_type(unit, special)) return false;
    // The area must be in use before the distance is measured, since a unit's area field may hold
    // a number that is no area on the map.
    if (!ainfo.used(u.area) || area_distance(main, u.area) > kLoanDistance) return false;
    return ai_enemy_land_threat(ally, u.area) != 0;
}

void lend_corps(int nation, int ally, int m)
{
    if (get_zone(nation) <= 1 || !share_war_on_france_or_britain(nation, ally)) return;
    if (sum_forces(nation, kForceCorps) <= sum_forces(ally, kForceCorps) || current_season() == SEASON_WINTER) return;
    // The loan needs 6 or more after the modifiers. With a modifier of 1 a roll of 5 is enough,
    // and a roll of 4 is enough if the extra point for a shared war on France applies.
    int t = roll_d10() + m;
    if (both_at_war_with(nation, ally, MAJOR_FRANCE) && count_allies_at_war_with(ally, MAJOR_FRANCE) >= 2) t += 1;
    debug_log(bounded_text("%s Requesting Land Unit(s) From %s", name_of(nation), name_of(ally)));
    if (t < 6) return;
    // A third of the ally's corps strength, rounded down: 30 gives 10, and anything below 3 gives
    // 0, which ends the loop before the first loan.
    const int limit = sum_forces(ally, kForceCorps) / 3;
    // Without a main army there is nowhere near enough to send corps to.
    const int main = ai_main_army_area(nation);
    if (!ainfo.used(main)) return;
    int loaned = 0;
    for (int unit : unit_info.used_indices()) {
        // The limit is tested before a loan and not against the size of the next corps, so the
        // last one may go past it: with a limit of 10 and 9 loaned, a corps of 6 still goes and
        // the total becomes 15.
        if (loaned >= limit) break;
        if (!corps_to_lend(unit, ally, main)) continue;
        const COUNTER& u = unit_info[unit];
        // The headline is built before lend_unit so that the corps is named while it still stands
        // under the ally.
        add_headline(bounded_text("%s %s Has Been Loaned To %s", name_of(ally), get_unit_display_name(unit),
                                  name_of(nation)));
        lend_unit(unit, nation);
        // Only current infantry, militia and cavalry factors count towards the limit.
        // corps_to_lend has already ruled out corps with room for guard or artillery.
        for (int type : {FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_CAVALRY}) loaned += u.factors[type][COUNTER::factor_current];
    }
}

void defend_capital(int nation, int ally, int m)
{
    if (get_zone(nation) <= 1) return;
    int turns = -1;
    int area = -1;
    int factors = -1;
    // Help goes on only when a danger is found and is 0, 1 or 2 turns away.
    if (ai_capital_danger(nation, turns, area, factors) == -1 || turns >= 3) return;
    if (!share_war_on_france_or_britain(nation, ally)) return;
    // The ally must have strictly more corps strength than the nation it is to defend; equal
    // strength ends the attempt.
    if (sum_forces(nation, kForceCorps) >= sum_forces(ally, kForceCorps)) return;
    // With a modifier of 0 the ally agrees on 7 to 10, with 2 on 5 to 10.
    if (roll_d10() + m < 7) return;
    const int capital = nation_info[nation].capital_area;
    if (!ainfo.used(capital)) return;
    debug_log(bounded_text("%s Will Attempt To Defend %s", name_of(ally), ainfo[capital].name));
    // The request lies in the ally's own plans under the area of the capital. An earlier request
    // to that ally for the same area is overwritten, while those of other allies stay as they are.
    AI_AREA_REQUEST& request = ai_nation[ally].requests[capital];
    request.kind = kAreaRequestDefend;
    request.asking_nation = nation;
}

// A sum handed out in steps, each taken from the spare money.
struct Purse {
    // Can start below zero when the giver's reserve is larger than its money. The steps test it
    // before they call add, because add itself checks nothing.
    int spare = 0;
    // Set once by purse_of and not worked out again as the spare money shrinks, so a purse that
    // opens big keeps its larger steps to the end.
    bool big = false;
    int amount = 0;
    void add(int sum)
    {
        amount += sum;
        spare -= sum;
    }
    void add_by_size(bool when)
    {
        if (when && spare > 5) add(big ? 10 : 5);
    }
};

Purse purse_of(int giver)
{
    Purse purse;
    purse.spare = nation_info[giver].money - ai_dow_money_reserve(giver, true);
    // Spare money of 25 is not big, 26 is.
    purse.big = purse.spare > 25;
    return purse;
}

void pay(int nation, int giver, int amount)
{
    // Moves the money without looking at the giver's treasury. Callers that need that check go
    // through pay_if_affordable.
    add_headline(bounded_text("%s Receives $%d From %s", name_of(nation), amount, name_of(giver)));
    give_money(giver, nation, amount);
}

void pay_if_affordable(int nation, int giver, int amount)
{
    // The giver must keep something: with 15 in the treasury a payment of 15 is dropped and one of
    // 14 goes through. A sum of 0 makes neither a payment nor a headline.
    if (amount > 0 && amount < nation_info[giver].money) pay(nation, giver, amount);
}

// Spain fights Great Britain, Turkey Great Britain, Russia or Austria: the
// enemies France pays them against.
bool fights_frances_enemy(int nation, int enemy)
{
    if (nation == MAJOR_SPAIN) return enemy == MAJOR_GREAT_BRITAIN && at_war(nation, enemy);
    if (nation == MAJOR_TURKEY)
        return (enemy == MAJOR_GREAT_BRITAIN || enemy == MAJOR_RUSSIA || enemy == MAJOR_AUSTRIA) && at_war(nation, enemy);
    return false;
}

// With with_corps_there set, the war and the corps must concern the same enemy; corps in one
// country do not count for a war with another. For nations other than Spain and Turkey the answer
// is false.
bool fights_any_of_frances_enemies(int nation, bool with_corps_there)
{
    for (int enemy : {MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA, MAJOR_AUSTRIA})
        if (fights_frances_enemy(nation, enemy) && (!with_corps_there || corps_in_territory_of(nation, enemy)))
            return true;
    return false;
}

void money_from_france(int nation, int m)
{
    if (nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN) return;
    // An alliance with Great Britain rules out French money, and so does having no major enemy.
    if (allied(nation, MAJOR_GREAT_BRITAIN) || count_major_enemies(nation) < 1) return;
    const bool southern = nation == MAJOR_SPAIN || nation == MAJOR_TURKEY;
    // Seven or more is needed. Turkey at war with Russia gains two points, so with a modifier of 0
    // a roll of 5 is enough.
    int t = roll_d10() + m;
    if (fights_any_of_frances_enemies(nation, false)) t += 1;
    if (southern) t += 1;
    if (t < 7) return;
    Purse purse = purse_of(MAJOR_FRANCE);
    // For example, Turkey in zone 1 with corps in Russia, which it is at war with, and 30 spare in
    // France: three steps of 5 leave 15, the step by size gives 10 and leaves 5, and the last step
    // needs more than 5. The sum is 25.
    if (purse.spare > 10 && (purse.big || nation == MAJOR_TURKEY)) purse.add(5);
    if (southern && get_zone(nation) < 2 && purse.spare > 5) purse.add(5);
    if (fights_any_of_frances_enemies(nation, false) && purse.spare > 5 && purse.big) purse.add(5);
    purse.add_by_size(fights_any_of_frances_enemies(nation, true));
    // Turkish corps in Austria already count in the step before, so a Turkish war there can earn
    // two steps by size.
    purse.add_by_size(nation == MAJOR_TURKEY && at_war(nation, MAJOR_AUSTRIA) &&
                      corps_in_territory_of(nation, MAJOR_AUSTRIA));
    pay_if_affordable(nation, MAJOR_FRANCE, purse.amount);
}

// Tests only which nation it is, not whether it is at war. The caller has already left when there
// is no war with France.
bool fights_france_for_britain(int nation)
{
    return nation == MAJOR_SPAIN || nation == MAJOR_PRUSSIA || nation == MAJOR_RUSSIA || nation == MAJOR_AUSTRIA;
}

// Great Britain keeps money back for Prussia while Prussia's enforced peace
// with France runs out.
bool britain_holds_prussias_money(int nation)
{
    // Three or less left of the enforced peace counts, 0 included. Great Britain's special_counter
    // holds the money kept back, and at 0 the rule is off.
    return nation == MAJOR_PRUSSIA && nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] < 4 &&
           nation_info[MAJOR_GREAT_BRITAIN].special_counter > 0;
}

// False when Great Britain refuses: then it hands nothing else back either.
bool money_from_britain(int nation, int m)
{
    // No war with France means no money but also no refusal, so the caller goes on to the
    // provinces.
    if (!at_war(nation, MAJOR_FRANCE)) return true;
    const bool in_france = fights_france_for_britain(nation) && corps_in_territory_of(nation, MAJOR_FRANCE);
    // Prussia with corps in France gains 3, so with a modifier of 0 a roll of 4 is enough. Held
    // money adds 7 more, which carries even a roll of 1 past the mark.
    int t = roll_d10() + m;
    if (nation == MAJOR_SPAIN || nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA) t += 1;
    if (in_france) t += 2;
    if (britain_holds_prussias_money(nation)) t += 7;
    if (t < 7) return false;
    Purse purse = purse_of(MAJOR_GREAT_BRITAIN);
    if (purse.spare > 10 && (purse.big || nation == MAJOR_PRUSSIA)) purse.add(5);
    if (fights_france_for_britain(nation) && get_zone(nation) < 2 && purse.spare > 5) purse.add(5);
    if (purse.spare > 5 && purse.big) purse.add(5);
    purse.add_by_size(corps_in_territory_of(nation, MAJOR_FRANCE));
    if (britain_holds_prussias_money(nation)) {
        int& held = nation_info[MAJOR_GREAT_BRITAIN].special_counter;
        // The held sum joins the new one and is then set to 0 through the reference, so it is
        // handed over once and later calls see no held money. This branch calls pay directly,
        // without comparing the sum with the treasury.
        purse.amount += held;
        held = 0;
        pay(nation, MAJOR_GREAT_BRITAIN, purse.amount);
        return true;
    }
    pay_if_affordable(nation, MAJOR_GREAT_BRITAIN, purse.amount);
    return true;
}

// Prussia's claim on province 63 and Austria's on province 83: an ally
// holding one hands it back as if the claimant owned it. The province's
// owner by right stays as it is; only its control passes.
int claimant_of(int province)
{
    if (province == 63) return MAJOR_PRUSSIA;
    if (province == 83) return MAJOR_AUSTRIA;
    return province_info[province].owner;
}

int cede_claimed_province(int nation, int ally, int province)
{
    PROVINCE& p = province_info[province];
    const int owner = p.owner;
    // cede_province is meant to see the claimant as owner, so the field is changed just for the
    // call. An early return added between here and the restoring line would leave the wrong owner
    // in the store.
    p.owner = claimant_of(province);
    const int ceded = cede_province(nation, ally, province);
    p.owner = owner;
    return ceded;
}

void return_provinces(int nation, int ally, int m)
{
    if (!allied(nation, ally)) return;
    // France hands provinces back to Turkey alone, and Great Britain to any ally but Turkey.
    if (nation == MAJOR_FRANCE && ally != MAJOR_TURKEY) return;
    if (nation == MAJOR_GREAT_BRITAIN && ally == MAJOR_TURKEY) return;
    for (int j : province_info.used_indices()) {
        const PROVINCE& p = province_info[j];
        const int owner = claimant_of(j);
        // What remains is a province whose claimant is the ally and whose controller is the
        // nation.
        if (!is_major_power(owner) || owner != ally || p.controller == owner || p.controller != nation) continue;
        // Enemy corps in the ally's homeland stop the return before any die is thrown. Otherwise
        // each province has its own roll, which fails only with a negative modifier: at -3 a 2
        // gives -1 and refuses, a 3 gives 0 and cedes.
        if (count_enemy_corps_in_homeland(ally) != 0 || roll_d10() + m < 0) continue;
        if (cede_claimed_province(nation, ally, j) == 1)
            add_headline(bounded_text("%s Ceded %s To %s", name_of(nation), p.name, name_of(ally)));
    }
}

void cede_with_headline(int ceder, int receiver, int province)
{
    // The owner is read before the cession, which may change it. The headline gives the owner's
    // name, not the province's.
    const int owner = province_info[province].owner;
    if (cede_province(ceder, receiver, province) == 1)
        add_headline(bounded_text("%s Ceded %s To %s", name_of(ceder), name_of(owner), name_of(receiver)));
}

// Poland's making: France leading as a computer power, Prussia and Austria
// at an enforced peace with it, none of the three holding Poland as a
// kingdom in the making, and Prussia strong.
bool poland_settlement_due()
{
    // The counter on Poland's record must be exactly 1; any other value ends the matter here.
    if (!nation_info.used(kPoland) || nation_info[kPoland].special_counter != 1) return false;
    if (is_computer_player(MAJOR_FRANCE) != 1 || leading_major_power() != MAJOR_FRANCE) return false;
    if (nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] <= 0) return false;
    if (nation_info[MAJOR_AUSTRIA].enforced_peace[MAJOR_FRANCE] <= 0) return false;
    for (int power : {MAJOR_FRANCE, MAJOR_PRUSSIA, MAJOR_AUSTRIA})
        if (relation_of(power, kPoland) == 4) return false;
    // Prussia's points decide for both cessions in fixed_cessions, Austria's as well as its own.
    return nation_info[MAJOR_PRUSSIA].pp > kDominantPoints;
}

bool controls(int nation, int province)
{
    // Asking for the record first makes a province that is not in use count as held by nobody.
    return province_info.used(province) && province_info[province].controller == nation;
}

// The provinces a ceder holds of a conquered minor, or of a free state
// while its political points are high, whose homeland no enemy stands in.
void cede_held_minor_provinces(int ceder, int receiver, std::initializer_list<int> first_last_pairs)
{
    const int* bounds = first_last_pairs.begin();
    // The list is read as pairs of first and last province, both included, so 83, 83 means one
    // province. A number left without a partner at the end is ignored.
    for (std::size_t k = 0; k + 1 < first_last_pairs.size(); k += 2) {
        for (int j = bounds[k]; j <= bounds[k + 1]; ++j) {
            if (!province_info.used(j)) continue;
            const int owner = province_info[j].owner;
            // The owner is checked as an index before it serves to look up the homeland and the
            // relation.
            if (!nation_info.valid_index(owner) || count_enemy_corps_in_homeland(owner) != 0) continue;
            const int code = relation_of(ceder, owner);
            if (code == RELATION_CONQUERED || (code == RELATION_FREE_STATE && nation_info[ceder].pp > kDominantPoints))
                cede_with_headline(ceder, receiver, j);
        }
    }
}

void fixed_cessions(int nation, int ally)
{
    // Two stages in a fixed order: Prussia gives up the first province, and Austria's turn comes
    // only once Russia controls it.
    if (ally == MAJOR_RUSSIA && poland_settlement_due()) {
        if (nation == MAJOR_PRUSSIA && controls(MAJOR_PRUSSIA, kProvinceWarsaw))
            cede_with_headline(MAJOR_PRUSSIA, MAJOR_RUSSIA, kProvinceWarsaw);
        // Austria can only cede what it holds itself.
        if (nation == MAJOR_AUSTRIA && controls(MAJOR_RUSSIA, kProvinceWarsaw) &&
            controls(MAJOR_AUSTRIA, kProvinceWestGalicia))
            cede_with_headline(MAJOR_AUSTRIA, MAJOR_RUSSIA, kProvinceWestGalicia);
    }
    if (nation == MAJOR_FRANCE && ally == MAJOR_TURKEY && allied(MAJOR_FRANCE, MAJOR_TURKEY))
        cede_held_minor_provinces(MAJOR_FRANCE, MAJOR_TURKEY, {127, 134});
    // The same range goes to Spain only while France has no alliance with Turkey, so Turkey comes
    // first when France is allied with both.
    if (nation == MAJOR_FRANCE && ally == MAJOR_SPAIN && allied(MAJOR_FRANCE, MAJOR_SPAIN) &&
        !allied(MAJOR_FRANCE, MAJOR_TURKEY))
        cede_held_minor_provinces(MAJOR_FRANCE, MAJOR_SPAIN, {127, 134});
    if ((nation == MAJOR_TURKEY || nation == MAJOR_SPAIN) && ally == MAJOR_FRANCE && allied(nation, MAJOR_FRANCE))
        cede_held_minor_provinces(nation, MAJOR_FRANCE, {32, 33, 47, 53, 55, 66, 83, 83});
}

void help_from(int nation, int ally)
{
    // Worked out once and used for all the steps below, though each step that needs a die throws
    // its own.
    const int m = willingness(nation, ally);
    ask_for_access(nation, ally);
    lend_corps(nation, ally, m);
    defend_capital(nation, ally, m);
    if (ally == MAJOR_FRANCE) money_from_france(nation, m);
    // A British refusal ends the help here, so neither the return of provinces nor the fixed
    // cessions are reached.
    if (ally == MAJOR_GREAT_BRITAIN && !money_from_britain(nation, m)) return;
    return_provinces(nation, ally, m);
    fixed_cessions(nation, ally);
}

}  // namespace

void ai_answer_requests(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    // Allies are taken in the order of their numbers, and each one's help is written to the store
    // before the next is judged. Corps lent or money paid by one can therefore change what the
    // next one decides.
    for (int ally = 0; ally < kNationCount; ++ally)
        if (nation_info.used(ally) && ally_may_help(nation, ally)) help_from(nation, ally);
}

}  // namespace ardensk
