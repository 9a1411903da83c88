/*
 * Turns a nation's money and manpower into new forces. ai_spend_budget copies both into an
 * AiBudget, adjusts them, sets the supply estimate aside, splits the money between land and sea,
 * and then has the forces bought, the remainder written back and the purchases delivered. Each
 * step works on what the previous one left in that budget, so their order affects the amounts.
 * Some steps also write to nation records on the way: a controller's treasury, the saved manpower,
 * the reserve and the estimate.
 */
#include "ai/economy/budget.h"

#include <algorithm>
#include <initializer_list>

#include "ai/economy/budget_purchases.h"
#include "ai/economy/build_ports.h"
#include "games/player_record.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/special_units.h"
#include "rules/peace/ai_informal_peace.h"
#include "rules/supply/supply_cost.h"

namespace ardensk {

namespace {

constexpr int kFixedShareNations[] = {7, 15, 26, 31, 33, 35, 40};
constexpr int kBritishSeaRivals[] = {7, 15, 30, 33, 40};
constexpr int kFleetThreatEndYear = k1813;
// Shares are written as decimal fractions; the margin keeps 0.35 x 20 at 7
// although the binary fraction lies a hair below.
constexpr double kShareMargin = 1e-9;

int trunc_of(double x)
{
    // The cast cuts toward zero, so the margin has to follow the sign to work for negative values
    // too.
    return static_cast<int>(x >= 0 ? x + kShareMargin : x - kShareMargin);
}

int times(int value, double factor)
{
    return trunc_of(value * factor);
}

const char* name_of(int nation)
{
    return nation_info[nation].name;
}

bool fixed_share_nation(int nation)
{
    return std::find(std::begin(kFixedShareNations), std::end(kFixedShareNations), nation) !=
           std::end(kFixedShareNations);
}

// A factor by the computer level of the nation's seat; `other` for a seat
// the computer does not play.
double by_level(int nation, double easy, double medium, double hard, double other)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_EASY_AI: return easy;
    case PLAYER_TYPE_MED_AI: return medium;
    case PLAYER_TYPE_HARD_AI: return hard;
    default: return other;
    }
}

// A minor spends more at a higher level of its controller, who tops up a
// purse too small for its manpower. The controller pays at most what it
// has, so that no treasury goes below 0.
void minor_top_up(AiBudget& b)
{
    const int controller = controlling_power(b.nation);
    const double level = by_level(controller, 1.1, 1.2, 1.3, 1.0);
    b.money = times(b.money, level);
    b.manpower = times(b.manpower, level);
    // Both purses have already been raised by the level. With manpower 20 and money 15 the wanted
    // sum is 3 x (18 / 2) = 27 and the gift 12. A controller with 30 and a supply estimate of 25
    // has only 5 to spare, so it pays 6.
    const int wanted = 3 * ((b.manpower - 2) / 2);
    if (wanted <= b.money || !nation_info.valid_index(controller)) return;
    NATION& payer = nation_info[controller];
    int gift = wanted - b.money;
    if (gift > 1 && payer.money - payer.ai_supply_estimate < 10) gift /= 2;
    gift = std::min(gift, std::max(payer.money, 0));
    b.money += gift;
    payer.money -= gift;
    mark_nation_changed(controller);
}

bool prussia_bound_by_peace()
{
    // A value of 4 or more binds, which matches the test for less than 4 that releases the saved
    // manpower.
    return nation_info.used(MAJOR_PRUSSIA) && nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] > 3;
}

// Prussia hides manpower from France while a peace binds it, and takes it
// back when it is free to fight.
void prussian_saved_manpower(AiBudget& b)
{
    NATION& prussia = nation_info[MAJOR_PRUSSIA];
    // Release comes before hiding, and both can happen in one call when relations are neutral but
    // the peace still binds. With 10 saved, manpower 20 and a medium level, manpower first becomes
    // 30; half of it is then hidden, leaving 15 on each side.
    if (relation_of(MAJOR_PRUSSIA, MAJOR_FRANCE) == RELATION_NEUTRAL || prussia.enforced_peace[MAJOR_FRANCE] < 4) {
        debug_log(bounded_text("Prussia Adds %d Saved Manpower", prussia.special_counter));
        b.manpower += prussia.special_counter;
        prussia.special_counter = 0;
    }
    if (!prussia_bound_by_peace()) return;
    const double saved = by_level(MAJOR_PRUSSIA, 0.4, 0.5, 0.6, 0.0);
    if (saved == 0.0) return;
    prussia.special_counter += times(b.manpower, saved);
    b.manpower = times(b.manpower, 1.0 - saved);
}

