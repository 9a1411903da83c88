// Russia's redeployment rules: against Turkey, against France, and into the
// lands of Prussia and Austria while France fights them, each of the latter
// turned toward Westphalia while France holds it as a free state.
#include "ai/land/redeploy_rules.h"

#include "model/areas/area_unit_sums.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"

namespace ardensk {

namespace {

using R = AiRedeployRequest;

bool russia_at_war(int nation) { return at_war(MAJOR_RUSSIA, nation); }
bool france_at_war(int nation) { return ai_france_at_war_with(nation); }
bool free_state_of(int nation) { return relation_of(nation, kPoland) == RELATION_FREE_STATE; }
bool early() { return game_state.year <= k1813; }  // from 1814 on Russia marches on Paris

// No French army stands within reach of the capital of Prussia or Austria.
bool capital_clear(int nation) { return ai_friendly_factors_in_range(MAJOR_FRANCE, capital_area_of(nation)) == 0; }

// The rules of the war with France apply while the target is still France.
bool france_fights_russia(const R& r) { return ai_against_france(r) && france_at_war(MAJOR_RUSSIA); }

bool with_prussia_not_austria(const R& r)
{
    return france_fights_russia(r) && france_at_war(MAJOR_PRUSSIA) && !france_at_war(MAJOR_AUSTRIA) && early();
}

bool with_austria_not_prussia(const R& r)
{
    return france_fights_russia(r) && !france_at_war(MAJOR_PRUSSIA) && france_at_war(MAJOR_AUSTRIA) && early();
}

bool march_on_paris(const R& r)
{
    return france_fights_russia(r) && ((france_at_war(MAJOR_PRUSSIA) && capital_clear(MAJOR_PRUSSIA)) ||
                                       (france_at_war(MAJOR_AUSTRIA) && capital_clear(MAJOR_AUSTRIA)) || !early());
}

bool westphalia_in_play(const R& r)
{
    return france_fights_russia(r) && !france_at_war(MAJOR_PRUSSIA) && !france_at_war(MAJOR_AUSTRIA) &&
           (free_state_of(MAJOR_FRANCE) || free_state_of(MAJOR_PRUSSIA) || free_state_of(MAJOR_RUSSIA));
}

bool grand_coalition(const R& r)
{
    return france_fights_russia(r) && france_at_war(MAJOR_PRUSSIA) && france_at_war(MAJOR_AUSTRIA);
}

bool coalition_clear_of_france(const R& r)
{
    return grand_coalition(r) && capital_clear(MAJOR_PRUSSIA) && capital_clear(MAJOR_AUSTRIA) &&
           !russia_at_war(MAJOR_TURKEY);
}

bool coalition_and_turkey(const R& r) { return grand_coalition(r) && russia_at_war(MAJOR_TURKEY); }

// Westphalia, France's free state, draws Russia's march while its capital
// is free or besieged without Russians in the field there.
bool westphalia_draws_russia()
{
    if (!free_state_of(MAJOR_FRANCE)) return false;
    const int capital = capital_area_of(kPoland);
    if (!ainfo.valid_index(capital)) return false;
    return ainfo[capital].siege != 1 || sum_own_field_land_factors(MAJOR_RUSSIA, capital) == 0;
}

// The march toward a power's capital, which then becomes the target: the
// share less Russia's strength already there (divided by the divisor);
// Westphalia takes the place of that power when it draws Russia.
template <int Toward, AiRedeployShare Share, int Divisor>
void march_toward(R& r)
{
    int toward = Toward;
    if (westphalia_draws_russia()) toward = kPoland;
    r.destination = capital_area_of(toward);
    r.target = toward;
    r.amount = ai_pool_share(r, Share(r)) - ai_strength_in(MAJOR_RUSSIA, toward) / Divisor;
}

void to_westphalia(R& r)
{
    r.destination = capital_area_of(kPoland);
    r.target = kPoland;
    r.amount = ai_pool_share(r, 0.75);
}

double first_year_share(const R&) { return game_state.year == 1805 ? 0.9 : 0.75; }

constexpr AiRedeployRule kRussiaRules[] = {
    ai_send_rule(ai_at_war_with_target<MAJOR_TURKEY>, MAJOR_TURKEY,
                 ai_balkan_share<75, MAJOR_FRANCE, MAJOR_PRUSSIA, MAJOR_AUSTRIA>, MAJOR_TURKEY),
    ai_rule_against_france(france_fights_russia, ai_share_after<k1813, 90, 75>),
    ai_step_rule(with_prussia_not_austria, march_toward<MAJOR_PRUSSIA, first_year_share, 2>),
    ai_step_rule(with_austria_not_prussia, march_toward<MAJOR_AUSTRIA, first_year_share, 2>),
    ai_step_rule(march_on_paris, march_toward<MAJOR_FRANCE, ai_fixed_share<90>, 1>),
    ai_step_rule(westphalia_in_play, to_westphalia),
    ai_step_rule(coalition_clear_of_france, march_toward<MAJOR_FRANCE, ai_fixed_share<90>, 1>),
    ai_step_rule(coalition_and_turkey, march_toward<MAJOR_FRANCE, ai_fixed_share<75>, 1>),
    ai_send_rule(ai_at_war_with_target<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA>, kRedeployTheTarget,
                 ai_fixed_share<33>, kRedeployTheTarget),
};

}  // namespace

std::span<const AiRedeployRule> ai_russia_redeploy_rules() { return kRussiaRules; }

}  // namespace ardensk
