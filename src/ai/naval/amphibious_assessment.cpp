/*
 * Weighs a landing that a computer-played nation considers and answers whether it goes ahead. The
 * route search comes first, because the transport, its sea area and the landing area it finds are
 * what the later checks read. The beach, home and sea-power checks can end the weighing at once.
 * Between them a go flag, passed by reference, is raised or cleared by steps that overwrite one
 * another, so their order decides the outcome and the last one to write wins.
 */
#include "ai/naval/amphibious_assessment.h"

#include <string>

#include "ai/knowledge/fixed_lists.h"
#include "ai/naval/amphibious_rejections.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_record.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/geography.h"
#include "model/areas/port_blockades.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_reach_factors.h"
#include "rules/areas/ai_routes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/port_losses.h"
#include "rules/phases/game_state_record.h"

namespace ardensk {

namespace {

constexpr int kBritishWithdrawalStrategy = 4;  ///< Great Britain's grand strategy when it keeps out of the continent
constexpr int kLowestLandingArea = 6;          ///< landing areas below this are no landing

bool war(int a, int b) { return relation_of(a, b) == RELATION_WAR; }
int year() { return game_state.year; }
bool on_side_of(int nation, int major) { return controlling_power(nation) == major; }
bool britain_withdrawn() { return nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy == kBritishWithdrawalStrategy; }

// Yields false whatever the line says, so a check can refuse and explain itself in one return
// statement.
bool reject(const std::string& line)
{
    debug_log(line);
    return false;
}

// The friendly land factors that can reach the target, by land or already
// standing in the landing area; none counted where an ally's campaign there
// is left to others.
int friendly_reach(int nation, int target, int landing_area)
{
    ai_reset_route_marks();
    int reach = ai_count_reach_factors(nation, target, 1, -1) + sum_own_field_land_factors(nation, landing_area) +
                sum_own_city_land_factors(nation, landing_area);
    // A reach of 0 matters twice later: it cannot exceed a defence of 0 or more, so the landing is
    // not dismissed as unneeded, and it is the value ship_target asks for.
    if ((nation == MAJOR_SPAIN || nation == MAJOR_TURKEY) && is_one_of(target, {37, 38, 39})) reach = 0;
    if (nation == MAJOR_RUSSIA && is_one_of(target, {33, 34, 35})) reach = 0;
    return reach;
}

// Route and beach: false (logged) when there is no landing or the beach
// is held against it.
bool route_and_beach(int nation, int target, AmphibiousLanding& l)
{
    int found = -1;
    l.landing_area = ai_route_with_crossing(nation, target, l.fleet, found, l.sea);
    // Area 5 is refused, area 6 is the lowest accepted. Leaving here also keeps the next line from
    // indexing unit_info with a fleet that may still be -1.
    if (l.landing_area == -1 || l.landing_area < kLowestLandingArea) return reject("<AMPHIB OPTION NOT AVAILABLE>");
    if (ai_minor_exposed(nation, unit_info[l.fleet].nation)) return reject("<AMPHIB OPTION NOT AVAILABLE>");
    return true;
}

// Own strength is taken where the transport lies now, not off the beach. Against 20 enemy factors,
// 24 own ones give 96 < 100 and are refused, while 25 give 100 and pass. A depot unit at sea
// refuses the landing whatever the strengths.
bool beach_clear(int nation, const AmphibiousLanding& l)
{
    const int enemy_at_beach = enemy_naval_strength(nation, l.sea);
    // Own ships at least 1.25 times the enemy's let the landing go on.
    if (find_enemy_fleet_at_sea(nation, l.sea) != -1 &&
        4 * nation_naval_strength(nation, unit_info[l.fleet].area) < 5 * enemy_at_beach)
        return reject(bounded_text("<ENEMY FLEETS AT BEACH!> (LANDING AREA)%s (ENEMY FACTORS)%d", area_name_of(l.sea),
                                   enemy_at_beach));
    if (find_depot_unit_in_area(nation, l.sea) != -1)
        return reject(
            bounded_text("<SUPPLY FLEET AT BEACH!> (LANDING AREA)%s (CANNOT SUPPLY LANDING!)", area_name_of(l.sea)));
    return true;
}

bool safe_at_home(int nation)
{
    // Only field factors in the capital are set against the range count: 12 against 10 leaves 2
    // and refuses, 10 against 10 leaves 0 and passes.
    const int capital = nation_info[nation].capital_area;
    int danger = ai_friendly_factors_in_range(nation, capital) - sum_own_field_land_factors(nation, capital);
    // Great Britain's extra test is asked only after the count has found danger; a yes replaces
    // the number with -1, so the refusal below is not taken.
    if (nation == MAJOR_GREAT_BRITAIN && danger > 0 && ai_britain_safe_at_home()) danger = -1;
    if (danger > 0) return reject("<IMMINENT DANGER - AMPHIB OPTION NOT AVAILABLE>");
    return true;
}

// Raises the flag without ending the weighing, so a later step can still refuse the landing or
// clear the flag.
void available(int& go, int landing_area)
{
    go = 1;
    debug_log(bounded_text("<AMPHIB OPTION AVAILABLE> (TARGET AREA)%s", area_name_of(landing_area)));
}

// Whether the sea powers keep away from the target now.
bool restricted_target(int nation, int target)
{
    const NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    const NATION& russia = nation_info[MAJOR_RUSSIA];
    // The restriction follows the controlling power, so a controlled nation is bound by its
    // major's coalition count. The withdrawal strategy is a trigger for the British side only.
    const bool british = on_side_of(nation, MAJOR_GREAT_BRITAIN) &&
                         (britain.coalition_superior > 0 || year() > 1813 || britain_withdrawn());
    const bool russian = on_side_of(nation, MAJOR_RUSSIA) && (russia.coalition_superior > 0 || year() > 1813);
    if (!british && !russian) return false;
    return is_one_of(target, {0, 3, 8, 15, 19, 20, 26, 27, 28, 29, 30, 33, 34, 36, 43, 51, 65, 66, 67, 68, 78}) ||
           (target == 7 && is_computer_player(MAJOR_SPAIN) == 1) ||
           (target == 35 && nation == MAJOR_GREAT_BRITAIN && is_computer_player(MAJOR_RUSSIA) == 1);
}

// The sea powers' own verdicts; false (logged) when the target is barred.
bool sea_power_verdicts(int nation, int target, int landing_area, int& go)
{
    if (restricted_target(nation, target)) {
        // Late years or Britain's withdrawal open the shorter list only: in 1814 target 8 passes
        // with the flag raised, while target 36 is refused. A restriction resting on the coalition
        // count alone opens nothing.
        if (!((year() > 1813 || britain_withdrawn()) && is_one_of(target, {8, 15, 20, 33, 66, 67, 68, 78})))
            return reject(bounded_text("<AMPHIB OPTION NOT AVAILABLE> (TARGET AREA)%s", area_name_of(landing_area)));
        available(go, landing_area);
    }
    // This raises the flag even if the caller found the landing unneeded. In the year k1805 itself
    // the target must also be at war with neither Spain nor Turkey.
    if (on_side_of(nation, MAJOR_GREAT_BRITAIN) &&
        is_one_of(target, {11, 12, 31, 37, 38, 39, 40, 43, 44, 45, 47, 74, 75}) &&
        (year() > k1805 || (year() == k1805 && !war(MAJOR_SPAIN, target) && !war(MAJOR_TURKEY, target))))
        available(go, landing_area);
    if ((on_side_of(nation, MAJOR_GREAT_BRITAIN) || on_side_of(nation, MAJOR_RUSSIA)) &&
        (is_one_of(target, {33, 34, 36}) ||
         (target == 35 && nation == MAJOR_GREAT_BRITAIN && is_computer_player(MAJOR_RUSSIA) != 1)))
        available(go, landing_area);
    // Targets 11, 12 and 37 to 40 may just have had the flag raised above; the veto wins all the
    // same, since returning false ends the weighing whatever go holds.
    if ((nation == MAJOR_GREAT_BRITAIN || nation == 7) &&
        relation_of(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) == RELATION_ALLIED && war(MAJOR_SPAIN, MAJOR_FRANCE) &&
        is_one_of(target, {11, 12, 37, 38, 39, 40}))
        return reject(bounded_text("<AMPHIB OPTION NOT AVAILABLE> (TARGET AREA)%s", area_name_of(landing_area)));
    return true;
}

// A beach with no friendly land forces near is worth it for the ships'
// sake; a blockaded port that the own ships cannot open holds them back.
void ship_target(int nation, const AmphibiousLanding& l, int& go)
{
    if (l.friendly_reach != 0 || border_type(l.sea, l.landing_area) == BORDER_NONE) return;
    const int port = unit_info[l.fleet].area;
    // A blockade alone does not hold the ships: 10 own factors against 10 enemy ones in the port
    // let them sail, 9 do not.
    const bool held_in =
        ai_port_blockaded(port) && nation_naval_strength(nation, port) < enemy_naval_strength(nation, port);
    go = held_in ? 0 : 1;
    debug_log(bounded_text(held_in ? "<AMPHIB OPTION AVAILABLE BUT PORT BLOCKADED!> (TARGET AREA)%s (SHIP TARGET)%s"
                                   : "<AMPHIB OPTION AVAILABLE> (TARGET AREA)%s (SHIP TARGET)%s",
                           area_name_of(l.landing_area), area_name_of(l.sea)));
}

// Own forces already fighting in the target's land but short of three
// times its defence call for reinforcements from the sea.
void reinforcement(int nation, int target, const AmphibiousLanding& l, int& go)
{
    const int defence = defender_strength(target);
    int own = strength_in_nation_territory(nation, target);
    if (own == 0) own = sum_own_field_land_factors(nation, l.landing_area);
    own += sum_own_city_land_factors(nation, l.landing_area);
    // The ratio is a whole-number division: with a defence of 5, own 14 gives 2 and calls for
    // help, own 15 gives 3 and does not. Testing defence <= 0 first keeps it from dividing by
    // zero.
    if (border_type(l.sea, l.landing_area) == BORDER_NONE || defence <= 0 || own <= 0 ||
        count_corps_on_land(target) <= 0 || own / defence >= 3)
        return;
    // Here a blockade holds the fleet without any comparison of ships. The result replaces the
    // earlier verdict, so reinforcement can revive a landing logged as not needed.
    const bool held_in = ai_port_blockaded(unit_info[l.fleet].area);
    go = held_in ? 0 : 1;
    debug_log(bounded_text(held_in ? "<AMPHIB REINF AVAILABLE BUT PORT BLOCKADED!> (TARGET AREA)%s (SHIP TARGET)%s"
                                   : "<AMPHIB REINF AVAILABLE> (TARGET AREA)%s (SHIP TARGET)%s",
                           area_name_of(l.landing_area), area_name_of(l.sea)));
}

}  // namespace

// An index outside the table answers false before the record is read.
bool ai_port_blockaded(int area) { return ainfo.valid_index(area) && ainfo[area].portblockade == 1; }

bool ai_assess_amphibious_landing(int nation, int target, AmphibiousLanding& l)
{
    if (!route_and_beach(nation, target, l)) return false;
    l.friendly_reach = friendly_reach(nation, target, l.landing_area);
    const int defence =
        is_major_power(target) ? sum_enemy_land_factors_in_area(nation, l.landing_area) : defender_strength(target);
    int go = 0;
    // Reach must exceed the defence: 8 against 8 still leaves the landing available. The unneeded
    // case keeps go at 0 instead of returning, because later steps may raise it.
    if (l.friendly_reach > defence) {
        debug_log(bounded_text("<AMPHIB NOT NEEDED> %d FRIENDLY LAND FACTORS IN RANGE", l.friendly_reach));
    } else {
        available(go, l.landing_area);
    }
    if (!beach_clear(nation, l) || !safe_at_home(nation)) return false;
    if (!sea_power_verdicts(nation, target, l.landing_area, go)) return false;
    ship_target(nation, l, go);
    reinforcement(nation, target, l, go);
    if (go == 0) return reject("<AMPHIB OP CANCELED>");
    return true;
}

}  // namespace ardensk