// Great Britain holds money back to pay for Prussia's hidden manpower, at
// most what it has.
void british_reserve(AiBudget& b)
{
    if (!prussia_bound_by_peace()) return;
    int reserve = times(nation_info[MAJOR_PRUSSIA].special_counter, by_level(MAJOR_GREAT_BRITAIN, 0.75, 1.0, 1.25, 0.0));
    if (at_war(MAJOR_GREAT_BRITAIN, find_nation("United States"))) reserve /= 2;
    // The war halving comes before the limit. Prussian savings of 20 at the hard level ask for 25,
    // a war with the United States makes that 12, and a treasury of 8 gives 8. The result replaces
    // the earlier reserve and isn't added to it.
    reserve = std::min(reserve, std::max(b.money, 0));
    b.money -= reserve;
    nation_info[MAJOR_GREAT_BRITAIN].special_counter = reserve;
    debug_log(bounded_text("Great Britain Reserves $%d For Prussia Manpower", reserve));
}

void militia_reserve(AiBudget& b)
{
    if (!b.major || b.nation == MAJOR_TURKEY) return;
    // The tenth is taken from the nation's record, not from the budget, which earlier steps may
    // have changed. With 45 on record it is 4, and a guerrilla nation sets aside 8 in all while
    // militia stays at 4.
    const int tenth = nation_info[b.nation].manpower / 10;
    b.militia = tenth;
    b.manpower -= tenth;
    if (b.guerrilla) b.manpower -= tenth;
}

int month_multiple()
{
    switch (game_state.month) {
    case 2:
    case 5: return 3;
    case 8: return 4;
    case 11: return 5;
    // In all other months nothing is held back, so the estimate is 0.
    default: return 0;
    }
}

// The money kept back for the supply of the months to come; logged and
// kept on a major's record, 0 for every other nation.
int supply_estimate(const AiBudget& b)
{
    const int n = b.nation;
    int base = compute_supply_cost(n);
    if (current_season() == SEASON_WINTER) base /= 2;
    // The number of corps on land is the floor, even after the winter halving.
    base = std::max(base, count_corps_on_land(n));
    // Each factor is cut to a whole number before the next. Austria with base 10, multiple 3, one
    // invasion base and two major enemies goes 30, 33, 36, 39; with 50 in the treasury the cap of
    // 33 then applies.
    int estimate = month_multiple() * base;
    for (int k = 0; k < kMajorPowerCount; ++k)
        if (k != n && ai_nation[n].invasion_base[k] > 0) estimate = times(estimate, 1.1);
    estimate = times(estimate, n == MAJOR_FRANCE ? 1.2 : 1.1);
    const int enemies = count_major_enemies(n);
    // France and Great Britain need three major enemies for this increase, the others two.
    if (enemies > (n == MAJOR_FRANCE || n == MAJOR_GREAT_BRITAIN ? 2 : 1)) estimate = times(estimate, 1.1);
    const int cap = times(b.money, 0.67);
    if (estimate >= cap) {
        // The cap keeps the estimate below the money, so what is left to split can't turn
        // negative. For hard-pressed France the capped figure is set to three quarters: with 100
        // in hand an estimate of 68 becomes 75.
        estimate = cap;
        if (n == MAJOR_FRANCE && (enemies > 3 || strength_in_nation_territory(MAJOR_FRANCE, MAJOR_RUSSIA) > 50))
            estimate = times(b.money, 0.75);
    }
    if (!b.major) return 0;
    debug_log(bounded_text("[%s]<ESTIMATED SUPPLY COST> <BASE>%d <ADJUSTED>%d", name_of(n), base, estimate));
    nation_info[n].ai_supply_estimate = estimate;
    return estimate;
}

void verdicts(const AiBudget& b)
{
    NATION& n = nation_info[b.nation];
    const int wanted = 3 * n.manpower;
    const int third = b.money / 3;
    // Inside the margins a verdict keeps its former value. With money 90 and 20 manpower on
    // record, 30 is above 21 and the money verdict is 1; budget manpower 18 and militia 2 fall 10
    // short of the third, 30, so the manpower verdict is -1.
    if (b.money - wanted > 21) n.ai_money_balance = 1;
    if (wanted - b.money > 21) n.ai_money_balance = -1;
    if (b.manpower + b.militia - third > 8) n.ai_manpower_balance = 1;
    if (third - b.manpower - b.militia > 8) n.ai_manpower_balance = -1;
}

