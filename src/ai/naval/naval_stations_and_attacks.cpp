/*
 * Sends fleets to fixed blocking stations and against enemy fleets at sea, working from the tables
 * already filled into the AiNavalPlan. The two target functions only choose a sea or return -1,
 * and ai_block_channel_and_denmark acts on their answer through gather_and_log. The attack passes
 * scan the areas in number order and go through attack_at, which also sets up a battle. Both paths
 * rely on ai_gather_fleets and take a result above zero to mean that fleets arrived.
 */
#include "ai/naval/naval_stations_and_attacks.h"

#include "ai/naval/fleet_gathering.h"
#include "combat/battle_creation.h"
#include "combat/battle_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/util/truncated_product.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kSouthCoast = kKent;    ///< the coast it closes the Channel for
constexpr int kBritishStraits = kKattegat;  ///< Great Britain's station at the Danish straits
constexpr int kRussianStraits = kTheSound;  ///< Russia's
// Strength asked for per point of threat, with the fraction dropped: a threat of 5 asks for 7.
constexpr long double kAttackMargin = 1.5;

bool stations_empty(bool british_station_too)
{
    if (british_station_too && nation_has_fleet_in_area(MAJOR_GREAT_BRITAIN, kBritishStraits) != -1) return false;
    return nation_has_fleet_in_area(MAJOR_RUSSIA, kRussianStraits) == -1;
}

// Exactly one of the powers holding the two northern minors is the
// nation's enemy.
bool one_holder_at_war(int nation)
{
    const int first = controlling_power(kDenmark);
    const int second = controlling_power(kSweden);
    if (first == -1 || second == -1) return false;
    // Also false when one power holds both minors, since the two answers are then equal.
    return at_war(nation, first) != at_war(nation, second);
}

bool holds_threatened_denmark(int nation)
{
    if (controlling_power(kDenmark) != nation) return false;
    const int capital = nation_info[kDenmark].capital_area;
    // Strictly greater: 9 against 8 counts as a threat, 8 against 8 does not.
    return ai_friendly_factors_in_range(nation, capital) > sum_own_field_land_factors(nation, capital);
}

void gather_and_log(int nation, int sea, const char* line)
{
    // Unlike attack_at, this asks for a strength of only 1 and for no battle, since the aim is
    // just to man the station.
    if (ai_gather_fleets(nation, sea, 1, 0, 0, 0) > 0) debug_log(bounded_text("%s%s", line, ainfo[sea].name));
}

// Fleets gather against the enemy there with a battle asked for, and the
// naval battle is set up once they arrived.
void attack_at(int nation, int area, int wanted, const char* line)
{
    if (ai_gather_fleets(nation, area, wanted, 1, 0, 0) <= 0) return;
    debug_log(bounded_text("%s%s", line, ainfo[area].name));
    setup_battle(area, nation, find_enemy_occupant(nation, area), BATTLE_TYPE_NAVAL);
}

bool fleet_at_sea(const AiNavalPlan& plan, int area)
{
    return plan.threat[area] > 0 && ainfo.used(area) && ainfo[area].port == 0;
}

}  // namespace

int ai_channel_block_target(const AiNavalPlan& plan)
{
    // An invasion_watch of -1 means no sea link to an enemy neighbour was found for that coast, so
    // the tables must be filled before this is asked.
    if (plan.nation != MAJOR_GREAT_BRITAIN || plan.invasion_watch[kSouthCoast] == -1) return -1;
    return nation_has_fleet_in_area(MAJOR_GREAT_BRITAIN, kEnglishChannel) == -1 ? kEnglishChannel : -1;
}

int ai_denmark_block_target(int nation, bool second_rule)
{
    if (nation != MAJOR_GREAT_BRITAIN && nation != MAJOR_RUSSIA) return -1;
    if (!nation_info.used(kDenmark) || !nation_info.used(kSweden)) return -1;
    // Great Britain is held back by a fleet at either station under both rules; Russia looks at
    // kBritishStraits only under the second.
    const bool british = nation == MAJOR_GREAT_BRITAIN;
    const bool wanted = second_rule ? holds_threatened_denmark(nation) : one_holder_at_war(nation);
    // Russia's first rule does not ask whether Great Britain's station is manned.
    if (!wanted || !stations_empty(british || second_rule)) return -1;
    return british ? kBritishStraits : kRussianStraits;
}

void ai_block_channel_and_denmark(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    const int channel = ai_channel_block_target(plan);
    if (channel != -1) gather_and_log(nation, channel, "Moving Fleets To Block Channel At ");
    for (bool second_rule : {false, true}) {
        // Asked afresh for each rule: a fleet the first rule brought in mans the station, so the
        // second then gets -1 and does not gather again.
        const int straits = ai_denmark_block_target(nation, second_rule);
        if (straits != -1) gather_and_log(nation, straits, "Moving Fleets To Block Denmark At ");
    }
}

void ai_british_attacks_at_sea(AiNavalPlan& plan)
{
    if (plan.nation != MAJOR_GREAT_BRITAIN) return;
    for (int area = 0; area < kAreaCount; ++area)
        if (fleet_at_sea(plan, area)) attack_at(plan.nation, area, plan.threat[area], "Moving Fleets To Attack Fleets At ");
}

void ai_attack_convoys_and_fleets_at_sea(AiNavalPlan& plan)
{
    const int nation = plan.nation;
    for (int area = 0; area < kAreaCount; ++area) {
        // The flag dates from when the tables were filled, so the enemy's presence is looked up
        // again before fleets are committed.
        if (plan.amphibious_threat[area] <= 0 || find_enemy_fleet_at_sea(nation, area) == -1) continue;
        const int threat = plan.threat[area];
        // A threat of 8 asks for 8 against bare transports and for 12 when warships sail with
        // them.
        const int wanted = plan.transports_only[area] == 1 ? threat : truncated_product(threat, kAttackMargin);
        attack_at(nation, area, wanted, "Moving Fleets To Attack Amphib Fleets At ");
    }
    // Coming second, this pass works with the fleets as the convoy attacks left them.
    for (int area = 0; area < kAreaCount; ++area)
        if (fleet_at_sea(plan, area))
            attack_at(nation, area, truncated_product(plan.threat[area], kAttackMargin),
                      "Moving Fleets To Attack Fleets At ");
}

}  // namespace ardensk
