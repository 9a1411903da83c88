// France's redeployment rules: where its army should stand against each
// power and how much of its pool goes there, from the fronts it fights on,
// its allies' wars with Russia and Britain, and its road into Russia.
#include "ai/land/redeploy_rules.h"

#include "model/areas/area_enemy_sums.h"
#include "model/queries/nation_queries.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

using R = AiRedeployRequest;
constexpr int kCampaignRouteArea = kStPetersburg;  // the northern road into Russia
constexpr int kRussianFrontier = kWarsaw;  // where France gathers while it may not cross Prussia and Austria freely
constexpr int kFrontierCities[] = {419, 409, 425, 417};  // the first of them France holds takes the place of 763
constexpr int kLateDivisor = 3;

bool allied_with(int nation) { return relation_of(MAJOR_FRANCE, nation) == RELATION_ALLIED; }

// France brings its corps home from an ally's land that no enemy stands in.
template <int Ally>
void bring_home(R& r)
{
    r.destination = capital_area_of(MAJOR_FRANCE);
    r.amount = ai_strength_in(MAJOR_FRANCE, Ally);
}

// The rules that come in pairs: the first sends help while the enemy stands
// in the ally's land, the second brings France's corps home when it does not.
template <AiRedeployTest Base, int Enemy, int Ally, bool EnemyThere>
bool enemy_in_ally(const R& r)
{
    return Base(r) && (ai_strength_in(Enemy, Ally) != 0) == EnemyThere;
}

bool britain_against_allied_spain(const R& r)
{
    return r.target == MAJOR_GREAT_BRITAIN && ai_france_at_war_with(MAJOR_GREAT_BRITAIN) &&
           at_war(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) && allied_with(MAJOR_SPAIN);
}

// Against Russia, which fights an ally of France's.
template <int Ally>
bool russia_fights_ally(const R& r)
{
    return r.target == MAJOR_RUSSIA && ai_france_at_war_with(MAJOR_RUSSIA) && at_war(MAJOR_RUSSIA, Ally) &&
           allied_with(Ally);
}

bool russia_against_allied_prussia(const R& r)
{
    return russia_fights_ally<MAJOR_PRUSSIA>(r) && !ai_france_at_war_with(MAJOR_AUSTRIA);
}

// A way through Prussia or Austria to Turkey: peace enforced on the nation
// and an access entry in France's record for it.
bool open_way_through(int nation)
{
    return ai_bound_by_peace(MAJOR_FRANCE, nation) && nation_info[MAJOR_FRANCE].access[nation] > 0;
}

bool russia_against_allied_turkey(const R& r)
{
    return russia_fights_ally<MAJOR_TURKEY>(r) && !ai_france_at_war_with(MAJOR_PRUSSIA) &&
           !ai_france_at_war_with(MAJOR_AUSTRIA) && (open_way_through(MAJOR_PRUSSIA) || open_way_through(MAJOR_AUSTRIA));
}

bool russia_against_allied_austria(const R& r)
{
    return russia_fights_ally<MAJOR_AUSTRIA>(r) && !ai_france_at_war_with(MAJOR_PRUSSIA);
}

// Spain bound to peace with France while Britain stands in it.
bool britain_in_peaceful_spain(const R& r)
{
    return r.target == MAJOR_SPAIN && !ai_france_at_war_with(MAJOR_SPAIN) &&
           ai_bound_by_peace(MAJOR_FRANCE, MAJOR_SPAIN) && ai_strength_in(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) != 0;
}

// An eastern power bound to peace with France, Russia at war with France
// and standing in that power's land.
template <int Target, int Power>
bool russia_in_peaceful(const R& r)
{
    return r.target == Target && !ai_france_at_war_with(Power) && ai_bound_by_peace(MAJOR_FRANCE, Power) &&
           ai_france_at_war_with(MAJOR_RUSSIA) && ai_strength_in(MAJOR_RUSSIA, Power) != 0;
}

