// The computer's redeployment rules: the pool of factors a nation can spare
// for its field army, the table of rules per acting nation that chooses
// where that army should stand against a target nation and how many factors
// go there, and the guards that keep it home or give nothing.
#pragma once

#include <span>

#include "model/areas/strength_sums.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/util/truncated_product.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

/// What the rules decide for one redeployment.
struct AiRedeployRequest {
    int nation = -1;       ///< the acting nation, 0..99
    int target = -1;       ///< the nation redeployed against; a rule may change it (to 63 or another major)
    int pool = 0;          ///< the factors the nation can spare; 0 or below when its capital's threat eats them
    int destination = -1;  ///< the area the army should stand in; -1 none
    int amount = 0;        ///< the factors to send there
};

/// A rule's test, its share of the pool, and a rule of a shape of its own.
using AiRedeployTest = bool (*)(const AiRedeployRequest&);
using AiRedeployShare = double (*)(const AiRedeployRequest&);
using AiRedeployStep = void (*)(AiRedeployRequest&);

/// In a rule's nation fields: the target nation as it stands when the rule
/// applies; and nobody (no destination, nothing subtracted).
inline constexpr int kRedeployTheTarget = -2;
inline constexpr int kRedeployNobody = -1;

/// One rule of a nation's table. When `holds`, the destination becomes the
/// capital of `toward` and the amount the `share` of the pool less the
/// acting nation's strength in the territories of `less` and `less_too`.
/// A rule of another shape gives `step`, which then does all of it.
struct AiRedeployRule {
    AiRedeployTest holds = nullptr;
    int toward = kRedeployNobody;
    AiRedeployShare share = nullptr;
    int less = kRedeployNobody;
    int less_too = kRedeployNobody;
    AiRedeployStep step = nullptr;
};

/// A rule of the common shape.
constexpr AiRedeployRule ai_send_rule(AiRedeployTest holds, int toward, AiRedeployShare share,
                                      int less = kRedeployNobody, int less_too = kRedeployNobody)
{
    return {holds, toward, share, less, less_too, nullptr};
}

/// A rule of a shape of its own.
constexpr AiRedeployRule ai_step_rule(AiRedeployTest holds, AiRedeployStep step)
{
    return {holds, kRedeployNobody, nullptr, kRedeployNobody, kRedeployNobody, step};
}

/// The factors the nation can spare: its corps factors on the map and
/// those of its free states and dependants, less the enemy threat around
/// its capital (ai_friendly_factors_in_range). May be 0 or negative.
int ai_redeploy_pool(int nation);

/// Applies every rule whose test holds, in table order, a later one
/// overriding an earlier one.
void ai_apply_redeploy_rules(AiRedeployRequest& request, std::span<const AiRedeployRule> rules);

/// The tables of the seven major powers, in their fixed order of rules.
std::span<const AiRedeployRule> ai_france_redeploy_rules();
std::span<const AiRedeployRule> ai_britain_redeploy_rules();
std::span<const AiRedeployRule> ai_spain_redeploy_rules();
std::span<const AiRedeployRule> ai_prussia_redeploy_rules();
std::span<const AiRedeployRule> ai_turkey_redeploy_rules();
std::span<const AiRedeployRule> ai_russia_redeploy_rules();
std::span<const AiRedeployRule> ai_austria_redeploy_rules();

/// The whole decision of a redeployment of the nation against the target
/// (0..6): France's fronts it withdrew from give nothing; the pool; the
/// nation's rules (none for a nation outside 0..6); nothing while the
/// field army at the capital is weaker than the threat to it, nor for no
/// destination or an amount below 1; and half the amount (integer
/// division) while the nation's political zone is 1. Destination -1 and
/// amount 0 when nothing is to be mustered.
AiRedeployRequest ai_redeploy_request(int nation, int target);

// The small pieces the tables are written in.

/// trunc(pool x share), the product formed in extended precision.
inline int ai_pool_share(const AiRedeployRequest& r, double share) { return truncated_product(r.pool, share); }

/// The land factors of a and the nations it controls in b's territory.
inline int ai_strength_in(int a, int b) { return strength_in_nation_territory(a, b); }

/// France's own relation entry toward the nation is war.
inline bool ai_france_at_war_with(int nation) { return at_war(MAJOR_FRANCE, nation); }

/// The months of enforced peace of a toward b are above 0.
inline bool ai_bound_by_peace(int a, int b)
{
    return nation_info.valid_index(a) && nation_info.valid_index(b) && nation_info[a].enforced_peace[b] > 0;
}

/// A share written in hundredths as the templates below take it (a whole
/// number, as a template argument must be): 90 is the share 0.9, the same
/// double as the literal, since the division is correctly rounded.
constexpr double ai_hundredths(int share) { return share / 100.0; }

/// A fixed share of the pool, in hundredths.
template <int Share>
double ai_fixed_share(const AiRedeployRequest&)
{
    return ai_hundredths(Share);
}

/// One share after the year, another up to it, in hundredths.
template <int Year, int Later, int Until>
double ai_share_after(const AiRedeployRequest&)
{
    return ai_hundredths(game_state.year > Year ? Later : Until);
}

/// One share while the acting nation is at war with the enemy, another
/// otherwise, in hundredths.
template <int Enemy, int AtWar, int Otherwise>
double ai_share_while_at_war(const AiRedeployRequest& r)
{
    return ai_hundredths(at_war(r.nation, Enemy) ? AtWar : Otherwise);
}

/// France's own relation entries toward all (any) of the nations are war.
template <int... Nations>
bool ai_france_at_war_with_all()
{
    return (ai_france_at_war_with(Nations) && ...);
}
template <int... Nations>
bool ai_france_at_war_with_any()
{
    return (ai_france_at_war_with(Nations) || ...);
}

/// The share against Turkey: three quarters while the acting nation is
/// bound to an enforced peace with France, a third while the acting nation is at war
/// with any of the fronts, else the quiet share (in hundredths).
template <int Quiet, int... Fronts>
double ai_balkan_share(const AiRedeployRequest& r)
{
    if (ai_bound_by_peace(r.nation, MAJOR_FRANCE)) return 0.75;
    return (at_war(r.nation, Fronts) || ...) ? 0.33 : ai_hundredths(Quiet);
}

/// A rule of the common shape against France: Paris, the share, less the
/// acting nation's strength in France.
constexpr AiRedeployRule ai_rule_against_france(AiRedeployTest holds, AiRedeployShare share)
{
    return ai_send_rule(holds, MAJOR_FRANCE, share, MAJOR_FRANCE);
}

/// The target is still France (the rules of a war with France apply).
inline bool ai_against_france(const AiRedeployRequest& r) { return r.target == MAJOR_FRANCE; }

/// The target is one of the listed nations and the acting nation is at
/// war with it.
template <int... Targets>
bool ai_at_war_with_target(const AiRedeployRequest& r)
{
    return ((r.target == Targets) || ...) && at_war(r.nation, r.target);
}

}  // namespace ardensk
