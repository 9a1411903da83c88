// The computer's deploy of Great Britain's corps by sea from the northern
// bases to London and to the coast where Prussia fights, and from London
// to the front its grand strategy names.
#include <initializer_list>

#include "ai/knowledge/nation_record.h"
#include "ai/naval/corps_shipment.h"
#include "ai/naval/fleet_bases.h"
#include "ai/naval/naval_redeploy.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/diplomacy/area_entry_status.h"
#include "rules/economy/nation_port_searches.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {
constexpr int kPomeranianCoast = kStettin;  ///< the first choice of the coast while Prussia fights
constexpr int kPrussianCoast = kDanzig;
// The sum must stay below this: 9 leaves a coast open and 10 closes it.
constexpr int kCoastThreatLimit = 10;
constexpr int kStrategyCoalitionAhead = 4;

int british_strategy() { return ai_nation[MAJOR_GREAT_BRITAIN].grand_strategy; }
bool british(int nation) { return controlling_power(nation) == MAJOR_GREAT_BRITAIN; }
bool russian(int nation) { return controlling_power(nation) == MAJOR_RUSSIA; }

// The northern minors whose bases Britain's corps sail from.
bool northern_minor(int minor)
{
    // Winter shuts out Sweden and Norway alone. Denmark and Sweden must also be Great Britain's
    // free states, a condition not asked of Finland or Norway.
    const bool outside_winter = current_season() != SEASON_WINTER;
    switch (minor) {
    case kDenmark: return relation_of(MAJOR_GREAT_BRITAIN, kDenmark) == RELATION_FREE_STATE;
    case kFinland: return true;
    case kSweden: return relation_of(MAJOR_GREAT_BRITAIN, kSweden) == RELATION_FREE_STATE && outside_winter;
    case kNorway: return outside_winter;
    default: return false;
    }
}

bool corps_aboard_possible(int nation, int fleet)
{
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (ai_shipment_corps(nation, fleet, unit)) return true;
    return false;
}

void deploy_from(int nation, int base, int destination, bool free_fleet_only)
{
    const int fleet = ai_shipment_fleet(nation, base, destination);
    // The sailings to London take only a fleet without an order, while those to the Prussian coast
    // may also use one that has an order.
    if (fleet == -1 || (free_fleet_only && unit_info[fleet].intercept_mode != -1)) return;
    // Checked before the shipment is ordered, so that no fleet is sent off without a corps to
    // carry.
    if (!corps_aboard_possible(nation, fleet)) return;
    ai_ship_corps(AiShipmentKind::deploy, nation, fleet, destination);
}

bool coast_open(int nation, int area)
{
    return get_area_entry_status(nation, area) > 0 && ai_friendly_factors_in_range(nation, area) < kCoastThreatLimit;
}

bool prussia_fights_with(int major)
{
    return relation_of(major, MAJOR_PRUSSIA) == RELATION_ALLIED && at_war(MAJOR_PRUSSIA, MAJOR_FRANCE);
}

bool coast_deploy_asked(int nation)
{
    // The coast is considered from 1813 on. Nations under British or Russian control count with
    // their controller, but Sweden also qualifies through its own war with France.
    if (game_state.year <= 1812) return false;
    return (british(nation) && prussia_fights_with(MAJOR_GREAT_BRITAIN)) ||
           (russian(nation) && prussia_fights_with(MAJOR_RUSSIA)) ||
           (nation == kSweden && at_war(kSweden, MAJOR_FRANCE));
}

// Where the corps gathered at a base sail while the coalition is ahead:
// the continental port that the search from the base names. Gibraltar has
// no such ports of its own, so its corps take London's.
AiDeployShipment coalition_shipment(int base)
{
    const int from = base == kGibraltar ? kLondon : base;
    AiDeployShipment s;
    s.from = base;
    s.to = nearest_port_from_special_area(MAJOR_GREAT_BRITAIN, from, 0, 1);
    // Both ends become -1 together, so a caller never gets a base without a destination.
    if (s.to == -1) s.from = -1;
    return s;
}