// The fleets Great Britain must match: France's, Spain's and Russia's
// (half of an ally's), those of the minors at war with it, half again as
// strong before 1813.
int british_threat()
{
    int threat = sum_forces(MAJOR_FRANCE, kForceFleets);
    for (int rival : {MAJOR_SPAIN, MAJOR_RUSSIA}) {
        const int fleets = sum_forces(rival, kForceFleets);
        // With 30 French fleet factors, 15 of an allied Spain and 20 of a Russia that is no ally,
        // the sum goes 30, 37, 57, and before 1813 it ends at 85.
        threat = relation_of(MAJOR_GREAT_BRITAIN, rival) == RELATION_ALLIED ? trunc_of(threat + fleets / 2.0)
                                                                            : threat + fleets;
    }
    for (int minor : kBritishSeaRivals)
        if (at_war(MAJOR_GREAT_BRITAIN, minor)) threat += sum_forces(minor, kForceFleets);
    return game_state.year < kFleetThreatEndYear ? times(threat, 1.5) : threat;
}

bool france_turkish_alliance_at_sea()
{
    if (relation_of(MAJOR_FRANCE, MAJOR_TURKEY) != RELATION_ALLIED) return false;
    return at_war(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) || at_war(MAJOR_TURKEY, MAJOR_GREAT_BRITAIN) ||
           at_war(MAJOR_TURKEY, MAJOR_RUSSIA) || at_war(MAJOR_TURKEY, MAJOR_AUSTRIA);
}

// A major's land and sea money from D = money - estimate; a later rule
// overrides an earlier one.
void split_major(AiBudget& b, int estimate, double p)
{
    const int n = b.nation;
    const int d = b.money - estimate;
    const int strategy = ai_nation[n].grand_strategy;
    // Each call replaces both shares. They add up to at most nine tenths of d, so part of it is
    // assigned to neither. For Austria, d 100 and p 0.02 first give 63 and 27, then 78 and 7.
    auto split = [&b, d](double land, double sea) {
        b.land = times(d, land);
        b.sea = times(d, sea);
    };
    split(0.65 - p, 0.25 + p);
    if (n == MAJOR_FRANCE || n == MAJOR_AUSTRIA) split(0.8 - p, 0.05 + p);
    if (n == MAJOR_FRANCE && strategy == 2) split(0.85, 0.0);
    if (n == MAJOR_FRANCE && strategy == 3) split(0.75 - p, 0.1 + p);
    if ((n == MAJOR_SPAIN || n == MAJOR_RUSSIA) && strategy == 2) split(0.6 - p, 0.3 + p);
    if (n == MAJOR_PRUSSIA && strategy == 2) {
        split(0.0, 0.0);
        b.manpower = 0;
        b.militia *= 2;
    } else if (n == MAJOR_PRUSSIA) {
        split(0.9, 0.0);
    }
    if (n == MAJOR_FRANCE && france_turkish_alliance_at_sea()) split(0.8 - p, 0.05 + p);
    if (n == MAJOR_GREAT_BRITAIN) {
        if (british_threat() > sum_forces(MAJOR_GREAT_BRITAIN, kForceFleets)) split(0.4 - p, 0.35 + p);
        else split(0.55 - p, 0.2 + p);
    }
    const bool southern = n == MAJOR_SPAIN || n == MAJOR_TURKEY || n == MAJOR_RUSSIA;
    // Only these three, and only without a major enemy, can shift money to sea. The shift is 5
    // percent of the whole money, not of d: 10 out of 200.
    if (!southern || count_major_enemies(n) != 0) return;
    const int score = sphere_minors_held_by(n, MAJOR_GREAT_BRITAIN) + ai_common_enemies_mod(n, MAJOR_GREAT_BRITAIN);
    if (score > 1 && relation_of(n, MAJOR_GREAT_BRITAIN) != RELATION_ALLIED) {
        b.land = trunc_of(b.land - 0.05 * b.money);
        b.sea = trunc_of(b.sea + 0.05 * b.money);
    }
}

void split_minor(AiBudget& b)
{
    b.land = b.money;
    b.sea = 0;
    if (!fixed_share_nation(b.nation)) return;
    b.land = times(b.money, 0.6);
    b.sea = times(b.money, 0.4);
}

