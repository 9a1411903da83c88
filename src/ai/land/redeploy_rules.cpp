/*
 * Decides where a nation's field army goes and with how many factors. A request starts out empty,
 * receives the pool of spare factors, then passes through the acting nation's rule table, whose
 * rules read and rewrite that same request. Guards before and after the table can cancel it.
 */
#include "ai/land/redeploy_rules.h"

#include "model/areas/area_unit_sums.h"
#include "model/lookups/lookups_politics.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

constexpr int kZoneOfHalfMeasures = 1;  // a nation this shaken at home sends half its army

// The fronts France's withdrawal can leave: after it, nothing goes back.
constexpr int kWithdrawalFronts[] = {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_RUSSIA, MAJOR_AUSTRIA};

bool france_withdrew_from(int nation, int target)
{
    if (nation != MAJOR_FRANCE) return false;
    // The mark is read from the front's own record, not from France's.
    for (int front : kWithdrawalFronts)
        if (front == target) return nation_info[front].withdrawal_mark == 1;
    return false;
}

int nation_of(int field, const AiRedeployRequest& r) { return field == kRedeployTheTarget ? r.target : field; }

int strength_less(int field, const AiRedeployRequest& r)
{
    return field == kRedeployNobody ? 0 : ai_strength_in(r.nation, nation_of(field, r));
}

std::span<const AiRedeployRule> rules_of(int nation)
{
    switch (nation) {
    case MAJOR_FRANCE: return ai_france_redeploy_rules();
    case MAJOR_GREAT_BRITAIN: return ai_britain_redeploy_rules();
    case MAJOR_SPAIN: return ai_spain_redeploy_rules();
    case MAJOR_PRUSSIA: return ai_prussia_redeploy_rules();
    case MAJOR_TURKEY: return ai_turkey_redeploy_rules();
    case MAJOR_RUSSIA: return ai_russia_redeploy_rules();
    case MAJOR_AUSTRIA: return ai_austria_redeploy_rules();
    default: return {};
    }
}

// The field army stays at a threatened capital that it does not outweigh.
bool capital_needs_its_army(int nation)
{
    const int capital = capital_area_of(nation);
    const int threat = ai_friendly_factors_in_range(nation, capital);
    // Only a strictly weaker army is held back: 11 against a threat of 12 stays, 12 against 12 may
    // go.
    return threat > 0 && sum_own_field_land_factors(nation, capital) < threat;
}

}  // namespace

int ai_redeploy_pool(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int pool = sum_forces(nation, kForceCorps);
    for (int other = 0; other < kNationCount; ++other) {
        const int relation = relation_of(nation, other);
        if (relation == RELATION_FREE_STATE || relation == RELATION_DEPENDANT) pool += sum_forces(other, kForceCorps);
    }
    return pool - ai_friendly_factors_in_range(nation, capital_area_of(nation));
}

void ai_apply_redeploy_rules(AiRedeployRequest& r, std::span<const AiRedeployRule> rules)
{
    for (const AiRedeployRule& rule : rules) {
        // The test sees the request as earlier rules left it, so a step that changes the target
        // also decides which later rules hold.
        if (!rule.holds(r)) continue;
        // A step rule has a null share, so it must not reach the common path below.
        if (rule.step != nullptr) {
            rule.step(r);
            continue;
        }
        r.destination = capital_area_of(nation_of(rule.toward, r));
        // A pool of 101 at share 0.33 gives 33; with 10 factors already there, 23 remain. The
        // result can be negative.
        r.amount = ai_pool_share(r, rule.share(r)) - strength_less(rule.less, r) - strength_less(rule.less_too, r);
    }
}

AiRedeployRequest ai_redeploy_request(int nation, int target)
{
    AiRedeployRequest r{nation, target};
    if (!nation_info.valid_index(nation) || france_withdrew_from(nation, target)) return r;
    // The pool must be set before the rules run, since their shares are taken from it.
    r.pool = ai_redeploy_pool(nation);
    ai_apply_redeploy_rules(r, rules_of(nation));
    if (capital_needs_its_army(nation) || r.destination == -1 || r.amount < 1) {
        r.destination = -1;
        r.amount = 0;
        return r;
    }
    if (get_zone(nation) == kZoneOfHalfMeasures) r.amount /= 2;
    return r;
}

}  // namespace ardensk