void ship_home_corps(int nation)
{
    const AiDeployShipment s = ai_deploy_home_shipment(nation);
    const int fleet = ai_shipment_fleet(nation, s.from, s.to);
    if (fleet == -1) return;
    bool any = false;
    for (int unit = 0; unit < kUnitCount; ++unit) {
        // A corps that would go but finds no room aboard calls the shipment off.
        if (ai_shipment_corps_but_room(nation, fleet, unit)) return;
        // A corps that can go does not start the shipment yet, because a unit later in the table
        // may still call it off.
        any = any || ai_shipment_corps(nation, fleet, unit);
    }
    if (any) ai_ship_corps(AiShipmentKind::deploy, nation, fleet, s.to);
}

}  // namespace

// Stettin is preferred and Danzig is tried only when Stettin is closed; -1 means that neither can
// be used.
int ai_deploy_coast_area(int nation)
{
    if (coast_open(nation, kPomeranianCoast)) return kPomeranianCoast;
    if (coast_open(nation, kPrussianCoast)) return kPrussianCoast;
    return -1;
}

AiDeployShipment ai_deploy_home_shipment(int nation)
{
    // The rules run in order of priority and the first base with enough corps decides, even if the
    // port search from it then finds nothing. Every base needs at least two corps. An empty result
    // means no shipment.
    const int strategy = british_strategy();
    const int britain = MAJOR_GREAT_BRITAIN;
    // London's corps go to Gibraltar only while no plain corps stands there, so a first shipment
    // that lands keeps the next from following.
    if (british(nation) && (strategy == 0 || strategy == 2) && count_plain_corps(britain, kLondon) > 1 &&
        count_plain_corps(britain, kGibraltar) == 0)
        return AiDeployShipment{kLondon, kGibraltar};
    if (strategy != kStrategyCoalitionAhead || !british(nation)) return {};
    const bool late = game_state.year > 1813;
    // After 1813 the units in all boxes count and Gibraltar comes before London. In 1814, with one
    // unit at Gibraltar and three at London, the first test fails and the second ships from
    // London.
    if (nation == britain && late && count_nation_units_all_boxes(britain, kGibraltar, 0) > 1)
        return coalition_shipment(kGibraltar);
    if (nation == britain && late && count_nation_units_all_boxes(britain, kLondon, 0) > 1)
        return coalition_shipment(kLondon);
    if (nation == britain && count_plain_corps(britain, kLondon) > 1) return coalition_shipment(kLondon);
    // The last two bases also serve nations under British control, but the corps counted are still
    // Great Britain's own.
    if (count_plain_corps(britain, kCopenhagen) > 1) return coalition_shipment(kCopenhagen);
    if (count_plain_corps(britain, kStockholm) > 1) return coalition_shipment(kStockholm);
    return {};
}

void ai_naval_deploy(int nation)
{
    debug_log("Scanning Look At Naval Deploy...");
    if (!nation_info.used(nation)) return;
    const int strategy = british_strategy();
    // Great Britain first draws corps from the northern bases to London, so this runs ahead of the
    // shipment from London at the end.
    if (nation == MAJOR_GREAT_BRITAIN && (strategy == 2 || strategy == kStrategyCoalitionAhead))
        for (int minor : {kDenmark, kFinland, kSweden, kNorway})
            if (northern_minor(minor)) deploy_from(nation, ai_fleet_base(minor), kLondon, true);
    if (coast_deploy_asked(nation))
        for (int minor : {kDenmark, kFinland, kSweden, kNorway}) {
            if (!northern_minor(minor)) continue;
            // The coast is chosen again for each minor, after the shipments of the earlier ones,
            // so a coast that has closed meanwhile is no longer used.
            const int coast = ai_deploy_coast_area(nation);
            if (coast != -1) deploy_from(nation, ai_fleet_base(minor), coast, false);
        }
    // Called for every nation in use; one outside British control gets an empty shipment from
    // ai_deploy_home_shipment.
    ship_home_corps(nation);
}

}  // namespace ardensk