// Guerrillas keep every coin on land; late in the wars half the sea money
// goes to land; the ships' manpower is kept in proportion.
void correct_split(AiBudget& b)
{
    const NATION& n = nation_info[b.nation];
    if (b.guerrilla && b.sea > 0) {
        b.land += b.sea;
        b.sea = 0;
    }
    if (game_state.year > k1812) {
        b.land += b.sea / 2;
        b.sea /= 2;
    }
    if (b.sea > 0) {
        // After the swap land is at least as large as sea and therefore above 0, so the division
        // below is defined and ships take at most half of the recorded manpower. With 40 on
        // record, land 60 and sea 30, they get 40 x 30 / 60 / 2 = 10. The wide type keeps the
        // product from overflowing.
        if (b.sea > b.land) std::swap(b.land, b.sea);
        b.ship_manpower = static_cast<int>(static_cast<long long>(n.manpower) * b.sea / b.land) / 2;
        b.manpower -= b.ship_manpower;
    }
    debug_log(bounded_text("[%s]<LAND BUDGET SUMMARY> (MONEY TO SPEND)%d (MANPOWER)%d", n.name, b.land, b.manpower));
    debug_log(bounded_text("[%s]<SEA BUDGET SUMMARY> (MONEY TO SPEND)%d (MANPOWER)%d", n.name, b.sea, b.ship_manpower));
    b.port = b.major ? ai_ship_build_port(b.nation) : ai_capital_shipbuilding_port(b.nation);
    // Without a port no ship can be built, so the sea money and the ships' manpower return to
    // land. The two summaries above were logged before this.
    if (b.port != -1) return;
    b.land += b.sea;
    b.sea = 0;
    b.manpower += b.ship_manpower;
}

void write_back(const AiBudget& b)
{
    NATION& n = nation_info[b.nation];
    // A minor carries nothing over; what it hasn't spent lapses.
    n.money = b.major ? b.money : 0;
    n.manpower = b.major ? b.manpower : 0;
    if (b.nation == MAJOR_PRUSSIA) n.special_counter += b.manpower;
}

}  // namespace

int ai_factor_shortfall(int nation, int factor_type)
{
    if (factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    int lacking = 0;
    for (int i : unit_info.used_indices()) {
        const COUNTER& u = unit_info[i];
        if (u.nation != nation || u.area == LOCATION_OUT_OF_GAME) continue;
        // Counts how far each unit in the game is below its maximum in this factor type; an
        // unknown type gives 0.
        lacking += u.factors[factor_type][COUNTER::factor_maximum] - u.factors[factor_type][COUNTER::factor_current];
    }
    return std::max(lacking, 0);
}

void ai_spend_budget(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    AiBudget b;
    b.nation = nation;
    b.major = n.kind == NATION_KIND_MAJOR;
    b.guerrilla = guerrilla_target_enemy(nation) != -1;
    b.money = n.money;
    b.manpower = n.manpower;
    if (!b.major) minor_top_up(b);
    if (nation == MAJOR_PRUSSIA) prussian_saved_manpower(b);
    if (nation == MAJOR_GREAT_BRITAIN) british_reserve(b);
    if (fixed_share_nation(nation)) b.money = times(b.money, 1.2);
    militia_reserve(b);
    const int estimate = supply_estimate(b);
    debug_log(bounded_text("[%s](MONEY TO SPEND)%d (MANPOWER)%d (MILITIA)%d (ESC)%d", n.name, b.money, b.manpower,
                           b.militia, estimate));
    if (b.major) verdicts(b);
    double p = (random(4) + 1) * 0.01;
    // The first year fixes p at its small value, though the random number has been drawn all the
    // same.
    if (game_state.year == k1805) p = 0.01;
    if (b.major) split_major(b, estimate, p);
    else split_minor(b);
    correct_split(b);
    ai_buy_forces(b);
    // The remainder goes into the record before delivery, and the change mark comes last so that
    // it covers both.
    write_back(b);
    ai_deliver_forces(b);
    debug_log(bounded_text("<POST BUDGET SUMMARY> (MONEY)%d (MANPOWER)%d", b.money, b.manpower));
    if (b.major) debug_log(bounded_text("<POST BUDGET SUMMARY> (NATION MONEY)%d", n.money));
    mark_nation_changed(nation);
}

}  // namespace ardensk
