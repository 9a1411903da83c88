#include "ai/naval/amphibious_operation.h"

#include <string>

#include "ai/knowledge/fixed_lists.h"
#include "ai/naval/amphibious_assessment.h"
#include "ai/naval/amphibious_rejections.h"
#include "ai/naval/amphibious_sailing.h"
#include "ai/naval/fleet_gathering.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_finders.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_record.h"
#include "rules/areas/ai_routes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

namespace {
constexpr int kFleetStrategy = 2;  ///< Great Britain's grand strategy while its fleet seeks battle
constexpr int kHeavyShips = FACTOR_HEAVY_SHIPS;
constexpr int kEnemyFleetBases[] = {93, 92, 641};  ///< the enemy's main fleet bases Britain's support fleet watches
constexpr const char* kCanceled = "<AMPHIB OP CANCELED>";

// The land factors the landing needs: the target's defence (two fewer
// for Britain), with the threat to its capital after the first year.
int forces_needed(int nation, int target)
{
    const int defence = defender_strength(target);
    if (defence <= 0) return 1;
    int needed = defence;
    if (nation == MAJOR_GREAT_BRITAIN) needed -= 2;
    if (game_state.year > k1805)
        needed += ai_friendly_factors_in_range(nation, nation_info[target].capital_area);
    return needed;
}

// The infantry and militia that can embark where the transport lies;
// forces of an ally fighting for its own land stay at home.
int forces_at_port(int nation, int port)
{
    int forces = sum_field_infantry_militia(nation, port);
    const int owner = ainfo[port].nation;
    if (nation == MAJOR_GREAT_BRITAIN && owner == kPortugal) forces -= sum_own_field_land_factors(kPortugal, port);
    const bool spain_fights_france = relation_of(MAJOR_FRANCE, MAJOR_SPAIN) == RELATION_WAR ||
                                     nation_info[MAJOR_FRANCE].enforced_peace[MAJOR_SPAIN] > 0;
    if ((nation == MAJOR_GREAT_BRITAIN || nation == kPortugal) && (owner == MAJOR_SPAIN || owner == kPortugal) &&
        relation_of(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) == RELATION_ALLIED && spain_fights_france)
        forces = 0;
    return forces;
}

bool enough_forces(int nation, int target, const AmphibiousLanding& l, int& needed)
{
    needed = forces_needed(nation, target);
    const int port = unit_info[l.fleet].area;
    const std::string short_line =
        bounded_text("<AMPHIB OP CANCELED> INSUFFICIENT FORCES (TARGET AREA)%s", ainfo[l.landing_area].name);
    if (sum_field_infantry_militia(nation, port) < needed || forces_at_port(nation, port) < needed) {
        debug_log(short_line);
        return false;
    }
    return true;
}

// A second transport when the first carries less than half again the
// forces needed; -1 when none is found or it loads nothing.
int second_transport(int nation, int target, int first, int landing_area, int& sea)
{
    int fleet = -1;
    int found = -1;
    int last = -1;
    if (ai_route_with_crossing(nation, target, fleet, found, last) != -1) sea = last;
    // The route may name the first transport again: it is no second one.
    if (fleet == -1 || fleet == first) return -1;
    const int second =
        ai_load_for_landing(fleet, landing_area, "Could Not Load Second Transport (Not Enough Trn Factors?)",
                            "<SECOND AMPHIB OP CANCELED>");
    return second > 0 ? fleet : -1;
}

void support_fleet(int nation, int sea)
{
    if (ai_gather_fleets(nation, sea, -1, 0, 1, 0) > 0)
        debug_log(bounded_text("<AMPHIB SUPPORT FLEET> Moved To %s\n", ainfo[sea].name));
}

bool enemy_battle_fleet_out()
{
    for (int base : kEnemyFleetBases)
        if (sum_enemy_factor_type_unless_blockaded(MAJOR_GREAT_BRITAIN, base, kHeavyShips) != 0) return true;
    return false;
}

}  // namespace

void ai_amphibious_operation(int nation, int target_nation)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(target_nation)) return;
    if (ai_amphibious_target_ignored(nation, target_nation)) return;
    if (const char* line = ai_amphibious_rejection(nation, target_nation)) {
        debug_log(line);
        return;
    }
    AmphibiousLanding l;
    if (!ai_assess_amphibious_landing(nation, target_nation, l)) return;

    int needed = 0;
    if (!enough_forces(nation, target_nation, l, needed)) return;
    const int loaded =
        ai_load_for_landing(l.fleet, l.landing_area, "Could Not Load Transport (Not Enough Trn Factors?)", kCanceled);
    if (loaded <= 0) return;
    int sea = l.sea;
    const int second = ai_wants_second_transport(needed, loaded)
                           ? second_transport(nation, target_nation, l.fleet, l.landing_area, sea)
                           : -1;

    if (nation == MAJOR_GREAT_BRITAIN && nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy == kFleetStrategy &&
        enemy_battle_fleet_out())
        support_fleet(nation, sea);
    ai_sail_transports(nation, l.fleet, second, sea, l.landing_area);
    if (find_nation_transport_in_area(nation, sea) > 0) support_fleet(nation, sea);
}

}  // namespace ardensk
