#include "rules/areas/ai_threat_range.h"

#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_minor_allowed.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kScanReach = 600;           ///< nothing farther is ever counted
constexpr int kNearReach = 375;           ///< the threat radius in most cases
constexpr int kWarWithFranceReach = 500;  ///< the wider radius of France's enemies
constexpr int kWideReachUntil = k1814;    ///< from this year everybody uses the near radius
constexpr int kFrenchOwnReach = 500;
constexpr int kFrenchShadowReach = 450;   ///< French armies this near worry a neighbour at peace
constexpr int kPeaceEndingMonths = 3;     ///< enforced peace with fewer months left is ending

int owner_of(int area) { return ainfo.valid_index(area) ? ainfo[area].nation : -1; }

int threat_radius(int nation)
{
    const bool french_enemy = nation != MAJOR_FRANCE && controlling_power(nation) != MAJOR_FRANCE &&
                              at_war(nation, MAJOR_FRANCE) && game_state.year < kWideReachUntil;
    return french_enemy ? kWarWithFranceReach : kNearReach;
}

// Whether the nation, not at war with France, watches France's field
// armies near its borders as a threat.
bool watches_french_armies(int nation)
{
    if (at_war(nation, MAJOR_FRANCE) || !nation_info.valid_index(nation)) return false;
    if (nation == MAJOR_RUSSIA) return true;
    if (nation != MAJOR_PRUSSIA && nation != MAJOR_AUSTRIA) return false;
    return nation_info[nation].enforced_peace[MAJOR_FRANCE] < kPeaceEndingMonths;
}

// The minors' eligibility for the nation, asked once per owner in a call.
class MinorFilter {
public:
    explicit MinorFilter(int nation) : nation_(nation)
    {
        for (int& v : allowed_) v = kUnknown;
    }
    bool allowed(int owner)
    {
        if (!nation_info.valid_index(owner)) return ai_minor_allowed(nation_, owner) > 0;
        if (allowed_[owner] == kUnknown) allowed_[owner] = ai_minor_allowed(nation_, owner);
        return allowed_[owner] > 0;
    }

private:
    static constexpr int kUnknown = -2;
    int nation_;
    int allowed_[100];
};

}  // namespace

int ai_friendly_factors_in_range(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    // A missing option counts as on.
    const bool channel_guarded = get_option_value("Use Lille Sea Crossing") != 0;
    const bool area_british = owner_of(area) == MAJOR_GREAT_BRITAIN;
    MinorFilter minors(nation);
    const bool in_open_minor = minors.allowed(owner_of(area));
    const int radius = threat_radius(nation);
    const bool french_shadow = watches_french_armies(nation);
    const DistanceFrom from_area(area);
    int sum = 0;
    for (int other : ainfo.used_indices()) {
        const int d = from_area.to(other);
        if (d > kScanReach || other == area) continue;
        if (channel_guarded && area_british != (owner_of(other) == MAJOR_GREAT_BRITAIN)) continue;
        if (in_open_minor && !minors.allowed(owner_of(other))) continue;
        int v = sum_enemy_land_factors_in_area(nation, other);
        if (french_shadow && d < kFrenchShadowReach) v += sum_own_field_land_factors(MAJOR_FRANCE, other);
        if (v > 0 && d < radius) sum += v;
    }
    return sum;
}

int ai_enemy_factors_in_range(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    const DistanceFrom from_area(area);
    int sum = 0;
    for (int other : ainfo.used_indices()) {
        const int d = from_area.to(other);
        if (other == area || d > kScanReach || (nation == MAJOR_FRANCE && d >= kFrenchOwnReach)) continue;
        const int own = sum_own_field_land_factors(nation, other);
        if (own > 0) sum += own;
    }
    return sum;
}

int ai_enemy_land_threat(int nation, int area)
{
    if (!nation_info.valid_index(nation) || !ainfo.used(area)) return 0;
    // One threat figure for every planner: the enemy near the area. An enemy
    // standing in the area itself is a battle or a siege, weighed apart.
    return ai_friendly_factors_in_range(nation, area);
}

int ai_adjacent_corps_count(int nation, int area)
{
    if (!ainfo.valid_index(area)) return 0;
    int count = 0;
    for (int next : ainfo[area].neighbours)
        if (next != -1 && border_type(area, next) != 0) count += count_friendly_mobile_corps(nation, next);
    return count;
}

}  // namespace ardensk
