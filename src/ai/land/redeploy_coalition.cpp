// The redeployment rules of France's usual enemies, Great Britain, Spain,
// Prussia, Turkey and Austria: how much of their pool marches on Paris as
// the coalition against France grows and the years pass, and a third
// against any other power they are at war with.
#include "ai/land/redeploy_rules.h"
#include "model/tables/classic_scenario.h"

namespace ardensk {

namespace {

using R = AiRedeployRequest;

// The peninsula's defenders (Britain's and Spain's corps in Spain and
// Portugal and Spain's defenders at home) outweigh the French there.
bool peninsula_holds(const R&)
{
    return ai_strength_in(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) + ai_strength_in(MAJOR_GREAT_BRITAIN, kPortugal) +
               defender_strength(MAJOR_SPAIN) + ai_strength_in(MAJOR_SPAIN, kPortugal) >
           ai_strength_in(MAJOR_FRANCE, MAJOR_SPAIN) + ai_strength_in(MAJOR_FRANCE, kPortugal);
}

// Britain's corps in the peninsula alone outweigh the French in Spain.
bool britain_holds_the_peninsula(const R&)
{
    return ai_strength_in(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) + ai_strength_in(MAJOR_GREAT_BRITAIN, kPortugal) >
           ai_strength_in(MAJOR_FRANCE, MAJOR_SPAIN);
}

// With the peninsula safe the army marches on Paris with half the pool
// (three quarters after 1812); either way what the acting nation already
// has in France is subtracted, from the new amount or from the one an
// earlier rule set.
template <AiRedeployTest Safe>
void on_paris_when_safe(R& r)
{
    if (Safe(r)) {
        r.destination = capital_area_of(MAJOR_FRANCE);
        r.amount = ai_pool_share(r, ai_share_after<1812, 75, 50>(r));
    }
    r.amount -= ai_strength_in(r.nation, MAJOR_FRANCE);
}

bool spanish_capital_french()
{
    const int capital = capital_area_of(MAJOR_SPAIN);
    return ainfo.valid_index(capital) && ainfo[capital].city_controller == MAJOR_FRANCE;
}

// France fights the acting nation and any of the others.
template <int... Others>
bool france_fights_us_and_any(const R& r)
{
    return ai_against_france(r) && ai_france_at_war_with(r.nation) && ai_france_at_war_with_any<Others...>();
}

// After 1813 Britain and Spain march on Paris with three quarters while
// France fights them and any eastern power.
bool late_coalition(const R& r)
{
    return france_fights_us_and_any<MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA>(r) && game_state.year > 1813;
}

constexpr AiRedeployRule kBritainRules[] = {
    ai_rule_against_france(france_fights_us_and_any<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA>,
                           ai_share_after<1812, 75, 50>),
    ai_rule_against_france(late_coalition, ai_fixed_share<75>),
    ai_rule_against_france(
        [](const R& r) {
            return france_fights_us_and_any<MAJOR_PRUSSIA, MAJOR_AUSTRIA>(r) && !ai_france_at_war_with(MAJOR_RUSSIA);
        },
        ai_share_after<1812, 50, 33>),
    ai_step_rule(
        [](const R& r) {
            return ai_against_france(r) && ai_france_at_war_with_all<MAJOR_GREAT_BRITAIN, MAJOR_SPAIN>() &&
                   spanish_capital_french();
        },
        on_paris_when_safe<peninsula_holds>),
    ai_step_rule(
        [](const R& r) {
            return ai_against_france(r) && !ai_france_at_war_with(MAJOR_SPAIN) &&
                   ai_bound_by_peace(MAJOR_FRANCE, MAJOR_SPAIN) && ai_strength_in(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) != 0;
        },
        on_paris_when_safe<britain_holds_the_peninsula>),
    ai_send_rule(ai_at_war_with_target<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_TURKEY, MAJOR_RUSSIA, MAJOR_AUSTRIA>,
                 kRedeployTheTarget, ai_fixed_share<33>, kRedeployTheTarget),
};

constexpr AiRedeployRule kSpainRules[] = {
    ai_rule_against_france([](const R& r) { return ai_against_france(r) && ai_france_at_war_with_all<MAJOR_SPAIN>(); },
                           ai_share_after<1813, 50, 33>),
    ai_rule_against_france(france_fights_us_and_any<MAJOR_PRUSSIA, MAJOR_AUSTRIA>, ai_share_after<1812, 50, 33>),
    // Spain weighs its own strength in France, as every other rule does.
    ai_step_rule(
        [](const R& r) {
            return ai_against_france(r) &&
                   ai_france_at_war_with_all<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA>();
        },
        on_paris_when_safe<peninsula_holds>),
    ai_rule_against_france(
        [](const R& r) {
            return ai_against_france(r) && ai_france_at_war_with_all<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA>() &&
                   !ai_france_at_war_with(MAJOR_RUSSIA);
        },
        ai_share_after<1812, 50, 33>),
    ai_rule_against_france(late_coalition, ai_fixed_share<75>),
    ai_send_rule(ai_at_war_with_target<MAJOR_PRUSSIA, MAJOR_TURKEY, MAJOR_RUSSIA, MAJOR_AUSTRIA>, kRedeployTheTarget,
                 ai_fixed_share<33>, kRedeployTheTarget),
};

constexpr AiRedeployRule kPrussiaRules[] = {
    ai_rule_against_france([](const R& r) { return ai_against_france(r) && ai_france_at_war_with(MAJOR_PRUSSIA); },
                           ai_share_after<1812, 90, 75>),
    ai_rule_against_france(
        [](const R& r) {
            return ai_against_france(r) && ai_france_at_war_with(MAJOR_PRUSSIA) && !ai_france_at_war_with(MAJOR_RUSSIA);
        },
        ai_share_after<1812, 75, 50>),
    ai_send_rule(ai_at_war_with_target<MAJOR_SPAIN, MAJOR_TURKEY, MAJOR_RUSSIA, MAJOR_AUSTRIA>, kRedeployTheTarget,
                 ai_fixed_share<33>, kRedeployTheTarget),
};

constexpr AiRedeployRule kTurkeyRules[] = {
    ai_send_rule(ai_at_war_with_target<MAJOR_RUSSIA>, MAJOR_RUSSIA, ai_share_while_at_war<MAJOR_AUSTRIA, 50, 75>,
                 MAJOR_RUSSIA),
    ai_send_rule(ai_at_war_with_target<MAJOR_AUSTRIA>, MAJOR_AUSTRIA, ai_share_while_at_war<MAJOR_RUSSIA, 50, 75>,
                 MAJOR_AUSTRIA),
};

// Austria marches with nine tenths while Prussia and Russia fight France
// too (or the war is late) and Turkey leaves it alone.
double austrian_share(const R&)
{
    const bool late = game_state.year > 1813;
    const bool prussia = at_war(MAJOR_PRUSSIA, MAJOR_FRANCE) || late;
    const bool russia = at_war(MAJOR_RUSSIA, MAJOR_FRANCE) || late;
    return prussia && russia && !at_war(MAJOR_AUSTRIA, MAJOR_TURKEY) ? 0.9 : 0.75;
}

bool france_fights_austria(const R& r) { return ai_against_france(r) && ai_france_at_war_with(MAJOR_AUSTRIA); }

constexpr AiRedeployRule kAustriaRules[] = {
    ai_send_rule(ai_at_war_with_target<MAJOR_TURKEY>, MAJOR_TURKEY, ai_balkan_share<66, MAJOR_FRANCE>, MAJOR_TURKEY),
    ai_rule_against_france(france_fights_austria, ai_share_after<1813, 90, 75>),
    ai_rule_against_france(france_fights_austria, austrian_share),
    ai_rule_against_france(
        [](const R& r) {
            return france_fights_austria(r) && !at_war(MAJOR_PRUSSIA, MAJOR_FRANCE) && !at_war(MAJOR_RUSSIA, MAJOR_FRANCE);
        },
        ai_share_while_at_war<MAJOR_TURKEY, 50, 75>),
    ai_send_rule(ai_at_war_with_target<MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA>, kRedeployTheTarget,
                 ai_fixed_share<33>, kRedeployTheTarget),
};

}  // namespace

std::span<const AiRedeployRule> ai_britain_redeploy_rules() { return kBritainRules; }
std::span<const AiRedeployRule> ai_spain_redeploy_rules() { return kSpainRules; }
std::span<const AiRedeployRule> ai_prussia_redeploy_rules() { return kPrussiaRules; }
std::span<const AiRedeployRule> ai_turkey_redeploy_rules() { return kTurkeyRules; }
std::span<const AiRedeployRule> ai_austria_redeploy_rules() { return kAustriaRules; }

}  // namespace ardensk