bool russia_alone(const R& r)
{
    return r.target == MAJOR_RUSSIA && ai_france_at_war_with(MAJOR_RUSSIA) && !ai_france_at_war_with(MAJOR_PRUSSIA) &&
           !ai_france_at_war_with(MAJOR_AUSTRIA);
}

// After 1813 France spreads its army over its fronts.
bool late_war_on_the_target(const R& r) { return ai_france_at_war_with(r.target) && game_state.year > k1813; }

// The share for Spain: least while Prussia or Austria fights France, more
// while only Russia does, most while neither.
template <int East, int Russia, int Quiet>
double spanish_share(const R&)
{
    if (ai_france_at_war_with(MAJOR_PRUSSIA) || ai_france_at_war_with(MAJOR_AUSTRIA)) return ai_hundredths(East);
    return ai_hundredths(ai_france_at_war_with(MAJOR_RUSSIA) ? Russia : Quiet);
}

// The share for Prussia or Austria: nearly all while the other one keeps
// the peace; with both at war, more against the weaker one, and less
// while Spain fights too.
template <int Front, int Other>
double german_share(const R&)
{
    if (!ai_france_at_war_with(Other)) return game_state.year == 1805 ? 0.9 : 0.75;
    const bool weaker = sum_forces(Front, kForceCorps) < sum_forces(Other, kForceCorps);
    if (!ai_france_at_war_with(MAJOR_SPAIN)) return weaker ? 0.6 : 0.3;
    return weaker ? 0.4 : 0.3;
}

// The first frontier city France (or a nation France controls) holds; -1.
int held_frontier_city()
{
    for (int area : kFrontierCities) {
        if (!ainfo.used(area)) continue;
        const int holder = ainfo[area].city_controller;
        if (holder == MAJOR_FRANCE || (nation_info.valid_index(holder) && controlling_power(holder) == MAJOR_FRANCE))
            return area;
    }
    return -1;
}

// Without free passage through Prussia or Austria France gathers at the
// frontier: a tenth of the pool, or half the enemy strength around 763
// when that lies between a tenth and a quarter, never more than a quarter.
void gather_at_the_frontier(R& r)
{
    const int city = held_frontier_city();
    if (city != -1) r.destination = city;
    r.amount = ai_pool_share(r, 0.1);
    const int quarter = ai_pool_share(r, 0.25);
    const int half_enemy = (sum_enemy_land_factors_in_area(MAJOR_FRANCE, kRussianFrontier) +
                            ai_friendly_factors_in_range(MAJOR_FRANCE, kRussianFrontier)) /
                           2;
    if (r.amount < half_enemy && half_enemy < quarter) r.amount = half_enemy;
    if (half_enemy > quarter) r.amount = quarter;
}

// The march on Russia: with forced passage through both Prussia and Austria
// three quarters of the pool go to Russia's capital (or to the campaign
// road); otherwise a quarter to the frontier. A Westphalian free state of
// Russia's draws three quarters of the pool to its capital instead.
void march_on_russia(R& r)
{
    const NATION& france = nation_info[MAJOR_FRANCE];
    const bool campaign_road = france.ai_campaign_target == 1 && france.ai_campaign_rolled == 1;
    r.destination = campaign_road ? kCampaignRouteArea : capital_area_of(MAJOR_RUSSIA);
    const bool through_prussia = nation_info[MAJOR_PRUSSIA].access[MAJOR_FRANCE] == ACCESS_FORCED;
    const bool through_austria = nation_info[MAJOR_AUSTRIA].access[MAJOR_FRANCE] == ACCESS_FORCED;
    if (through_prussia && through_austria) {
        r.amount = ai_pool_share(r, 0.75);
    } else {
        r.destination = kRussianFrontier;
        r.amount = ai_pool_share(r, 0.25);
        if (!through_prussia && !through_austria) gather_at_the_frontier(r);
    }
    r.amount -= ai_strength_in(MAJOR_FRANCE, MAJOR_RUSSIA);
    if (relation_of(MAJOR_RUSSIA, kPoland) == RELATION_FREE_STATE) {
        r.destination = capital_area_of(kPoland);
        r.target = kPoland;
        r.amount = ai_pool_share(r, 0.75);
    }
}

void spread_over_the_fronts(R& r) { r.amount /= kLateDivisor; }

constexpr AiRedeployRule kFranceRules[] = {
    ai_send_rule(enemy_in_ally<britain_against_allied_spain, MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, true>, MAJOR_SPAIN,
                 ai_fixed_share<25>, MAJOR_SPAIN),
    ai_step_rule(enemy_in_ally<britain_against_allied_spain, MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, false>,
                 bring_home<MAJOR_SPAIN>),
    ai_send_rule(ai_at_war_with_target<MAJOR_SPAIN>, MAJOR_SPAIN, spanish_share<15, 25, 35>, MAJOR_SPAIN,
                 kPortugal),
    ai_send_rule(britain_in_peaceful_spain, MAJOR_SPAIN, spanish_share<10, 20, 30>, MAJOR_SPAIN),
    ai_send_rule(ai_at_war_with_target<MAJOR_PRUSSIA>, MAJOR_PRUSSIA, german_share<MAJOR_PRUSSIA, MAJOR_AUSTRIA>,
                 MAJOR_PRUSSIA),
    // Help for a Prussia at peace weighs what France has in Russia itself.
    ai_send_rule(russia_in_peaceful<MAJOR_RUSSIA, MAJOR_PRUSSIA>, MAJOR_PRUSSIA,
                 ai_share_while_at_war<MAJOR_AUSTRIA, 30, 40>, MAJOR_RUSSIA),
    ai_step_rule(russia_alone, march_on_russia),
    ai_send_rule(enemy_in_ally<russia_against_allied_prussia, MAJOR_RUSSIA, MAJOR_PRUSSIA, true>, MAJOR_PRUSSIA,
                 ai_fixed_share<50>, MAJOR_PRUSSIA),
    ai_step_rule(enemy_in_ally<russia_against_allied_prussia, MAJOR_RUSSIA, MAJOR_PRUSSIA, false>,
                 bring_home<MAJOR_PRUSSIA>),
    ai_send_rule(enemy_in_ally<russia_against_allied_turkey, MAJOR_RUSSIA, MAJOR_TURKEY, true>, MAJOR_TURKEY,
                 ai_fixed_share<25>, MAJOR_TURKEY),
    ai_step_rule(enemy_in_ally<russia_against_allied_turkey, MAJOR_RUSSIA, MAJOR_TURKEY, false>,
                 bring_home<MAJOR_TURKEY>),
    // As with every ally, what France already has in Austria counts against
    // the help sent there; the rule beside it brings the same corps home.
    ai_send_rule(enemy_in_ally<russia_against_allied_austria, MAJOR_RUSSIA, MAJOR_AUSTRIA, true>, MAJOR_AUSTRIA,
                 ai_fixed_share<50>, MAJOR_AUSTRIA),
    ai_step_rule(enemy_in_ally<russia_against_allied_austria, MAJOR_RUSSIA, MAJOR_AUSTRIA, false>,
                 bring_home<MAJOR_AUSTRIA>),
    ai_send_rule(ai_at_war_with_target<MAJOR_AUSTRIA>, MAJOR_AUSTRIA, german_share<MAJOR_AUSTRIA, MAJOR_PRUSSIA>,
                 MAJOR_AUSTRIA),
    ai_send_rule(russia_in_peaceful<MAJOR_AUSTRIA, MAJOR_AUSTRIA>, MAJOR_AUSTRIA,
                 ai_share_while_at_war<MAJOR_PRUSSIA, 30, 40>, MAJOR_AUSTRIA),
    ai_send_rule(ai_at_war_with_target<MAJOR_TURKEY>, MAJOR_TURKEY, ai_fixed_share<25>, MAJOR_TURKEY),
    ai_step_rule(late_war_on_the_target, spread_over_the_fronts),
};

}  // namespace

std::span<const AiRedeployRule> ai_france_redeploy_rules() { return kFranceRules; }

}  // namespace ardensk
